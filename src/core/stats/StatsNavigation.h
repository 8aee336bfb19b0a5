#pragma once

#include "core/stats/StatColumn.h"

#include <optional>

namespace dv {

// Where the cursor goes in the statistics grid and the line score. Pure
// functions of mode, place and key; the window moves the focus.

struct GridCell {
    StatCol column;
    int row;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

struct LineCell {
    LineRow line;
    int cell;
    friend bool operator==(const LineCell&, const LineCell&) = default;
};

// A computed cell that gets the focus passes it on at once to another
// column of the same row; nothing when the cell keeps the focus.
std::optional<StatCol> focusPassedTo(StatCol column, bool defensive);

// The cell that finally holds the focus when the given one gets it,
// following every passing on (t13 passes to T1, which passes to T3).
GridCell focusLandsOn(GridCell cell, bool defensive);

// Whether the cell can take the focus at all: shown in the mode, a player
// row or the totals row.
bool canTakeFocus(GridCell cell, bool defensive, int playerCount);

// The cell a key pressed in a grid cell moves the focus to, before any
// passing on; nothing when the key is ordinary typing or the move leads to
// a cell that cannot take the focus.
std::optional<GridCell> keyDownTarget(GridCell from, int key, bool defensive, int playerCount);

// Focus passing in the line score: R passes to H of its row.
std::optional<LineCell> lineFocusPassedTo(LineCell cell);

// The arrow keys in the line score.
std::optional<LineCell> lineKeyDownTarget(LineCell from, int key);

} // namespace dv
