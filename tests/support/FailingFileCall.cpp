/*
 * Installs file fault hooks that make the store's file calls fail on cue. Each class clears the
 * hook in its destructor, so later tests run without it.
 */
#include "support/FailingFileCall.h"

#include "core/store/AtomicFile.h"

#include <cerrno>

namespace dv::test {

FailingFileCall::FailingFileCall(int nth, int writeError) : m_nth(nth), m_writeError(writeError) {
    setFileFaultHook([this](FileCall call, const QString& path) {
        // The count is raised before it is compared, so the first call is number 1; with nth 0 it
        // never matches and nothing fails.
        if (++m_calls != m_nth)
            return 0;
        m_fired = true;
        m_call = call;
        m_path = path;
        return call == FileCall::Write ? m_writeError : EIO;
    });
}

FailingFileCall::~FailingFileCall() {
    setFileFaultHook({});
}

QString FailingFileCall::reason() const {
    return files::reason(m_call == FileCall::Write ? m_writeError : EIO);
}

CutOff::CutOff(int nth) : m_nth(nth) {
    // The count only grows, so once it reaches nth, every later call fails too.
    setFileFaultHook([this](FileCall, const QString&) { return ++m_calls >= m_nth ? EIO : 0; });
}

CutOff::~CutOff() {
    setFileFaultHook({});
}

QString leaveCutOffWrite(const QString& target, const QByteArray& content) {
    QString temporary;
    // The rename fails, and so does the clean-up that would remove the
    // temporary file: what a power cut at that moment leaves.
    setFileFaultHook([&](FileCall call, const QString& path) {
        // Keeps the path of the write, which is the writer's temporary file.
        if (call == FileCall::Write)
            temporary = path;
        return call == FileCall::Rename || call == FileCall::Unlink ? EIO : 0;
    });
    (void)writeFileAtomically(target, content);
    setFileFaultHook({});
    return temporary;
}

} // namespace dv::test
