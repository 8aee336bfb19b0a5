#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace dv {

// One running program per program folder. The lock is a file in the program
// folder held with flock: the system lets go of it when the holder closes it
// or dies, so a lock is never stale and no process id is guessed at. The
// file itself is left in place; it holds no bytes and is never read.
// Some network and user-space file systems keep no locks at all: there the
// program ran before it had this lock, so it runs on without one.
class InstanceLock {
public:
    enum class Outcome {
        Taken,
        HeldByAnother, // another copy runs on this folder
        Unlocked,      // the file system keeps no locks: nothing is held; error() says so
        Failed,        // the folder cannot be used; error() says why
    };

    explicit InstanceLock(const QString& programFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the folder. While another copy holds it, waitMore is asked
    // between tries, and the tries end when it answers false (no waitMore:
    // one try). Creates nothing but the lock file, and only a regular file
    // of this user's is locked: anything else in its place (a folder, pipe,
    // link or device) is refused without being read.
    Outcome acquire(const std::function<bool()>& waitMore = {});

    // After Failed: "Cannot use <folder>: <cause>", where a lock file that
    // stands there but cannot be opened or locked is named in the cause.
    // After Unlocked: "<lock file>: <the system's cause>". Empty otherwise.
    const QString& error() const { return m_error; }

    // Lets another copy take the folder.
    void release();

    // A waitMore that waits a moment between tries, for as long as `patience`
    // from now: a copy still ending after Exit is given time to go.
    static std::function<bool()> waitingUpTo(std::chrono::milliseconds patience);

    static QString lockFileName() { return QStringLiteral(".dugvane.lock"); }

private:
    Outcome fail(const QString& cause);

    QString m_folder;
    QString m_path;
    QString m_error;
    int m_fd = -1;
};

} // namespace dv
