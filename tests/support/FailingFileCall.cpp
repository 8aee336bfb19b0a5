#include "support/FailingFileCall.h"

#include <cerrno>

namespace dv::test {

FailingFileCall::FailingFileCall(int nth, int writeError) : m_nth(nth), m_writeError(writeError) {
    setFileFaultHook([this](FileCall call, const QString& path) {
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

} // namespace dv::test
