#include "core/app/InstanceLock.h"

#include "core/store/FileCalls.h"
#include "core/store/RegularFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
// The system's causes name the file only when it stands there, since a
// program folder that will not have it made is at fault itself.
LockFile openLockFile(const QString& path) {
    LockFile result;
    const auto notALockFile = [&](mode_t mode) {
        result.cause = QStringLiteral("%1 is %2, not a lock file").arg(path, whatStandsThere(mode));
        return result;
    };
    const auto because = [&](int error, bool named) {
        result.cause = named ? QStringLiteral("Cannot open %1: %2").arg(path, files::reason(error))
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

// Whose socket listens on a taken name: its user, or the errno of the
// asking (ECONNREFUSED where nothing listens there, as also where the name
// has just been freed: an abstract name never answers ENOENT; EAGAIN where
// its queue of connections is full).
struct NameHolder {
    int error = 0;
    uid_t user = 0;
};

// The system answers with the user the holder was when it began to listen.
// Non-blocking, so that a holder that never accepts cannot hold up the
// start.
NameHolder askWhoHolds(const sockaddr_un& address, socklen_t length, const QString& name) {
    NameHolder holder;
    const int fd = files::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, name);
    if (fd < 0) {
        holder.error = errno;
        return holder;
    }
    ucred peer{};
    socklen_t size = sizeof peer;
    if (files::connect(fd, reinterpret_cast<const sockaddr*>(&address), length, name) != 0 ||
        files::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size, name) != 0)
        holder.error = errno;
    else
        holder.user = peer.uid;
    ::close(fd);
    return holder;
}

} // namespace

InstanceLock::InstanceLock(const QString& programFolder)
    : m_folder(programFolder), m_path(QDir(programFolder).filePath(lockFileName())) {}

InstanceLock::~InstanceLock() {
    release();
}

QString InstanceLock::machineHoldName(quint64 device, quint64 inode) {
    return QStringLiteral("@dugvane-%1-%2-%3").arg(quint64(::geteuid())).arg(device).arg(inode);
}

void InstanceLock::release() {
    if (m_holdFd >= 0)
        ::close(m_holdFd);
    m_holdFd = -1;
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
        return m_holdFd >= 0 ? Outcome::TakenOnThisMachine : Outcome::Taken;
    m_error.clear();

    const LockFile lockFile = openLockFile(m_path);
    if (lockFile.fd < 0)
        return fail(lockFile.cause);
    const int error = lockWaiting(lockFile.fd, m_path, waitMore);
    if (error == 0) {
        m_fd = lockFile.fd;
        return Outcome::Taken;
    }
    if (keepsNoLocks(error))
        return holdOnThisMachine(lockFile.fd, quint64(lockFile.info.st_dev), quint64(lockFile.info.st_ino),
                                 error, waitMore);
    ::close(lockFile.fd);
    return error == EWOULDBLOCK ? Outcome::HeldByAnother : fail(cannotLock(m_path, files::reason(error)));
}

// An abstract name needs no folder and no environment, and the system frees
// it with the socket, so a copy killed never leaves it taken. The abstract
// namespace is one per network namespace: a copy started in a container or
// sandbox with a network of its own does not meet this one; the starts of a
// user on one machine share it. Any process may bind any abstract name, so
// a name found taken is asked whose it is: only a copy of this user's is
// waited for; another user's socket there is no copy of the program, and
// ending without a word would leave the coach with no program and no
// reason. Any failure here refuses the start rather than running unheld: a
// second copy would overwrite the first one's saves and give out the same
// game numbers, and the coach hears of it, if at all, on a terminal he does
// not see.
InstanceLock::Outcome InstanceLock::holdOnThisMachine(int lockFd, quint64 device, quint64 inode,
                                                      int noLocksError,
                                                      const std::function<bool()>& waitMore) {
    const QString noLocks = QStringLiteral("%1: %2").arg(m_path, files::reason(noLocksError));
    const QString name = machineHoldName(device, inode);
    const auto refuse = [&](int error) {
        ::close(lockFd);
        return fail(QStringLiteral("%1, nor can it be held on this machine as %2: %3")
                        .arg(noLocks, name, files::reason(error)));
    };

    // The leading NUL of sun_path puts the name in the abstract namespace;
    // the length given ends it, no NUL does. The name (after the '@' it is
    // shown with) is at most 60 bytes of sun_path's 108.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = name.mid(1).toLatin1();
    std::memcpy(address.sun_path + 1, bytes.constData(), size_t(bytes.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(bytes.size()));

    // Close-on-exec: a browser or mail program started from here would
    // otherwise hold the folder long after this copy ended.
    const int fd = files::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, name);
    if (fd < 0)
        return refuse(errno);
    const auto refuseClosing = [&](int error) {
        ::close(fd);
        return refuse(error);
    };
    const auto heldByOther = [&](const QString& who) {
        ::close(fd);
        ::close(lockFd);
        return fail(QStringLiteral("%1, and %2 is held by %3, not by a copy of this program of yours")
                        .arg(noLocks, name, who));
    };
    bool triedAgainAtOnce = false;
    for (;;) {
        if (files::bind(fd, reinterpret_cast<const sockaddr*>(&address), length, name) == 0) {
            // Listening is what lets a later start ask whose the name is.
            // Nothing is ever accepted: each start that asks leaves its
            // connection queued until this copy ends, and the backlog
            // bounds them.
            if (files::listen(fd, 4, name) != 0)
                return refuseClosing(errno);
            m_fd = lockFd;
            m_holdFd = fd;
            m_error = noLocks;
            return Outcome::TakenOnThisMachine;
        }
        if (errno != EADDRINUSE)
            return refuseClosing(errno);
        const NameHolder holder = askWhoHolds(address, length, name);
        if (holder.error == 0 && holder.user != ::geteuid())
            return heldByOther(QStringLiteral("user %1").arg(quint64(holder.user)));
        // The system frees the name before a closing socket refuses
        // connections, so a refusal from a holder that has just gone finds
        // the name free at once. A second one means a socket bound there
        // that does not listen: a copy of ours between its bind and its
        // listen, or none at all.
        if (holder.error == ECONNREFUSED && !triedAgainAtOnce) {
            triedAgainAtOnce = true;
            continue;
        }
        // A full queue leaves no one to ask. Every start that asks a copy
        // of ours leaves a connection in its queue, so after a few starts
        // ours answers so too: it counts as held, or the coach's next start
        // would be refused while his copy runs. Only a squatter that fills
        // its own queue is still taken for a copy.
        if (holder.error != 0 && holder.error != ECONNREFUSED && holder.error != EAGAIN)
            return refuseClosing(holder.error);
        if (waitMore && waitMore()) {
            triedAgainAtOnce = false;
            continue;
        }
        // A copy of ours listens right after its bind, so a name still held
        // when the wait ends by a socket that takes no connections is not
        // one.
        if (holder.error == ECONNREFUSED)
            return heldByOther(QStringLiteral("a socket that takes no connections"));
        ::close(fd);
        ::close(lockFd);
        return Outcome::HeldByAnother;
    }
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
