#include "core/app/InstanceLock.h"

#include "core/store/FileCalls.h"
#include "core/store/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace dv {
namespace {

// flock's answers from a file system that keeps no locks (NFS without its
// lock service, some user-space file systems). EINVAL is not among them: our
// operation is a valid one, so it would say something else is wrong.
bool keepsNoLocks(int error) {
#if ENOTSUP != EOPNOTSUPP
    if (error == ENOTSUP)
        return true;
#endif
    return error == ENOLCK || error == ENOSYS || error == EOPNOTSUPP;
}

// A lock file opened, or why it was not.
struct LockFile {
    int fd = -1;
    struct stat info {};
    QString cause;
};

// Opens path as a lock file: made when missing, and only a regular file of
// this user's, never through a link, never blocking, a device never opened.
// The system's causes name the file when alwaysNamed; otherwise only when
// the file stands there, since a program folder that will not have it made
// is at fault itself.
LockFile openLockFile(const QString& path, bool alwaysNamed) {
    LockFile result;
    const auto notALockFile = [&](mode_t mode) {
        result.cause = QStringLiteral("%1 is %2, not a lock file").arg(path, whatStandsThere(mode));
        return result;
    };
    const auto because = [&](int error, bool named) {
        result.cause = named || alwaysNamed
                           ? QStringLiteral("Cannot open %1: %2").arg(path, files::reason(error))
                           : files::reason(error);
        return result;
    };
    const QByteArray native = QFile::encodeName(path);

    // Looked at before it is opened, so that a device in its place is never
    // opened at all; the checks after the open hold if it changes between.
    struct stat seen {};
    if (::lstat(native.constData(), &seen) == 0) {
        if (!S_ISREG(seen.st_mode))
            return notALockFile(seen.st_mode);
    } else if (errno != ENOENT) {
        return because(errno, false);
    }

    // Non-blocking, so that a pipe put there in between cannot hang the start.
    const int fd = files::open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP)
            return notALockFile(S_IFLNK);
        // A lock file that stands there is what could not be opened (made
        // private, or another user's); where none stands, the folder refused
        // to have it made.
        return because(error, ::lstat(native.constData(), &seen) == 0);
    }
    const int statError = ::fstat(fd, &result.info) == 0 ? 0 : errno;
    if (statError != 0 || !S_ISREG(result.info.st_mode) || result.info.st_uid != ::geteuid()) {
        ::close(fd);
        if (statError != 0)
            return because(statError, false);
        if (!S_ISREG(result.info.st_mode))
            return notALockFile(result.info.st_mode);
        result.cause = QStringLiteral("%1 belongs to another user").arg(path);
        return result;
    }
    result.fd = fd;
    return result;
}

// Takes the flock on fd, asking waitMore between tries while another holds
// it. 0 once taken, else the errno of the last try.
int lockWaiting(int fd, const QString& path, const std::function<bool()>& waitMore) {
    for (;;) {
        if (files::flock(fd, LOCK_EX | LOCK_NB, path) == 0)
            return 0;
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || !waitMore || !waitMore())
            return error;
    }
}

QString cannotLock(const QString& path, const QString& why) {
    return QStringLiteral("Cannot lock %1: %2").arg(path, why);
}

} // namespace

InstanceLock::InstanceLock(const QString& programFolder, RuntimeFolder runtimeFolder)
    : m_folder(programFolder), m_path(QDir(programFolder).filePath(lockFileName())),
      m_runtimeFolder(std::move(runtimeFolder)) {}

InstanceLock::~InstanceLock() {
    release();
}

QString InstanceLock::runtimeLockFileName(quint64 device, quint64 inode) {
    return QStringLiteral("dugvane-%1-%2.lock").arg(device).arg(inode);
}

QString InstanceLock::userRuntimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

void InstanceLock::release() {
    if (m_runtimeFd >= 0)
        ::close(m_runtimeFd);
    m_runtimeFd = -1;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

InstanceLock::Outcome InstanceLock::fail(const QString& cause) {
    m_error = QStringLiteral("Cannot use %1: %2").arg(m_folder, cause);
    return Outcome::Failed;
}

InstanceLock::Outcome InstanceLock::acquire(const std::function<bool()>& waitMore) {
    if (m_fd >= 0)
        return m_runtimeFd >= 0 ? Outcome::TakenOnThisMachine : Outcome::Taken;
    m_error.clear();

    const LockFile lockFile = openLockFile(m_path, false);
    if (lockFile.fd < 0)
        return fail(lockFile.cause);
    const int error = lockWaiting(lockFile.fd, m_path, waitMore);
    if (error == 0) {
        m_fd = lockFile.fd;
        return Outcome::Taken;
    }
    if (keepsNoLocks(error))
        return lockOnThisMachine(lockFile.fd, quint64(lockFile.info.st_dev), quint64(lockFile.info.st_ino),
                                 error, waitMore);
    ::close(lockFile.fd);
    return error == EWOULDBLOCK ? Outcome::HeldByAnother : fail(cannotLock(m_path, files::reason(error)));
}

// Any failure here refuses the start rather than running unheld: a second
// copy would overwrite the first one's saves and give out the same game
// numbers, and the coach hears of it, if at all, on a terminal he does not
// see. The runtime folder is the user's own, on a local file system; what
// fails there can be set right, and the box says where.
InstanceLock::Outcome InstanceLock::lockOnThisMachine(int lockFd, quint64 device, quint64 inode,
                                                      int noLocksError,
                                                      const std::function<bool()>& waitMore) {
    const auto refuse = [&](const QString& cause) {
        ::close(lockFd);
        return fail(cause);
    };
    const QString noLocks = QStringLiteral("%1: %2").arg(m_path, files::reason(noLocksError));
    const QString folder = m_runtimeFolder ? m_runtimeFolder() : QString();
    if (folder.isEmpty())
        return refuse(noLocks + QStringLiteral(", and there is no runtime folder to hold its lock on this "
                                               "machine"));
    const QString path = QDir(folder).filePath(runtimeLockFileName(device, inode));

    // The user's own folder, not a link: a lock in a folder others can
    // reach is one they can take away.
    struct stat seen {};
    if (::lstat(QFile::encodeName(folder).constData(), &seen) != 0)
        return refuse(cannotLock(path, files::reason(errno)));
    if (S_ISLNK(seen.st_mode))
        return refuse(cannotLock(path, QStringLiteral("%1 is a link, not a folder").arg(folder)));
    if (seen.st_uid != ::geteuid())
        return refuse(cannotLock(path, QStringLiteral("%1 belongs to another user").arg(folder)));

    const LockFile runtimeLock = openLockFile(path, true);
    if (runtimeLock.fd < 0)
        return refuse(runtimeLock.cause);
    const int error = lockWaiting(runtimeLock.fd, path, waitMore);
    if (error == 0) {
        m_fd = lockFd;
        m_runtimeFd = runtimeLock.fd;
        m_error = noLocks;
        return Outcome::TakenOnThisMachine;
    }
    ::close(runtimeLock.fd);
    if (error == EWOULDBLOCK) {
        ::close(lockFd);
        return Outcome::HeldByAnother;
    }
    return refuse(cannotLock(path, files::reason(error)));
}

std::function<bool()> InstanceLock::waitingUpTo(std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    return [deadline] {
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(
            std::min<Clock::duration>(deadline - now, std::chrono::milliseconds(100)));
        return true;
    };
}

} // namespace dv
