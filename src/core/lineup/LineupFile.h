#pragma once

#include "core/base/Status.h"
#include "core/store/LineupRecord.h"

#include <QString>

#include <vector>

namespace dv {

// The lineup file of one game in a team folder: one record per inning.
struct LineupRead {
    Status status = Status::success();
    std::vector<LineupRecord> records;
};

// The whole records of the file in file order; a partial last record is
// ignored. A missing file reads as no lineup; an empty one is deleted, as a
// game whose lineup was never saved has no file.
LineupRead readLineupFile(const QString& path);

// The bytes of an ordinary file at the path, none when it is missing.
Status readLineupBytes(const QString& path, QByteArray& bytes);

// A file's content once records 1 to n are these: whatever stood after them
// stays, so no save shortens a file.
QByteArray lineupFileBytes(const QByteArray& old, const std::vector<LineupRecord>& records);

// Rewrites records 1 to n of the file from the records and keeps the rest.
// Written beside the file and renamed over it: a failed save leaves the old
// content.
Status writeLineupFile(const QString& path, const std::vector<LineupRecord>& records);

// Deletes the file; a file that is already gone is no failure.
Status deleteLineupFile(const QString& path);

// True when an ordinary, visible file stands at exactly that path.
bool FileExists(const QString& path);

} // namespace dv
