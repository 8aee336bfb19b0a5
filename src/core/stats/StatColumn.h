#pragma once

#include <QString>

#include <array>

namespace dv {

// The 18 columns of the statistics grid, by the names of their cell arrays,
// in the order of their value arrays (ColumnValues).
enum class StatCol : int { T1, T2, T3, T4, T5, T6, T18, T7, T8, T9, T10, T11, T12, t13, T14, T15, T16, T17 };

inline constexpr int kStatColumnCount = 18;

inline constexpr std::array<StatCol, kStatColumnCount> kAllStatColumns = {
    StatCol::T1,  StatCol::T2,  StatCol::T3,  StatCol::T4,  StatCol::T5,  StatCol::T6,
    StatCol::T18, StatCol::T7,  StatCol::T8,  StatCol::T9,  StatCol::T10, StatCol::T11,
    StatCol::T12, StatCol::t13, StatCol::T14, StatCol::T15, StatCol::T16, StatCol::T17};

constexpr int index(StatCol c) { return static_cast<int>(c); }

// The two rows of the line score: the team's and the opponent's.
enum class LineRow { Thome, taway };

// Elements of a line-score row: 1 to 9 the innings, 10 X, 11 R, 12 H, 13 E.
inline constexpr int kLineScoreCells = 13;
inline constexpr int kLineScoreRuns = 11;

// The grid arrays have elements 0 to 26: a full roster of 25 players and
// its totals row; element 0 is never shown.
inline constexpr int kGridElements = 27;
inline constexpr int kMaxRosterRows = 25;

// The name of a column as its header shows it in a mode (for messages).
QString columnCaption(StatCol column, bool defensive);
// The cell array's own name ("T1", "t13").
QString columnName(StatCol column);

} // namespace dv

namespace dv {

// Key codes of the arrow keys as the grid's key events pass them.
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

constexpr bool isArrowKey(int key) { return key >= kKeyLeft && key <= kKeyDown; }

} // namespace dv
