#pragma once

#include "core/base/Status.h"
#include "core/store/LineupRecord.h"

#include <QString>

#include <functional>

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

// The one save of a game's lineup: the change is made on a copy of the
// records, and records 1 to n of the file are rewritten from the copy while
// whatever stood after them stays, so no save shortens a file. Written
// beside the file and renamed over it: a failed save leaves the old content
// on disk and the records as they were; they take the copy only once it is
// written.
Status saveLineupFile(const QString& path, std::vector<LineupRecord>& records,
                      const std::function<void(std::vector<LineupRecord>&)>& change);

// Deletes the file; a file that is already gone is no failure.
Status deleteLineupFile(const QString& path);

// True when an ordinary, visible file stands at exactly that path.
bool FileExists(const QString& path);

} // namespace dv
