#include "core/store/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <unistd.h>

#include <filesystem>

namespace dv {

Status writeFileAtomically(const QString& path, const QByteArray& content) {
    const QFileInfo info(path);
    // Unbuffered, with every write checked and the size read back before the
    // rename: a full disk must never pass for a save.
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return Status::failure(QStringLiteral("Cannot write %1: %2").arg(path, temp.errorString()));
    temp.close();
    QFile file(temp.fileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return Status::failure(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    const qint64 written = content.isEmpty() ? 0 : file.write(content);
    const bool synced = written == content.size() && ::fsync(file.handle()) == 0;
    const QString why = file.errorString();
    file.close();
    if (!synced || QFileInfo(temp.fileName()).size() != content.size())
        return Status::failure(QStringLiteral("Cannot write %1: %2").arg(path, why));
    // A temporary file is private; the saved file keeps the old one's
    // permissions, or the usual ones when it is new.
    file.setPermissions(info.exists() ? info.permissions()
                                      : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (Status moved = replaceFile(temp.fileName(), path); !moved)
        return moved;
    temp.setAutoRemove(false);
    return Status::success();
}

Status replaceFile(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdString()), std::filesystem::path(to.toStdString()),
                            ec);
    if (ec)
        return Status::failure(QStringLiteral("Cannot replace %1: %2")
                                   .arg(to, QString::fromStdString(ec.message())));
    return Status::success();
}

bool ensureFileExists(const QString& path) {
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace dv
