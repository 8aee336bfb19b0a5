#include "core/stats/StatsNavigation.h"

namespace dv {

namespace {

using C = StatCol;

struct Neighbours {
    std::optional<C> left;
    std::optional<C> right;
};

// The left and right neighbours of each column in the offensive grid:
// so, oo, sac, bb, hp, bo, 1b, 2b, 3b, hr, sb, runs, rbi, stopping at both ends.
Neighbours offensiveNeighbours(C c) {
    switch (c) {
    case C::T3: return {C::T1, C::T4};
    case C::T4: return {C::T3, C::T5};
    case C::T5: return {C::T4, C::T6};
    case C::T6: return {C::T5, C::T18};
    case C::T18: return {C::T6, C::T7};
    case C::T7: return {C::T18, C::T8};
    case C::T8: return {C::T7, C::T9};
    case C::T9: return {C::T8, C::T10};
    case C::T10: return {C::T9, C::T11};
    case C::T11: return {C::T10, C::T12};
    case C::T12: return {C::T11, C::T14};
    case C::T14: return {C::T12, C::T15};
    case C::T15: return {C::T14, C::T16};
    default: return {};
    }
}

// The defensive grid: po, asi, err, ip, hits, bb, so, er, W, L, S.
Neighbours defensiveNeighbours(C c) {
    switch (c) {
    case C::T2: return {std::nullopt, C::T3};
    case C::T3: return {C::T2, C::T4};
    case C::T4: return {C::T3, C::T5};
    case C::T7: return {C::T4, C::T8};
    case C::T8: return {C::T7, C::T9};
    case C::T9: return {C::T8, C::T10};
    case C::T10: return {C::T9, C::T11};
    case C::T11: return {C::T10, C::T14};
    case C::T14: return {C::T11, C::T15};
    case C::T15: return {C::T14, C::T16};
    case C::T16: return {C::T15, std::nullopt};
    default: return {};
    }
}

bool hiddenInMode(C c, bool defensive) {
    return defensive && (c == C::T1 || c == C::t13 || c == C::T17 || c == C::T18);
}

// The arrays that handle key-down events at all.
bool handlesKeyDown(C c) { return c != C::t13 && c != C::T17; }

} // namespace

std::optional<StatCol> focusPassedTo(StatCol column, bool defensive) {
    if (!defensive) {
        switch (column) {
        case C::T1:
        case C::T2: return C::T3;
        case C::t13: return C::T1;
        case C::T16:
        case C::T17: return C::T15;
        default: return std::nullopt;
        }
    }
    switch (column) {
    case C::T5:
    case C::T6: return C::T7;
    case C::T12: return C::T11;
    default: return std::nullopt;
    }
}

GridCell focusLandsOn(GridCell cell, bool defensive) {
    // The passing chains are at most two long; the bound only guards the loop.
    for (int step = 0; step < kStatColumnCount; ++step) {
        const auto next = focusPassedTo(cell.column, defensive);
        if (!next)
            break;
        cell.column = *next;
    }
    return cell;
}

bool canTakeFocus(GridCell cell, bool defensive, int playerCount) {
    return cell.row >= 1 && cell.row <= playerCount + 1 && !hiddenInMode(cell.column, defensive);
}

std::optional<GridCell> keyDownTarget(GridCell from, int key, bool defensive, int playerCount) {
    if (!handlesKeyDown(from.column) || hiddenInMode(from.column, defensive))
        return std::nullopt;
    std::optional<GridCell> to;
    if (!defensive && from.column == C::T2) {
        // Any key in the computed hit cell sends the cursor on to so.
        to = GridCell{C::T3, from.row};
    } else if (key == kKeyUp) {
        to = GridCell{from.column, from.row - 1};
    } else if (key == kKeyDown) {
        // The totals row cannot be reached with Down.
        if (from.row + 1 <= playerCount)
            to = GridCell{from.column, from.row + 1};
    } else if (key == kKeyLeft || key == kKeyRight) {
        const Neighbours n = defensive ? defensiveNeighbours(from.column) : offensiveNeighbours(from.column);
        const auto column = key == kKeyLeft ? n.left : n.right;
        if (column)
            to = GridCell{*column, from.row};
    }
    if (!to || !canTakeFocus(*to, defensive, playerCount))
        return std::nullopt;
    return to;
}

std::optional<LineCell> lineFocusPassedTo(LineCell cell) {
    if (cell.cell == kLineScoreRuns)
        return LineCell{cell.line, kLineScoreRuns + 1};
    return std::nullopt;
}

std::optional<LineCell> lineKeyDownTarget(LineCell from, int key) {
    std::optional<LineCell> to;
    switch (key) {
    case kKeyLeft:
        // R cannot be typed into: Left from H goes straight to X.
        to = LineCell{from.line, from.cell == kLineScoreRuns + 1 ? 10 : from.cell - 1};
        break;
    case kKeyRight: to = LineCell{from.line, from.cell + 1}; break;
    case kKeyUp:
        if (from.line == LineRow::taway)
            to = LineCell{LineRow::Thome, from.cell};
        break;
    case kKeyDown:
        if (from.line == LineRow::Thome)
            to = LineCell{LineRow::taway, from.cell};
        break;
    default: break;
    }
    if (!to || to->cell < 1 || to->cell > kLineScoreCells)
        return std::nullopt;
    return to;
}

} // namespace dv
