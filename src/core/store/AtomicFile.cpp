#include "core/store/AtomicFile.h"

#include "core/store/FileCalls.h"
#include "core/store/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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

QString cannotReplace(const QString& path, int error) {
    return QStringLiteral("Cannot replace %1: %2").arg(path, files::reason(error));
}

// The writer's temporary files carry this mark before six random letters
// and digits, so that the sweeps can tell them from anything another
// program or the user names alike (".photo.jpg.backup", an editor's or a
// copy program's ".<name>.XXXXXX").
constexpr char kTemporaryMark[] = ".dugvane-";
constexpr qsizetype kRandomChars = 6;

// What the writer adds to the target's name: the leading ".", the mark and
// the random part.
constexpr qsizetype kTemporaryExtra = 1 + qsizetype(sizeof(kTemporaryMark) - 1) + kRandomChars;

// ".<name>.dugvane-XXXXXX" beside the target. A name that the folder takes
// but that would be too long with the extra bytes added loses bytes from the
// end of its stem, never from its extension, so the sweeps still know the
// name.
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
    return folder + "/." + name + kTemporaryMark + QByteArray(kRandomChars, 'X');
}

// 0 when the target may be replaced: it is missing, or this user could write
// it in place. A file the user made read-only stays as it is, as it would
// for a write into the file itself; one without any write permission counts
// as read-only even for a user whom the system lets write anything, since
// nobody asked for it to be overwritten.
int targetRefusal(const QString& target) {
    const QByteArray path = QFile::encodeName(target);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return 0;
    if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        return EACCES;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? EACCES : 0;
}

// 0 once `from` stands at `to`, renamed over it in one step; else the errno.
int renameOver(const QString& from, const QString& to) {
    if (const int refused = targetRefusal(to))
        return refused;
    return files::rename(from, to) != 0 ? errno : 0;
}

// The permission bits a saved file keeps: those of the regular file it
// replaces, a link to one followed. Anything else in its place (a link to a
// device, a pipe) has bits that are no file's to copy; a link to /dev/null
// would make the save readable and writable by everyone.
std::optional<mode_t> keptMode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return info.st_mode & 07777;
}

// mkostemp's loop, but with the mode given: mkostemp always makes 0600,
// and a file made new is to get what any program's gets, 0666 less the
// umask (or what a default ACL of the folder says), which only the system
// applies rightly. Leaving that to open() also spares reading the umask,
// which the process can only do by changing it.
int createTemporary(QByteArray& name, mode_t mode) {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        for (qsizetype i = name.size() - kRandomChars; i < name.size(); ++i)
            name[i] = kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// A temporary file beside the target that disappears unless it was renamed
// over the target.
class PendingFile {
public:
    // A failure names `shown`: the target itself, or the file that a longer
    // save writes the target on its way to, whose permission bits it takes.
    // A file made new is made with `newMode`, which the system narrows by
    // the umask: 0666 for a file written whole, the source's bits for a copy.
    PendingFile(const QString& target, const QString& shown, mode_t newMode = 0666)
        : m_target(target), m_shown(shown), m_newMode(newMode) {}
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_path.isEmpty())
            (void)files::unlink(m_path);
    }

    Status open() {
        if (const int refused = targetRefusal(m_target))
            return Status::failure(cannotWrite(m_shown, refused));
        QByteArray name = temporaryTemplate(m_target);
        // Private while it is written when it is to take a file's bits; a
        // file made new is under the umask from the start.
        m_fd = createTemporary(name, keptMode(m_shown) ? 0600 : m_newMode);
        if (m_fd < 0)
            return Status::failure(cannotWrite(m_shown, errno));
        m_path = QFile::decodeName(name);
        return Status::success();
    }

    Status append(const char* data, qint64 size) {
        if (size > 0 && files::write(m_fd, data, std::size_t(size), m_path) < 0)
            return Status::failure(cannotWrite(m_shown, errno));
        m_size += size;
        return Status::success();
    }

    Status commit() {
        if (files::fsync(m_fd, m_path) != 0)
            return Status::failure(cannotWrite(m_shown, errno));
        struct stat written {};
        if (::fstat(m_fd, &written) != 0)
            return Status::failure(cannotWrite(m_shown, errno));
        if (written.st_size != m_size)
            return Status::failure(cannotWrite(m_shown, ENOSPC));
        // The bits are read as late as they can be, so that they are those
        // of the file replaced. A file system without them (fchmod fails)
        // keeps the bits the file was made with: private when it was to
        // take a file's.
        if (const std::optional<mode_t> mode = keptMode(m_shown))
            (void)::fchmod(m_fd, *mode);
        const int closed = ::close(m_fd);
        m_fd = -1;
        if (closed != 0)
            return Status::failure(cannotWrite(m_shown, errno));
        if (const int refused = renameOver(m_path, m_target))
            return Status::failure(cannotReplace(m_shown, refused));
        m_path.clear();
        return Status::success();
    }

