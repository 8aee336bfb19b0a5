#include "core/store/AtomicFile.h"

#include "core/store/FileCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dv {

namespace {

QString cannotWrite(const QString& path, int error) {
    return QStringLiteral("Cannot write %1: %2").arg(path, files::reason(error));
}

// What mkostemp adds to the target's name: the leading "." and ".XXXXXX".
constexpr qsizetype kTemporaryExtra = 8;

// ".<name>.XXXXXX" beside the target. A name that the folder takes but that
// would be too long with those 8 bytes added loses bytes from the end of its
// stem, never from its extension, so the sweeps still know the name.
QByteArray temporaryTemplate(const QString& target) {
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray name = QFile::encodeName(info.fileName());
    const long limit = ::pathconf(folder.constData(), _PC_NAME_MAX);
    const qsizetype room = (limit > 0 ? qsizetype(limit) : 255) - kTemporaryExtra;
    if (name.size() > room && room > 0) {
        const qsizetype point = name.lastIndexOf('.');
        // An extension that leaves no room for a stem is cut like the rest.
        const QByteArray extension = point > 0 && name.size() - point < room ? name.mid(point) : QByteArray();
        QByteArray stem = name.left(name.size() - extension.size());
        qsizetype keep = room - extension.size();
        // Cut at the start of a character, never inside one.
        while (keep > 0 && (uchar(stem.at(keep)) & 0xC0) == 0x80)
            --keep;
        stem.truncate(keep);
        name = stem + extension;
    }
    return folder + "/." + name + ".XXXXXX";
}

// A temporary file beside the target that disappears unless it was renamed
// over the target.
class PendingFile {
public:
    explicit PendingFile(const QString& target) : m_target(target) {}
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_path.isEmpty())
            (void)files::unlink(m_path);
    }

    Status open() {
        QByteArray name = temporaryTemplate(m_target);
        m_fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (m_fd < 0)
            return Status::failure(cannotWrite(m_target, errno));
        m_path = QFile::decodeName(name);
        return Status::success();
    }

    Status append(const char* data, qint64 size) {
        if (size > 0 && files::write(m_fd, data, std::size_t(size), m_path) < 0)
            return Status::failure(cannotWrite(m_target, errno));
        m_size += size;
        return Status::success();
    }

    Status commit() {
        if (files::fsync(m_fd, m_path) != 0)
            return Status::failure(cannotWrite(m_target, errno));
        struct stat written {};
        if (::fstat(m_fd, &written) != 0)
            return Status::failure(cannotWrite(m_target, errno));
        if (written.st_size != m_size)
            return Status::failure(cannotWrite(m_target, ENOSPC));
        // A temporary file is private; the saved file keeps the old one's
        // permissions, or the usual ones when it is new.
        struct stat old {};
        const mode_t mode =
            ::stat(QFile::encodeName(m_target).constData(), &old) == 0 ? (old.st_mode & 07777) : mode_t(0644);
        (void)::fchmod(m_fd, mode);
        const int closed = ::close(m_fd);
        m_fd = -1;
        if (closed != 0)
            return Status::failure(cannotWrite(m_target, errno));
        if (Status moved = replaceFile(m_path, m_target); !moved)
            return moved;
        m_path.clear();
        return Status::success();
    }

private:
    QString m_target;
    QString m_path;
    int m_fd = -1;
    qint64 m_size = 0;
};

} // namespace

Status writeFileAtomically(const QString& path, const QByteArray& content) {
    PendingFile file(path);
    if (Status s = file.open(); !s)
        return s;
    if (Status s = file.append(content.constData(), content.size()); !s)
        return s;
    return file.commit();
}

Status copyFileAtomically(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return Status::failure(QStringLiteral("Cannot read %1: %2").arg(from, source.errorString()));
    PendingFile target(to);
    if (Status s = target.open(); !s)
        return s;
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(chunk.data(), kChunk);
        if (n < 0)
            return Status::failure(QStringLiteral("Cannot read %1: %2").arg(from, source.errorString()));
        if (n == 0)
            break;
        if (Status s = target.append(chunk.constData(), n); !s)
            return s;
    }
    return target.commit();
}

Status replaceFile(const QString& from, const QString& to) {
    if (files::rename(from, to) != 0)
        return Status::failure(QStringLiteral("Cannot replace %1: %2").arg(to, files::reason(errno)));
    return Status::success();
}

bool isOutputLeftover(const QString& name) {
    if (!name.startsWith(QLatin1Char('.')))
        return false;
    static const QRegularExpression writerTemp(
        QStringLiteral("^\\..*\\.(htm|jpg|bmp|gif|wmf)\\.[A-Za-z0-9]{6}$"),
        QRegularExpression::CaseInsensitiveOption);
    return writerTemp.match(name).hasMatch();
}

void removeLeftoverOutputFiles(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (isOutputLeftover(name))
            (void)removeFile(dir.filePath(name));
    }
}

Status removeFile(const QString& path) {
    if (files::unlink(path) != 0 && errno != ENOENT)
        return Status::failure(QStringLiteral("Cannot delete %1: %2").arg(path, files::reason(errno)));
    return Status::success();
}

} // namespace dv
