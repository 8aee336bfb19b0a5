#pragma once

#include "core/common/PrintFrame.h"
#include "core/platform/PageSurface.h"
#include "core/platform/Platform.h"
#include "core/stats/StatColumn.h"
#include "core/reports/StatsPrintHeading.h"

#include <QString>

#include <vector>

namespace dv {

class StatsGrid;

// One printed column of the sheet: its head, where the head and the values
// stand, and the grid column it prints.
struct SheetColumn {
    const char* head;
    double headX;
    double valueX;
    StatCol cell;
};

// The columns of the batting or the fielding sheet, left to right.
const std::vector<SheetColumn>& statsSheetColumns(bool defensive);

// A Bavg cell as the sheet prints it: at least three digits (5 gives 005),
// an empty cell nothing, a text that is no number as it stands.
QString sheetBattingAverage(const QString& cell);

// The statistics sheet of what the Stats Manager shows (one game or the Game
// Filter totals, in the grid's mode) inside the print frame.
PrintJob::Result PrintStatsSheet(Platform& platform, const Asker& asker, const StatsGrid& grid,
                                 const StatsPrintHeading& heading);

// The title, the scorecard of a batting sheet, the rows between the heads and
// the game notes, below the page header. Lines past the bottom of the page
// go on at the top of the next one.
void printStatsSheetBody(PageSurface& page, const StatsGrid& grid, const StatsPrintHeading& heading);

} // namespace dv
