#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace dv {

// One running program per program folder. The lock is a file in the program
// folder held with flock: the system lets go of it when the holder closes it
// or dies, so a lock is never stale and no process id is guessed at. The
// file itself is left in place; it holds no bytes and is never read.
// Some network and user-space file systems keep no locks at all. There the
// folder is held instead by a socket bound to a name in the system's
// abstract namespace, made of the user id and the lock file's device and
// inode: every copy on this machine that opens the same lock file, by
// whatever path and whatever environment it was started with, asks for the
// same name, which one socket at a time can have and which goes with its
// process. So it waits and ends there exactly as it would on a folder with
// locks. Only a copy on another machine that shares the folder is not kept
// out. Any user may bind any such name: one found held by another user's
// socket refuses the start, saying whose it is.
class InstanceLock {
public:
    enum class Outcome {
        Taken,
        HeldByAnother,      // another copy runs on this folder
        TakenOnThisMachine, // the file system keeps no locks: held on this machine only; error() says so
        Failed,             // the folder cannot be used; error() says why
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
    // After TakenOnThisMachine: "<lock file>: <the system's cause>". Empty
    // otherwise.
    const QString& error() const { return m_error; }

    // Lets another copy take the folder.
    void release();

    // A waitMore that waits a moment between tries, for as long as `patience`
    // from now: a copy still ending after Exit is given time to go.
    static std::function<bool()> waitingUpTo(std::chrono::milliseconds patience);

    static QString lockFileName() { return QStringLiteral(".dugvane.lock"); }
    // The name that holds the lock file with this device and inode on this
    // machine for this user, as the system shows an abstract name:
    // "@dugvane-<user id>-<device>-<inode>".
    static QString machineHoldName(quint64 device, quint64 inode);

private:
    Outcome fail(const QString& cause);
    Outcome holdOnThisMachine(int lockFd, quint64 device, quint64 inode, int noLocksError,
                              const std::function<bool()>& waitMore);

    QString m_folder;
    QString m_path;
    QString m_error;
    // The lock file, kept open while the folder is held, also where the hold
    // is the socket: a user-space file system may give a file another inode
    // number once nothing uses it.
    int m_fd = -1;
    int m_holdFd = -1;
};

} // namespace dv
