#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <sys/socket.h>
#include <sys/types.h>

namespace dv {

// The system calls by which a save, or the start's hold on the program
// folder, can fail on a sound program. They are made through the functions
// below, so a test can fail any one of them as the system would and walk
// every failure point.
enum class FileCall { Write, Fsync, Rename, Unlink, Open, Lock, Socket, Bind, Listen, Connect, Getsockopt };

// Asked before each call: 0 lets the call run, anything else is the errno
// it fails with instead. path is the file's, or for a socket the name it is
// bound or connected to. One hook for the process; tests set and clear it.
using FileFaultHook = std::function<int(FileCall call, const QString& path)>;
void setFileFaultHook(FileFaultHook hook);

namespace files {

// As their POSIX namesakes: -1 with errno set on failure. write() writes
// everything or fails; an interrupted call is repeated.
ssize_t write(int fd, const char* data, std::size_t size, const QString& path);
int fsync(int fd, const QString& path);
int rename(const QString& from, const QString& to);
int unlink(const QString& path);
// unlink of a name in an open folder; path names it for the hook.
int unlinkAt(int folderFd, const QByteArray& name, const QString& path);

int open(const QString& path, int flags, mode_t mode);
int flock(int fd, int operation, const QString& path);
int socket(int domain, int type, int protocol, const QString& name);
int bind(int fd, const sockaddr* address, socklen_t length, const QString& name);
int listen(int fd, int backlog, const QString& name);
int connect(int fd, const sockaddr* address, socklen_t length, const QString& name);
int getsockopt(int fd, int level, int option, void* value, socklen_t* length, const QString& name);

// The system's own words for an errno ("No space left on device").
QString reason(int error);

} // namespace files
} // namespace dv
