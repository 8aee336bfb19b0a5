/*
 * Opens and reads files with POSIX calls, turning away anything that is not a regular file, a link
 * that leads out of a given folder, or a file larger than a limit. Each refusal is kept as a
 * FileContent with a problem and a reason. An OpenedFile is made first; readInPieces then calls
 * its PieceReader's begin once with the size and take for each piece, and readWhole gathers the
 * pieces into one array.
 */
#include "core/store/RegularFile.h"

#include "core/store/FileCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dv {

// Any mode not matched here reads as a device; the callers pass only modes that are not regular
// files.
QString whatStandsThere(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISLNK(mode))
        return QStringLiteral("a link");
    return QStringLiteral("a device");
}

namespace {

FileContent failed(FileContent::Problem problem, QString reason) {
    FileContent c;
    c.problem = problem;
    c.reason = std::move(reason);
    return c;
}

} // namespace

// Held only as a place to open from (O_PATH): a folder this user may enter
// but not list still opens, as its files do.
OpenedFolder::OpenedFolder(const QString& path)
    : m_fd(::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)), m_path(path) {}

OpenedFolder::~OpenedFolder() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QString OpenedFolder::file(const QString& name) const {
    return m_path.endsWith(QLatin1Char('/')) ? m_path + name : m_path + QLatin1Char('/') + name;
}

QList<QByteArray> folderEntryNames(int folderFd) {
    // A listing of its own: the folder may be held by a descriptor that
    // cannot list (O_PATH), and fdopendir takes over what it is given.
    const int listing = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    // When fdopendir fails, the listing descriptor is still open here; on success, closedir closes
    // it. A folder that cannot be listed gives the same empty list as an empty folder.
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return {};
    }
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(dir);
    return names;
}

OpenedFile::OpenedFile(const QString& path, qint64 maxBytes) {
    open(AT_FDCWD, path, QFile::encodeName(path), maxBytes, QString());
}

OpenedFile::OpenedFile(const OpenedFolder& folder, const QString& name, qint64 maxBytes) {
    open(folder.fd(), folder.file(name), QFile::encodeName(name), maxBytes, folder.path());
}

void OpenedFile::open(int folder, const QString& path, const QByteArray& name, qint64 maxBytes,
                      const QString& linksStayIn) {
    // Looked at before it is opened, so that not even the opening of a
    // device reaches it; checked again on what was opened.
    struct stat before {};
    // Only a link seen and checked here is followed: one put in the file's
    // place in between is not.
    int noLink = O_NOFOLLOW;
    // When the entry cannot be looked at (missing, say), the checks are skipped and openat, still
    // refusing links, reports it.
    if (::fstatat(folder, name.constData(), &before, AT_SYMLINK_NOFOLLOW) == 0) {
        noLink = S_ISLNK(before.st_mode) ? 0 : O_NOFOLLOW;
        if (S_ISLNK(before.st_mode)) {
            // A dangling link has no canonical path, so it fails here too, and the reason tells it
            // apart by whether its target exists.
            if (!linksStayIn.isEmpty() && !staysInFolder(path, linksStayIn)) {
                m_failure = failed(FileContent::Problem::LinkOut,
                                   QFileInfo::exists(path) ? kLinkLeadsOut : kLinkLeadsNowhere);
                return;
            }
            if (::fstatat(folder, name.constData(), &before, 0) == 0 && !S_ISREG(before.st_mode)) {
                m_failure = failed(FileContent::Problem::NotRegular, whatStandsThere(before.st_mode));
                return;
            }
        } else if (!S_ISREG(before.st_mode)) {
            m_failure = failed(FileContent::Problem::NotRegular, whatStandsThere(before.st_mode));
            return;
        }
    }
    // O_NONBLOCK keeps the opening of a pipe from waiting for a writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | noLink);
    if (fd < 0) {
        const int error = errno;
        m_failure = failed(error == ENOENT ? FileContent::Problem::Missing : FileContent::Problem::Unreadable,
                           files::reason(error));
        return;
    }
    struct stat info {};
    // The checks run again on the opened descriptor, so an entry swapped after fstatat is judged
    // by what was actually opened.
    if (::fstat(fd, &info) != 0)
        m_failure = failed(FileContent::Problem::Unreadable, files::reason(errno));
    else if (!S_ISREG(info.st_mode))
        m_failure = failed(FileContent::Problem::NotRegular, whatStandsThere(info.st_mode));
    else if (info.st_size > maxBytes)
        m_failure = failed(FileContent::Problem::TooLarge, QString::number(info.st_size));
    if (!m_failure.ok()) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = info.st_size;
}

OpenedFile::~OpenedFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

// Reads until the span is full or the file ends, retrying a read cut off by a signal; the count
// may be short when the file shrank.
qint64 OpenedFile::read(std::span<char> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t n = ::read(m_fd, into.data() + done, into.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_failure = failed(FileContent::Problem::Unreadable, files::reason(errno));
            return -1;
        }
        if (n == 0)
            break; // shrunk while read: what is there is the file
        done += std::size_t(n);
    }
    return qint64(done);
}

FileContent readInPieces(OpenedFile& file, qsizetype pieceSize, PieceReader& reader) {
    if (!file.ok())
        return file.failure();
    reader.begin(file.size());
    // A piece is at most the file's size: a 708-byte file read in 65536-byte pieces takes one
    // 708-byte piece, and an empty file never enters the loop.
    pieceSize = std::max<qsizetype>(1, std::min<qsizetype>(pieceSize, file.size()));
    QByteArray piece;
    for (qint64 left = file.size(); left > 0;) {
        // A piece the reader still shares, or one truncated last time, is replaced rather than
        // written over.
        if (!piece.isDetached() || piece.size() != pieceSize)
            piece = QByteArray(pieceSize, Qt::Uninitialized);
        const qsizetype wanted = qsizetype(std::min<qint64>(pieceSize, left));
        const qint64 done = file.read({piece.data(), std::size_t(wanted)});
        if (done < 0)
            return file.failure();
        // A short read ends the loop, and bytes added after the open are not read.
        left = done < wanted ? 0 : left - done;
        if (done < pieceSize)
            piece.truncate(done);
        if (done > 0)
            reader.take(piece);
    }
    return {};
}

FileContent readWhole(OpenedFile& file) {
    struct Whole : PieceReader {
        QByteArray bytes;
        void begin(qint64) override {}
        void take(const QByteArray& piece) override { bytes = piece; }
    } whole;
    // The whole size is one piece, so take runs at most once; an empty file leaves bytes empty.
    FileContent content = readInPieces(file, qsizetype(file.size()), whole);
    content.bytes = std::move(whole.bytes);
    return content;
}

FileContent readRegularFile(const QString& path, qint64 maxBytes) {
    OpenedFile file(path, maxBytes);
    return readWhole(file);
}

bool staysInFolder(const QString& path, const QString& folder) {
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString dir = QFileInfo(folder).canonicalFilePath();
    if (file.isEmpty() || dir.isEmpty())
        return false;
    // The trailing slash keeps "/p/team2/x" from counting as inside "/p/team"; the folder itself
    // does not count as inside.
    return file.startsWith(dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/'));
}

bool createIfMissing(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EEXIST;
}

} // namespace dv
