#pragma once

#include "core/graphs/GraphComponent.h"

#include <QString>

namespace dv {

class StatsGrid;

// The title the team graph shows for statistic k in a mode; empty when the
// mode has no such statistic.
QString teamStatTitle(int k, bool defensive);

// Fills the team graph with statistic k (0 to 19) of every grid row, in the
// mode the grid shows, with the team total and average under it, and draws
// it. A k the mode has no statistic for redraws the points already there
// under an empty bottom line. shownStat and the session's StatIndex become k.
void TeamStatSeries(int k, GraphComponent& grfDif, StatsGrid& grid, qint16& shownStat);

} // namespace dv
