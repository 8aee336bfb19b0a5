#include "core/store/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>

namespace dv {

Status writeFileAtomically(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(content) != content.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return Status::failure(QStringLiteral("Cannot write %1: %2").arg(path, why));
    }
    // commit() reports success even when flushing its buffer failed (a full
    // disk), which would put a cut file in place of the old one.
    if (!file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return Status::failure(QStringLiteral("Cannot write %1: %2").arg(path, why));
    }
    if (!file.commit())
        return Status::failure(QStringLiteral("Cannot save %1: %2").arg(path, file.errorString()));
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
