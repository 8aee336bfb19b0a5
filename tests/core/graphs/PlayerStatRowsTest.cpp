/*
 * Checks the player stat rows. For a row index k and a mode, offensive or defensive, playerStatRow
 * gives a title prefix, the column its value comes from, how the y axis is set, the label before
 * the total, and a y format. Further tests cover reading a value at a player's slot of a
 * GameStatsRecord, rounding to thousandths in single precision, and the earned run average text.
 */
#include "core/graphs/PlayerStatRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace dv {
namespace {

// One expected row. The lists below hold these rows in rising k, the order the mode test walks
// them.
struct RowLine {
    int k;
    const char* title;
    const char* column;
    PlayerAxisRule axis;
    const char* label;
};

constexpr auto L = PlayerAxisRule::Largest;
constexpr auto One = PlayerAxisRule::FixedOne;

// Offensive has no row 13. Defensive starts at 2 and has none at 7 or 13, and only wins, losses
// and saves use FixedOne.
const std::vector<RowLine> kOffensive = {
    {0, "BATTING AVERAGE - ", "BattingAvg", L, "Current Batting Average = "},
    {1, "AT BATS - ", "AtBats", L, "Total = "},
    {2, "HITS - ", "Hits", L, "Total = "},
    {3, "STRIKE OUTS - ", "StrikeOuts", L, "Total = "},
    {4, "OTHER OUTS - ", "OtherOuts", L, "Total = "},
    {5, "SACRIFICES - ", "Sacrifices", L, "Total = "},
    {6, "BASE ON BALLS - ", "Walks", L, "Total = "},
    {7, "BASE OTHER - ", "BaseOther", L, "Total = "},
    {8, "SINGLES - ", "Singles", L, "Total = "},
    {9, "DOUBLES - ", "Doubles", L, "Total = "},
    {10, "TRIPLES - ", "Triples", L, "Total = "},
    {11, "HOME RUNS - ", "HomeRuns", L, "Total = "},
    {12, "STOLEN BASES - ", "StolenBases", L, "Team Total = "},
    {14, "RUNS SCORED - ", "Runs", L, "Total = "},
    {15, "RUNS BATTED IN - ", "RunsBattedIn", L, "Total = "},
    {16, "SLUGGING AVERAGE - ", "Slugging", L, "Current Slugging Average = "},
    {17, "ON BASE AVERAGE - ", "OnBaseAvg", L, "Current On Base Average = "},
    {18, "HIT BY PITCH - ", "HitByPitch", L, "Total = "},
    {19, "PLATE APPEARANCES - ", "pa", L, "Total = "},
};

const std::vector<RowLine> kDefensive = {
    {2, "PUT OUTS - ", "PutOuts", L, "Total = "},
    {3, "ASSISTS - ", "Assists", L, "Total = "},
    {4, "ERRORS - ", "Errors", L, "Total = "},
    {5, "CHANCES - ", "Chances", L, "Total = "},
    {6, "FIELDING AVERAGE - ", "FieldingAvg", L, "Average = "},
    {8, "INNINGS PITCHED - ", "InningsPitched", L, "Total = "},
    {9, "HITS - ", "PitchHits", L, "Total = "},
    {10, "BASE ON BALLS - ", "PitchWalks", L, "Total = "},
    {11, "STRIKE OUTS - ", "PitchStrikeOuts", L, "Total = "},
    {12, "EARNED RUNS - ", "EarnedRuns", L, "Total = "},
    {14, "EARNED RUN AVERAGE - ", "EarnedRunAvg", L, "Average = "},
    {15, "WINS - ", "Wins", One, "Total = "},
    {16, "LOSSES - ", "Losses", One, "Total = "},
    {17, "SAVES - ", "Saves", One, "Total = "},
};

TEST(PlayerStatRows, EachModeHasItsRowsAndNoOthers) {
    for (const bool defensive : {false, true}) {
        const std::vector<RowLine>& expected = defensive ? kDefensive : kOffensive;
        std::size_t next = 0;
        // k runs one past each end, so -1 and 20 must give no row. next moves on only at a match,
        // and the final check proves every expected row was met.
        for (int k = -1; k <= 20; ++k) {
            const std::optional<PlayerStatRow> row = playerStatRow(k, defensive);
            if (next < expected.size() && expected[next].k == k) {
                const RowLine& e = expected[next++];
                ASSERT_TRUE(row) << k;
                EXPECT_EQ(row->title, e.title);
                EXPECT_EQ(row->column, e.column);
                EXPECT_EQ(row->axis, e.axis) << k;
                EXPECT_EQ(row->label, e.label);
                // Only defensive row 14, the earned run average, has a y format.
                EXPECT_EQ(row->yFormat, k == 14 && defensive ? "#.00" : "") << k;
            } else {
                EXPECT_FALSE(row) << k << (defensive ? " defensive" : " offensive");
            }
        }
        EXPECT_EQ(next, expected.size());
    }
}

TEST(PlayerStatRows, ValuesComeFromTheNamedColumnAtTheSlot) {
    GameStatsRecord r;
    r.PitchHits[4] = 6;
    r.Hits[4] = 2;
    r.InningsPitched[4] = 2.5f;
    r.AtBats[4] = 30000, r.Sacrifices[4] = 2000, r.Walks[4] = 700, r.HitByPitch[4] = 100;
    EXPECT_EQ(playerStatRow(9, true)->value(r, 4), 6);
    EXPECT_EQ(playerStatRow(9, false)->value(r, 4), 0); // doubles, not the pitcher's hits
    EXPECT_EQ(playerStatRow(2, false)->value(r, 4), 2);
    EXPECT_EQ(playerStatRow(8, true)->value(r, 4), 2.5);
    // 30000 + 2000 + 700 + 100 = 32800, above 32767, the largest 16-bit signed value, so a 16-bit
    // sum could not hold it.
    EXPECT_EQ(playerStatRow(19, false)->value(r, 4), 32800) << "plate appearances must not wrap";
}

TEST(PlayerStatRows, RoundThousandthsInSinglePrecision) {
    const std::vector<std::pair<float, int>> cases = {{1.0f / 3.0f, 333}, {2.0f / 3.0f, 667}, {0.05f, 50},
                                                      {1.0f, 1000},       {0.25f, 250},       {0.0f, 0},
                                                      {0.9995f, 1000}};
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(playerRoundThousandths(x), expected) << x;
}

TEST(PlayerStatRows, EarnedRunAverageText) {
    struct Case {
        long long er;
        int innings;
        std::optional<float> ip;
        const char* text;
    };
    // The text is er * innings / ip with two decimals and no leading zero: 3 * 7 / 7 = 3.00, 1 * 7
    // / 14 = .50, and 2 * 7 / 3 = 4.666…, shown as 4.67. Zero or missing innings pitched gives
    // .00. 40000 earned runs in 9-inning games over one inning pitched give 360000.00.
    const std::vector<Case> cases = {
        {3, 7, 7.0f, "3.00"},          {1, 7, 14.0f, ".50"}, {7, 7, 2.0f, "24.50"}, {5, 9, 0.0f, ".00"},
        {5, 9, std::nullopt, ".00"},   {0, 9, 3.0f, ".00"},  {1, 9, 3.0f, "3.00"},  {2, 7, 3.0f, "4.67"},
        {1, 1, 8.0f, ".13"}, // .125 cut to thousandths, then a half rounds up
        {40000, 9, 1.0f, "360000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerEraText(c.er, c.innings, c.ip), c.text) << c.er << " " << c.innings;
}

} // namespace
} // namespace dv
