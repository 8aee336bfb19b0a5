/*
 * Table checks of the navigation functions. keyDownTarget picks the cell a key press moves to in
 * the stats grid, and focusLandsOn then passes the focus on from a cell that does not keep it;
 * lineKeyDownTarget and lineFocusPassedTo do the same for the line score. An empty optional means
 * the key leaves the focus where it is. The grid tables use five players, so row 6 is the totals
 * row.
 */
#include "core/stats/StatsNavigation.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using C = StatCol;
constexpr int L = kKeyLeft, U = kKeyUp, R = kKeyRight, D = kKeyDown;
constexpr int kPlayers = 5; // totals row 6

// One key press: the start cell, the key code, and the cell expected after focusLandsOn, or none.
struct NavCase {
    C from;
    int row;
    int key;
    std::optional<GridCell> to; // where the focus lands, after passing on
};

// Applies the same two steps the grid would, keyDownTarget and then focusLandsOn only when there
// is a target, and compares presence, column and row; each failure message names the start column
// and the key.
void checkTable(const std::vector<NavCase>& cases, bool defensive) {
    for (const NavCase& c : cases) {
        auto target = keyDownTarget({c.from, c.row}, c.key, defensive, kPlayers);
        if (target)
            target = focusLandsOn(*target, defensive);
        EXPECT_EQ(target.has_value(), c.to.has_value()) << columnName(c.from).toStdString() << " key " << c.key;
        if (target && c.to) {
            EXPECT_EQ(target->column, c.to->column) << columnName(c.from).toStdString() << " key " << c.key;
            EXPECT_EQ(target->row, c.to->row) << columnName(c.from).toStdString() << " key " << c.key;
        }
    }
}

TEST(StatsNavigation, OffensiveGrid) {
    // Offensive mode: Left from T3 ends on T3 because the cell it moves to hands the focus back.
    // Up from row 1 and Down from row 5 go nowhere, and the totals row can only be left upward.
    // Any key in T2 moves to T3, while a letter in T8 does nothing.
    checkTable({{C::T3, 2, L, GridCell{C::T3, 2}}, // to ab, which hands back to so
                {C::T3, 2, R, GridCell{C::T4, 2}},
                {C::T6, 2, R, GridCell{C::T18, 2}},
                {C::T18, 2, R, GridCell{C::T7, 2}},
                {C::T7, 2, L, GridCell{C::T18, 2}},
                {C::T12, 2, R, GridCell{C::T14, 2}},
                {C::T14, 2, L, GridCell{C::T12, 2}},
                {C::T15, 2, R, GridCell{C::T15, 2}}, // slg hands back to rbi
                {C::T2, 2, 'x', GridCell{C::T3, 2}}, // any key in hit goes to so
                {C::T8, 1, U, std::nullopt},
                {C::T8, 2, U, GridCell{C::T8, 1}},
                {C::T8, 4, D, GridCell{C::T8, 5}},
                {C::T8, 5, D, std::nullopt}, // never down into the totals row
                {C::T8, 6, U, GridCell{C::T8, 5}},
                {C::T8, 6, D, std::nullopt},
                {C::T8, 2, 'x', std::nullopt},
                {C::T9, 3, U, GridCell{C::T9, 2}}},
               false);
}

TEST(StatsNavigation, DefensiveGrid) {
    // Defensive mode: Left from T2 and Right from T16 stop at the edges, Right from T4 lands on T7
    // after the cells in between pass the focus on, and a letter key does nothing.
    checkTable({{C::T2, 2, L, std::nullopt},
                {C::T2, 2, R, GridCell{C::T3, 2}},
                {C::T3, 2, L, GridCell{C::T2, 2}},
                {C::T4, 2, R, GridCell{C::T7, 2}}, // chs hands on to ip
                {C::T7, 2, L, GridCell{C::T4, 2}},
                {C::T11, 2, R, GridCell{C::T14, 2}},
                {C::T14, 2, L, GridCell{C::T11, 2}},
                {C::T15, 2, R, GridCell{C::T16, 2}},
                {C::T16, 2, R, std::nullopt},
                {C::T16, 2, L, GridCell{C::T15, 2}},
                {C::T2, 2, 'x', std::nullopt},
                {C::T16, 5, D, std::nullopt},
                {C::T3, 3, D, GridCell{C::T3, 4}}},
               true);
}

// focusLandsOn moves the focus from some cells to another column of the same row and returns a
// cell that keeps the focus unchanged; T5 keeps it in offensive mode, while T6 passes it on in
// defensive mode.
TEST(StatsNavigation, ComputedCellsPassTheFocusOn) {
    EXPECT_EQ(focusLandsOn({C::t13, 3}, false), (GridCell{C::T3, 3}));
    EXPECT_EQ(focusLandsOn({C::T17, 3}, false), (GridCell{C::T15, 3}));
    EXPECT_EQ(focusLandsOn({C::T5, 3}, false), (GridCell{C::T5, 3}));
    EXPECT_EQ(focusLandsOn({C::T6, 3}, true), (GridCell{C::T7, 3}));
    EXPECT_EQ(focusLandsOn({C::T12, 3}, true), (GridCell{C::T11, 3}));
    EXPECT_EQ(focusLandsOn({C::T2, 3}, true), (GridCell{C::T2, 3}));
}

// In the line score, Left from cell 12 skips 11 and reaches 10, Right from 10 reaches 11, and the
// ends stop: cell 1 going left, cell 13 going right, Up from the home row and Down from the away
// row. lineFocusPassedTo sends cell 11 on to 12 and returns none for 10.
TEST(StatsNavigation, LineScore) {
    using LR = LineRow;
    const struct {
        LineCell from;
        int key;
        std::optional<LineCell> to;
    } cases[] = {
        {{LR::Thome, 12}, L, LineCell{LR::Thome, 10}}, {{LR::Thome, 10}, R, LineCell{LR::Thome, 11}},
        {{LR::Thome, 1}, L, std::nullopt},             {{LR::Thome, 13}, R, std::nullopt},
        {{LR::Thome, 5}, D, LineCell{LR::taway, 5}},   {{LR::Thome, 5}, U, std::nullopt},
        {{LR::taway, 13}, U, LineCell{LR::Thome, 13}}, {{LR::taway, 5}, D, std::nullopt},
        {{LR::taway, 5}, '1', std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineKeyDownTarget(c.from, c.key), c.to) << c.from.cell << " key " << c.key;
    EXPECT_EQ(lineFocusPassedTo({LR::taway, 11}), (LineCell{LR::taway, 12}));
    EXPECT_EQ(lineFocusPassedTo({LR::taway, 10}), std::nullopt);
}

} // namespace
} // namespace dv
