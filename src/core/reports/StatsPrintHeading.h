#pragma once

#include "core/platform/PageSurface.h"

#include <QString>

namespace dv {

class StatsGrid;

// What the statistics printouts read of the Stats Manager beside its grid:
// the game list and the Game Filter's description.
struct StatsPrintHeading {
    bool gameFilter = false;   // the list shows the "Game Filter" item
    QString gameText;          // the game list's text
    QString filterDescription; // Label7
};

// "Batting Stats for  " or "Fielding Stats for  ", then the game, two blanks,
// the date and " at " with the time when there is one. For the Game Filter
// the prefix alone, or followed by the trimmed description when asked.
QString statsPrintTitle(const StatsGrid& grid, const StatsPrintHeading& heading, bool withFilterDescription);

// One print statement at x; the line is kept unless told otherwise.
void printAt(PageSurface& page, double x, const QString& text,
             PageSurface::LineEnd end = PageSurface::LineEnd::Keep);

// The head of scorecard column 1 to 13: the innings as a print statement
// writes a number (a blank for the sign, the digit, a blank), then X, R, H, E.
QString scorecardHead(int column);

} // namespace dv
