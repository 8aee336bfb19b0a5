#pragma once

#include "core/store/GameStatsRecord.h"

#include <QString>

#include <optional>

namespace dv {

// How the top of the value axis is found: the team's largest value of the
// statistic in any game, rounded up to a multiple of 10, or always 1.
enum class PlayerAxisRule { Largest, FixedOne };

// What the line under the player's graph says.
enum class PlayerSummaryRule {
    Total,            // the player's sum of the column
    PlateAppearances, // the sum of the per-game plate appearances
    BattingAverage,   // hits over at bats, nothing when there were no at bats
    SluggingAverage,  // total bases over at bats
    OnBaseAverage,    // times on base over plate appearances less base other
    FieldingAverage,  // put outs and assists over chances
    InningsTotal,     // the sum of innings pitched, fractions kept
    EarnedRunAverage, // earned runs per game of the team's length
};

// One statistic the player graph can draw, by button index and mode.
struct PlayerStatRow {
    int k = 0;
    // Ends in " - "; the player's name and " - All Games" complete it.
    QString title;
    // The record column graphed, by its field name; "pa" for the per-game
    // plate appearances.
    QString column;
    PlayerAxisRule axis = PlayerAxisRule::Largest;
    // The value axis' number format; empty for the component's own.
    QString yFormat;
    // The text the summary starts with.
    QString label;
    PlayerSummaryRule summary = PlayerSummaryRule::Total;
    GameStatsRecord::IntColumn GameStatsRecord::*whole = nullptr;
    GameStatsRecord::SingleColumn GameStatsRecord::*single = nullptr;

    // The row's value of one slot (0-based): whole for an integer column
    // and plate appearances, fractional for a single column.
    double value(const GameStatsRecord& record, int slot) const;
    bool isSingle() const { return single != nullptr; }
};

// The row of button k in a mode; nothing when the mode has no statistic there.
std::optional<PlayerStatRow> playerStatRow(int k, bool defensive);

// The player graph's own rounding of a ratio to whole thousandths, worked in
// single precision: 1/3 gives 333, 2/3 gives 667, 0.05 gives 50.
int playerRoundThousandths(float x);

// The earned run average under the pitcher's graph: er times the innings of
// a game over the innings pitched, cut to thousandths and shown with two
// decimals and no leading zero ("3.00", ".50"); ".00" when nothing was
// pitched.
QString playerEraText(long long earnedRuns, int inningsPerGame, std::optional<float> inningsPitched);

} // namespace dv
