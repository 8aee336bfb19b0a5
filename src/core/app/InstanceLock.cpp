#include "core/app/InstanceLock.h"

#include "core/store/FileCalls.h"
#include "core/store/RegularFile.h"

#include <QDir>
#include <QFile>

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

} // namespace

InstanceLock::InstanceLock(const QString& programFolder)
    : m_folder(programFolder), m_path(QDir(programFolder).filePath(lockFileName())) {}

InstanceLock::~InstanceLock() {
    release();
}

void InstanceLock::release() {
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
        return Outcome::Taken;
    m_error.clear();
    const auto notALockFile = [this](mode_t mode) {
        return fail(QStringLiteral("%1 is %2, not a lock file").arg(m_path, whatStandsThere(mode)));
    };

    // Looked at before it is opened, so that a device in its place is never
    // opened at all; the checks after the open hold if it changes between.
    struct stat seen {};
    if (::lstat(QFile::encodeName(m_path).constData(), &seen) == 0) {
        if (!S_ISREG(seen.st_mode))
            return notALockFile(seen.st_mode);
    } else if (errno != ENOENT) {
        return fail(files::reason(errno));
    }

    // Non-blocking, so that a pipe put there in between cannot hang the start.
    const int fd =
        files::open(m_path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP)
            return notALockFile(S_IFLNK);
        // A lock file that stands there is what could not be opened (made
        // private, or another user's); where none stands, the folder refused
        // to have it made.
        if (::lstat(QFile::encodeName(m_path).constData(), &seen) == 0)
            return fail(QStringLiteral("Cannot open %1: %2").arg(m_path, files::reason(error)));
        return fail(files::reason(error));
    }
    struct stat opened {};
    const int statError = ::fstat(fd, &opened) == 0 ? 0 : errno;
    if (statError != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
        ::close(fd);
        if (statError != 0)
            return fail(files::reason(statError));
        if (!S_ISREG(opened.st_mode))
            return notALockFile(opened.st_mode);
        return fail(QStringLiteral("%1 belongs to another user").arg(m_path));
    }

    for (;;) {
        if (files::flock(fd, LOCK_EX | LOCK_NB, m_path) == 0) {
            m_fd = fd;
            return Outcome::Taken;
        }
        const int error = errno;
        if (error == EINTR)
            continue;
        if (keepsNoLocks(error)) {
            // Nothing would be held by keeping the file open.
            ::close(fd);
            m_error = QStringLiteral("%1: %2").arg(m_path, files::reason(error));
            return Outcome::Unlocked;
        }
        if (error != EWOULDBLOCK || !waitMore || !waitMore()) {
            ::close(fd);
            return error == EWOULDBLOCK
                       ? Outcome::HeldByAnother
                       : fail(QStringLiteral("Cannot lock %1: %2").arg(m_path, files::reason(error)));
        }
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
