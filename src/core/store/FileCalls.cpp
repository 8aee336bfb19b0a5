/*
 * Wraps each system call a save or the folder hold makes, so that a process-wide hook is asked
 * first and can fail the call with a chosen errno before the system sees it. Every wrapper calls
 * injected() with its FileCall and a path, returns -1 when the hook answers nonzero, and otherwise
 * passes its arguments straight through. write() alone adds behaviour, looping until every byte is
 * out, and reason() turns an errno into the system's message.
 */
#include "core/store/FileCalls.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace dv {

namespace {

// A function-local static, so the hook exists before any wrapper first runs, whatever the order in
// which statics are set up.
FileFaultHook& hook() {
    static FileFaultHook h;
    return h;
}

// True when the hook fails the call; errno then holds its error.
bool injected(FileCall call, const QString& path) {
    if (!hook())
        return false;
    const int error = hook()(call, path);
    if (error == 0)
        return false;
    // The caller then reads errno exactly as after a real failing call, so files::reason(errno)
    // reports the injected error in the system's words.
    errno = error;
    return true;
}

} // namespace

void setFileFaultHook(FileFaultHook h) {
    hook() = std::move(h);
}

namespace files {

ssize_t write(int fd, const char* data, std::size_t size, const QString& path) {
    if (injected(FileCall::Write, path))
        return -1;
    std::size_t done = 0;
    while (done < size) {
        // Each pass writes what is left: for size 10 and a first write of 4, the next call asks
        // for 6 bytes from data + 4.
        const ssize_t n = ::write(fd, data + done, size - done);
        // A signal that interrupts the call is not a failure of the save; the same remainder is
        // tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        // A zero return with bytes still left would repeat without progress, so it is reported as
        // a full device and the caller gets a reason.
        if (n == 0) {
            errno = ENOSPC;
            return -1;
        }
        done += std::size_t(n);
    }
    return ssize_t(done);
}

int fsync(int fd, const QString& path) {
    if (injected(FileCall::Fsync, path))
        return -1;
    return ::fsync(fd);
}

int rename(const QString& from, const QString& to) {
    // The hook sees the target path, not the source.
    if (injected(FileCall::Rename, to))
        return -1;
    // Paths go through QFile::encodeName, the 8-bit form Qt uses for local file names.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData());
}

int unlink(const QString& path) {
    if (injected(FileCall::Unlink, path))
        return -1;
    return ::unlink(QFile::encodeName(path).constData());
}

int unlinkAt(int folderFd, const QByteArray& name, const QString& path) {
    if (injected(FileCall::Unlink, path))
        return -1;
    // With flags 0 only a non-folder name is removed; a folder entry makes the call fail.
    return ::unlinkat(folderFd, name.constData(), 0);
}

int open(const QString& path, int flags, mode_t mode) {
    if (injected(FileCall::Open, path))
        return -1;
    return ::open(QFile::encodeName(path).constData(), flags, mode);
}

int flock(int fd, int operation, const QString& path) {
    if (injected(FileCall::Lock, path))
        return -1;
    return ::flock(fd, operation);
}

int socket(int domain, int type, int protocol, const QString& name) {
    if (injected(FileCall::Socket, name))
        return -1;
    return ::socket(domain, type, protocol);
}

int bind(int fd, const sockaddr* address, socklen_t length, const QString& name) {
    if (injected(FileCall::Bind, name))
        return -1;
    return ::bind(fd, address, length);
}

int listen(int fd, int backlog, const QString& name) {
    if (injected(FileCall::Listen, name))
        return -1;
    return ::listen(fd, backlog);
}

int connect(int fd, const sockaddr* address, socklen_t length, const QString& name) {
    if (injected(FileCall::Connect, name))
        return -1;
    return ::connect(fd, address, length);
}

int getsockopt(int fd, int level, int option, void* value, socklen_t* length, const QString& name) {
    if (injected(FileCall::Getsockopt, name))
        return -1;
    return ::getsockopt(fd, level, option, value, length);
}

// generic_category gives the message for a plain errno value.
QString reason(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

} // namespace files
} // namespace dv
