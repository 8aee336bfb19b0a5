#include "core/store/RegularFile.h"

#include "core/store/FileCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dv {

namespace {

QString whatStandsThere(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

FileContent failed(FileContent::Problem problem, QString reason) {
    FileContent c;
    c.problem = problem;
    c.reason = std::move(reason);
    return c;
}

} // namespace

FileContent readRegularFileInPieces(const QString& path, qint64 maxBytes, qsizetype pieceSize,
                                    PieceReader& reader, const QString& linksStayIn) {
    // Looked at before it is opened, so that not even the opening of a
    // device reaches it; checked again on what was opened.
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    if (::lstat(name.constData(), &before) == 0) {
        if (S_ISLNK(before.st_mode)) {
            if (!linksStayIn.isEmpty() && !staysInFolder(path, linksStayIn)) {
                return failed(FileContent::Problem::LinkOut,
                              QFileInfo::exists(path) ? kLinkLeadsOut : kLinkLeadsNowhere);
            }
            if (::stat(name.constData(), &before) == 0 && !S_ISREG(before.st_mode))
                return failed(FileContent::Problem::NotRegular, whatStandsThere(before.st_mode));
        } else if (!S_ISREG(before.st_mode)) {
            return failed(FileContent::Problem::NotRegular, whatStandsThere(before.st_mode));
        }
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return failed(FileContent::Problem::Missing, files::reason(error));
        return failed(FileContent::Problem::Unreadable, files::reason(error));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return failed(FileContent::Problem::Unreadable, files::reason(errno));
    if (!S_ISREG(info.st_mode))
        return failed(FileContent::Problem::NotRegular, whatStandsThere(info.st_mode));
    if (info.st_size > maxBytes)
        return failed(FileContent::Problem::TooLarge, QString::number(info.st_size));

    reader.begin(info.st_size);
    pieceSize = std::max<qsizetype>(1, std::min<qsizetype>(pieceSize, info.st_size));
    QByteArray piece;
    for (qint64 left = info.st_size; left > 0;) {
        if (!piece.isDetached() || piece.size() != pieceSize)
            piece = QByteArray(pieceSize, Qt::Uninitialized);
        qsizetype done = 0;
        const qsizetype wanted = qsizetype(std::min<qint64>(pieceSize, left));
        while (done < wanted) {
            const ssize_t n = ::read(fd, piece.data() + done, std::size_t(wanted - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return failed(FileContent::Problem::Unreadable, files::reason(errno));
            if (n == 0)
                break; // shrunk while read: what is there is the file
            done += n;
        }
        left = done < wanted ? 0 : left - done;
        if (done < pieceSize)
            piece.truncate(done);
        if (done > 0)
            reader.take(piece);
    }
    return {};
}

FileContent readRegularFile(const QString& path, qint64 maxBytes) {
    struct Whole : PieceReader {
        QByteArray bytes;
        void begin(qint64) override {}
        void take(const QByteArray& piece) override { bytes = piece; }
    } whole;
    FileContent content = readRegularFileInPieces(path, maxBytes, qsizetype(maxBytes), whole);
    content.bytes = std::move(whole.bytes);
    return content;
}

bool staysInFolder(const QString& path, const QString& folder) {
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString dir = QFileInfo(folder).canonicalFilePath();
    if (file.isEmpty() || dir.isEmpty())
        return false;
    return file.startsWith(dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/'));
}

bool createIfMissing(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EEXIST;
}

} // namespace dv
