#include "core/store/TableSave.h"

#include <QFile>

namespace dv {

Status writeSaveTarget(const SaveTarget& target, const QByteArray& bytes) {
    if (target.via.isEmpty())
        return writeFileAtomically(target.file, bytes);
    Status done = writeFileAtomically(target.via, bytes);
    if (done)
        done = replaceFile(target.via, target.file);
    if (!done)
        (void)removeFile(target.via);
    return done;
}

QByteArray withFirstRecord(const QString& path, const QByteArray& record) {
    QByteArray content = record;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray old = existing.readAll();
        if (old.size() > record.size())
            content.append(old.mid(record.size()));
    }
    return content;
}

} // namespace dv
