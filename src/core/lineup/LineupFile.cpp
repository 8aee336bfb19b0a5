/*
 * Reads and writes a game's lineup file as a run of fixed-size records. readLineupBytes checks the
 * path before any read and yields its bytes, or none when nothing stands there. readLineupFile
 * cuts those bytes into records, while saveLineupFile reads the old bytes first so that
 * lineupFileBytes can keep whatever lies past the new records when saveTable writes them.
 */
#include "core/lineup/LineupFile.h"

#include "core/store/AtomicFile.h"
#include "core/store/RegularFile.h"
#include "core/store/TableSave.h"

#include <QFileInfo>

namespace dv {

namespace {

// Far more innings than any game has; a larger file is no lineup file.
constexpr qint64 kMaxFileSize = qint64(LineupRecord::Size) * 1000;

// The bytes of an ordinary file at the path, none when it is missing.
Status readLineupBytes(const QString& path, QByteArray& bytes) {
    const QFileInfo info(path);
    // A dangling symbolic link does not exist yet is a link, so it falls through to the failure
    // below instead of reading as a missing file.
    if (!info.exists() && !info.isSymLink())
        return Status::success();
    if (info.isSymLink() || !info.isFile())
        return Status::failure(QStringLiteral("%1 is not an ordinary file.").arg(path));
    // The size is checked before any read, and readRegularFile gets the same cap.
    if (info.size() > kMaxFileSize)
        return Status::failure(QStringLiteral("%1 is too large for a lineup file.").arg(path));
    FileContent content = readRegularFile(path, kMaxFileSize);
    if (!content.ok())
        return Status::failure(QStringLiteral("Cannot read %1: %2").arg(path, content.reason));
    bytes = std::move(content.bytes);
    return Status::success();
}

// A file's content once records 1 to n are these: whatever stood after them
// stays.
QByteArray lineupFileBytes(const QByteArray& old, const std::vector<LineupRecord>& records) {
    QByteArray content;
    content.reserve(std::max<qsizetype>(old.size(), qsizetype(records.size()) * LineupRecord::Size));
    for (const LineupRecord& r : records)
        content.append(r.encode());
    // With 4 records on disk and 3 being saved, the fourth record's bytes are appended after the
    // three; with more records than the old file held, nothing is appended.
    if (old.size() > content.size())
        content.append(old.mid(content.size()));
    return content;
}

} // namespace

LineupRead readLineupFile(const QString& path) {
    LineupRead result;
    QByteArray bytes;
    result.status = readLineupBytes(path, bytes);
    if (!result.status)
        return result;
    // A missing file and an empty file both give no bytes; only a file that exists is removed, and
    // that removal's status becomes the result.
    if (bytes.isEmpty()) {
        if (QFileInfo::exists(path))
            result.status = removeFile(path);
        return result;
    }
    // Integer division drops a partial tail: a file 2.5 records long yields 2 records.
    const qsizetype n = bytes.size() / LineupRecord::Size;
    result.records.reserve(std::size_t(n));
    for (qsizetype k = 0; k < n; ++k)
        result.records.emplace_back(bytes, k * LineupRecord::Size);
    return result;
}

Status saveLineupFile(const QString& path, std::vector<LineupRecord>& records,
                      const std::function<void(std::vector<LineupRecord>&)>& change) {
    QByteArray old;
    // A failed read ends the save before anything is written; `old` stays alive through saveTable,
    // since the lambda captures it by reference.
    if (Status read = readLineupBytes(path, old); !read)
        return read;
    return saveTable(records, SaveTarget(path), change,
                     [&](const std::vector<LineupRecord>& recs) { return lineupFileBytes(old, recs); });
}

Status deleteLineupFile(const QString& path) {
    return removeFile(path);
}

// A hidden file counts as absent.
bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

} // namespace dv
