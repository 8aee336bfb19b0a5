#pragma once

#include "core/common/PrintFrame.h"
#include "core/platform/PageSurface.h"
#include "core/platform/Platform.h"
#include "core/reports/StatsPrintHeading.h"
#include "core/store/PlayerRecord.h"

#include <vector>

namespace dv {

class StatsGrid;

// The column width of the worksheet of a mode, in twips.
int worksheetColumnWidth(bool defensive);

// A blank scoring worksheet of the game the Stats Manager shows, in its mode,
// for the roster, inside the print frame. One page, whatever the roster.
PrintJob::Result PrintBlankWorksheet(Platform& platform, const Asker& asker, const StatsGrid& grid,
                                     const StatsPrintHeading& heading,
                                     const std::vector<PlayerRecord>& players);

// The title, scorecard, heads and roster lines, then the ruling, below the
// page header.
void printBlankWorksheetBody(PageSurface& page, const StatsGrid& grid, const StatsPrintHeading& heading,
                             const std::vector<PlayerRecord>& players);

} // namespace dv