private:
    QString m_target;
    QString m_shown;
    mode_t m_newMode;
    QString m_path;
    int m_fd = -1;
    qint64 m_size = 0;
};

} // namespace

Status writeFileAtomically(const QString& path, const QByteArray& content, const QString& original) {
    PendingFile file(path, original.isEmpty() ? path : original);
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
    // A copy made new is as private as its source, as cp makes it: the bits
    // of the file opened, not of whatever the name points to a moment later,
    // and without setuid, setgid or sticky, which nobody asked a copy to get.
    // Its owner can always read and write it: a team restored from a
    // read-only backup is saved to, and a backup made again replaces it.
    struct stat info {};
    if (::fstat(source.handle(), &info) != 0)
        return Status::failure(QStringLiteral("Cannot read %1: %2").arg(from, files::reason(errno)));
    PendingFile target(to, to, (info.st_mode & 0777) | S_IRUSR | S_IWUSR);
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

bool makeFolderLike(const QString& path, const QString& source) {
    // A private team's folder stays private, its file names included. The
    // system takes the umask off (or a default ACL of the parent decides),
    // as for any folder made new, and the bits are there from the start:
    // the names are never shown in between. The copies are written into it,
    // and a restored team is saved in it, so its owner keeps every right;
    // setgid and sticky nobody asked a copy to get.
    struct stat from {};
    if (::stat(QFile::encodeName(source).constData(), &from) != 0)
        return false;
    const QByteArray folder = QFile::encodeName(path);
    if (::mkdir(folder.constData(), (from.st_mode & 0777) | S_IRWXU) == 0)
        return true;
    struct stat there {};
    return errno == EEXIST && ::stat(folder.constData(), &there) == 0 && S_ISDIR(there.st_mode);
}

Status replaceFile(const QString& from, const QString& to) {
    if (const int refused = renameOver(from, to))
        return Status::failure(cannotReplace(to, refused));
    return Status::success();
}

std::optional<QString> temporaryTargetName(const QString& name) {
    // Any character may be in a name, a line break too, and the random
    // part must end the name, not stand before a closing line break.
    static const QRegularExpression writerTemp(
        QRegularExpression::anchoredPattern(QStringLiteral("\\.(.+)%1[A-Za-z0-9]{%2}")
                                                .arg(QRegularExpression::escape(QLatin1String(kTemporaryMark)))
                                                .arg(kRandomChars)),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = writerTemp.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

bool isOutputLeftover(const QString& name) {
    const std::optional<QString> target = temporaryTargetName(name);
    if (!target)
        return false;
    for (const char* extension : {".htm", ".jpg", ".bmp", ".gif", ".wmf"}) {
        if (target->endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void removeOwnLeftovers(int folderFd, bool (*isLeftover)(const QString& name), const QString& folderPath) {
    // Names first, deletions after: a folder changed while it is read may
    // list a name twice or not at all.
    QList<QByteArray> leftovers;
    for (const QByteArray& name : folderEntryNames(folderFd)) {
        if (isLeftover(QFile::decodeName(name)))
            leftovers << name;
    }
    const QString prefix = folderPath.endsWith(QLatin1Char('/')) ? folderPath : folderPath + QLatin1Char('/');
    for (const QByteArray& name : leftovers) {
        // Only a plain file this user owns, with no other name: what the
        // writer leaves. A link, folder, pipe or device of the same name, or
        // a file someone else made or linked elsewhere, is not ours.
        struct stat info {};
        if (::fstatat(folderFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_nlink != 1)
            continue;
        (void)files::unlinkAt(folderFd, name, prefix + QFile::decodeName(name));
    }
}

void removeLeftoversIn(const QString& folder, bool (*isLeftover)(const QString& name)) {
    // The folder itself is not followed when it is a link: a sweep deletes
    // only in a folder that is where it is named. A closing "/" would make
    // the system follow it anyway.
    QByteArray path = QFile::encodeName(folder);
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    removeOwnLeftovers(fd, isLeftover, folder);
    ::close(fd);
}

void removeLeftoverOutputFiles(const QString& folder) {
    removeLeftoversIn(folder, isOutputLeftover);
}

Status removeFile(const QString& path) {
    if (files::unlink(path) != 0 && errno != ENOENT)
        return Status::failure(QStringLiteral("Cannot delete %1: %2").arg(path, files::reason(errno)));
    return Status::success();
}

} // namespace dv
