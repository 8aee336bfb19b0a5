#include "core/store/TableSave.h"

#include "core/store/RegularFile.h"

namespace dv {

Status writeSaveTarget(const SaveTarget& target, const QByteArray& bytes) {
    if (target.via.isEmpty())
        return writeFileAtomically(target.file, bytes);
    // A failure names the file the save is for, never the one on its way,
    // and the file renamed over the original takes the original's bits.
    Status done = writeFileAtomically(target.via, bytes, target.file);
    if (done)
        done = replaceFile(target.via, target.file);
    if (!done)
        (void)removeFile(target.via);
    return done;
}

QByteArray withFirstRecord(const QString& path, const QByteArray& record) {
    QByteArray content = record;
    const FileContent old = readRegularFile(path, kMaxRecords * record.size());
    if (old.bytes.size() > record.size())
        content.append(old.bytes.mid(record.size()));
    return content;
}

} // namespace dv
