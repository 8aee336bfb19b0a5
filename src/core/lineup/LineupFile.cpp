#include "core/lineup/LineupFile.h"

#include "core/store/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

namespace dv {

namespace {

// Far more innings than any game has; a larger file is no lineup file.
constexpr qint64 kMaxFileSize = qint64(LineupRecord::Size) * 1000;

Status readBytes(const QString& path, QByteArray& bytes) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Status::success();
    if (info.isSymLink() || !info.isFile())
        return Status::failure(QStringLiteral("%1 is not an ordinary file.").arg(path));
    if (info.size() > kMaxFileSize)
        return Status::failure(QStringLiteral("%1 is too large for a lineup file.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Status::failure(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return Status::success();
}

} // namespace

LineupRead readLineupFile(const QString& path) {
    LineupRead result;
    QByteArray bytes;
    result.status = readBytes(path, bytes);
    if (!result.status)
        return result;
    if (bytes.isEmpty()) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            result.status = Status::failure(QStringLiteral("Cannot delete the empty file %1.").arg(path));
        return result;
    }
    const qsizetype n = bytes.size() / LineupRecord::Size;
    result.records.reserve(std::size_t(n));
    for (qsizetype k = 0; k < n; ++k)
        result.records.push_back(
            LineupRecord::decode(QByteArrayView(bytes.constData() + k * LineupRecord::Size, LineupRecord::Size)));
    return result;
}

Status writeLineupFile(const QString& path, const std::vector<LineupRecord>& records) {
    QByteArray old;
    if (Status read = readBytes(path, old); !read)
        return read;
    QByteArray content;
    content.reserve(std::max<qsizetype>(old.size(), qsizetype(records.size()) * LineupRecord::Size));
    for (const LineupRecord& r : records)
        content.append(r.encode());
    if (old.size() > content.size())
        content.append(old.mid(content.size()));
    return writeFileAtomically(path, content);
}

Status deleteLineupFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Status::success();
    QFile file(path);
    if (!file.remove())
        return Status::failure(QStringLiteral("Cannot delete %1: %2").arg(path, file.errorString()));
    return Status::success();
}

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

} // namespace dv
