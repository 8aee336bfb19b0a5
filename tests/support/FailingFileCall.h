#pragma once

#include "core/store/FileCalls.h"

#include <QByteArray>
#include <QString>

namespace dv::test {

// While it lives, counts the write, fsync, rename and unlink calls of every
// save and fails the nth of them (from 1; 0 fails none) as the system would,
// with `error` for a write and EIO for the others.
class FailingFileCall {
public:
    explicit FailingFileCall(int nth = 0, int writeError = 28 /* ENOSPC */);
    ~FailingFileCall();
    FailingFileCall(const FailingFileCall&) = delete;
    FailingFileCall& operator=(const FailingFileCall&) = delete;

    int calls() const { return m_calls; }
    bool fired() const { return m_fired; }
    FileCall failedCall() const { return m_call; }
    const QString& failedPath() const { return m_path; }
    // The system's words for the error the failed call gave.
    QString reason() const;

private:
    int m_nth;
    int m_writeError;
    int m_calls = 0;
    bool m_fired = false;
    FileCall m_call = FileCall::Write;
    QString m_path;
};

// While it lives, the nth call (from 1) and every one after it fail with
// EIO: what a kill just before the nth call leaves, since nothing from there
// on is done, the removal of the writer's temporary file included.
class CutOff {
public:
    explicit CutOff(int nth);
    ~CutOff();
    CutOff(const CutOff&) = delete;
    CutOff& operator=(const CutOff&) = delete;

    bool fired() const { return m_calls >= m_nth; }

private:
    int m_nth;
    int m_calls = 0;
};

// Writes content to target as a save cut off between its last write and its
// rename would: the target is as it was, and the writer's temporary file is
// left beside it. Gives the temporary file's path (empty when the write
// failed before it had one).
QString leaveCutOffWrite(const QString& target, const QByteArray& content);

} // namespace dv::test
