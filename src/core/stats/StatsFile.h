#pragma once

#include "core/base/Status.h"
#include "core/store/GameStatsRecord.h"

namespace dv {

class StatsGrid;
struct TeamStore;

// The saves of the statistics grid into the statistics table and stats.dax. Each
// changes the table only after the whole file has been rewritten from the
// changed table; a failed write, or a value that its record field cannot
// hold, leaves file, table and grid state as they were and says which game
// and which cell.

// True when a totals cell or a line-score cell holds a value above 0.
bool StatsGridHasData(const StatsGrid& grid);

// True when, for a roster player, the record holds a value above 0 in a
// column of the mode not shown (the values the next save keeps for them).
bool OtherModeHasData(const StatsGrid& grid, const GameStatsRecord& record);

// The shown mode's cells and the notes into the record; slot j becomes the
// player of row j, and the other mode's values move with their player.
// On failure the record is untouched.
Status WriteGridToRecord(const StatsGrid& grid, GameStatsRecord& record);

// The first save of the game shown (Command1): appends a record when the grid
// holds anything; then Command4 is the Save button and nothing is pending.
// The window reloads the game afterwards.
Status AppendStatsRecord(StatsGrid& grid, TeamStore& team);

// What a first save that stored nothing, the grid being empty, tells the
// user; notes alone never keep a record, so notes typed are named.
QString emptyGridNotSavedText(const StatsGrid& grid);

// The save of a game that has a record (Command4): rewrites the record, or
// removes it when neither the grid nor the other mode holds anything.
Status UpdateStatsRecord(StatsGrid& grid, TeamStore& team);

// Removes record `index` (0-based): the last record takes its place, the rest
// are written to stats0.dax, which is renamed over stats.dax.
Status DeleteStatsRecord(StatsGrid& grid, TeamStore& team, int index);

} // namespace dv
