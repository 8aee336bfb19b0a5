/*
 * Holds the player graph's statistics for each mode, as tables keyed by button index k. Each entry
 * gives a title, a record column name, a member pointer to an integer or a single column, the axis
 * and summary rules and an optional Y format. playerStatRow copies the matching entry into a
 * PlayerStatRow, whose value reads one game slot through whichever pointer is set. Two helpers
 * round ratios to thousandths and build the earned run average text, both starting in single
 * precision.
 */
#include "core/graphs/PlayerStatRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace dv {

namespace {

using R = GameStatsRecord;
using Axis = PlayerAxisRule;
using Sum = PlayerSummaryRule;

// These are the shared summary labels; rows that differ spell out their own.
constexpr const char* kTotal = "Total = ";
constexpr const char* kAverage = "Average = ";

// In the tables, at most one of whole and single is set; with neither, value sums the plate
// appearances.
struct RowEntry {
    int k;
    const char* title;
    const char* column;
    R::IntColumn R::*whole;
    R::SingleColumn R::*single;
    Axis axis;
    const char* label;
    Sum summary;
    const char* yFormat = "";
};

// Built once, on the first call. Offensive k has no 13 and defensive k has no 0, 1, 7 or 13, so
// playerStatRow gives nothing there.
const std::vector<RowEntry>& offensiveRows() {
    static const std::vector<RowEntry> rows = {
        {0, "BATTING AVERAGE - ", "BattingAvg", &R::BattingAvg, nullptr, Axis::Largest,
         "Current Batting Average = ", Sum::BattingAverage},
        {1, "AT BATS - ", "AtBats", &R::AtBats, nullptr, Axis::Largest, kTotal, Sum::Total},
        {2, "HITS - ", "Hits", &R::Hits, nullptr, Axis::Largest, kTotal, Sum::Total},
        {3, "STRIKE OUTS - ", "StrikeOuts", &R::StrikeOuts, nullptr, Axis::Largest, kTotal, Sum::Total},
        {4, "OTHER OUTS - ", "OtherOuts", &R::OtherOuts, nullptr, Axis::Largest, kTotal, Sum::Total},
        {5, "SACRIFICES - ", "Sacrifices", &R::Sacrifices, nullptr, Axis::Largest, kTotal, Sum::Total},
        {6, "BASE ON BALLS - ", "Walks", &R::Walks, nullptr, Axis::Largest, kTotal, Sum::Total},
        {7, "BASE OTHER - ", "BaseOther", &R::BaseOther, nullptr, Axis::Largest, kTotal, Sum::Total},
        {8, "SINGLES - ", "Singles", &R::Singles, nullptr, Axis::Largest, kTotal, Sum::Total},
        {9, "DOUBLES - ", "Doubles", &R::Doubles, nullptr, Axis::Largest, kTotal, Sum::Total},
        {10, "TRIPLES - ", "Triples", &R::Triples, nullptr, Axis::Largest, kTotal, Sum::Total},
        {11, "HOME RUNS - ", "HomeRuns", &R::HomeRuns, nullptr, Axis::Largest, kTotal, Sum::Total},
        // The label says team, yet the figure has always been the player's own.
        {12, "STOLEN BASES - ", "StolenBases", &R::StolenBases, nullptr, Axis::Largest,
         "Team Total = ", Sum::Total},
        {14, "RUNS SCORED - ", "Runs", &R::Runs, nullptr, Axis::Largest, kTotal, Sum::Total},
        {15, "RUNS BATTED IN - ", "RunsBattedIn", &R::RunsBattedIn, nullptr, Axis::Largest, kTotal,
         Sum::Total},
        {16, "SLUGGING AVERAGE - ", "Slugging", nullptr, &R::Slugging, Axis::Largest,
         "Current Slugging Average = ", Sum::SluggingAverage},
        {17, "ON BASE AVERAGE - ", "OnBaseAvg", nullptr, &R::OnBaseAvg, Axis::Largest,
         "Current On Base Average = ", Sum::OnBaseAverage},
        {18, "HIT BY PITCH - ", "HitByPitch", &R::HitByPitch, nullptr, Axis::Largest, kTotal, Sum::Total},
        {19, "PLATE APPEARANCES - ", "pa", nullptr, nullptr, Axis::Largest, kTotal, Sum::PlateAppearances},
    };
    return rows;
}

const std::vector<RowEntry>& defensiveRows() {
    static const std::vector<RowEntry> rows = {
        {2, "PUT OUTS - ", "PutOuts", &R::PutOuts, nullptr, Axis::Largest, kTotal, Sum::Total},
        {3, "ASSISTS - ", "Assists", &R::Assists, nullptr, Axis::Largest, kTotal, Sum::Total},
        {4, "ERRORS - ", "Errors", &R::Errors, nullptr, Axis::Largest, kTotal, Sum::Total},
        {5, "CHANCES - ", "Chances", &R::Chances, nullptr, Axis::Largest, kTotal, Sum::Total},
        {6, "FIELDING AVERAGE - ", "FieldingAvg", nullptr, &R::FieldingAvg, Axis::Largest, kAverage,
         Sum::FieldingAverage},
        {8, "INNINGS PITCHED - ", "InningsPitched", nullptr, &R::InningsPitched, Axis::Largest, kTotal,
         Sum::InningsTotal},
        {9, "HITS - ", "PitchHits", &R::PitchHits, nullptr, Axis::Largest, kTotal, Sum::Total},
        {10, "BASE ON BALLS - ", "PitchWalks", &R::PitchWalks, nullptr, Axis::Largest, kTotal, Sum::Total},
        {11, "STRIKE OUTS - ", "PitchStrikeOuts", &R::PitchStrikeOuts, nullptr, Axis::Largest, kTotal,
         Sum::Total},
        {12, "EARNED RUNS - ", "EarnedRuns", &R::EarnedRuns, nullptr, Axis::Largest, kTotal, Sum::Total},
        {14, "EARNED RUN AVERAGE - ", "EarnedRunAvg", nullptr, &R::EarnedRunAvg, Axis::Largest, kAverage,
         Sum::EarnedRunAverage, "#.00"},
        {15, "WINS - ", "Wins", &R::Wins, nullptr, Axis::FixedOne, kTotal, Sum::Total},
        {16, "LOSSES - ", "Losses", &R::Losses, nullptr, Axis::FixedOne, kTotal, Sum::Total},
        {17, "SAVES - ", "Saves", &R::Saves, nullptr, Axis::FixedOne, kTotal, Sum::Total},
    };
    return rows;
}

} // namespace

// slot is used as given, so the caller keeps it within the column.
double PlayerStatRow::value(const GameStatsRecord& record, int slot) const {
    const auto s = std::size_t(slot);
    if (whole)
        return (record.*whole)[s];
    if (single)
        return (record.*single)[s];
    // Plate appearances of the game: the four counts summed wide, so no
    // large entry can wrap the figure.
    return double(int(record.AtBats[s]) + int(record.Sacrifices[s]) + int(record.Walks[s]) +
                  int(record.HitByPitch[s]));
}

std::optional<PlayerStatRow> playerStatRow(int k, bool defensive) {
    // Each k appears once per table, so the first match is the only one.
    for (const RowEntry& entry : defensive ? defensiveRows() : offensiveRows()) {
        if (entry.k != k)
            continue;
        PlayerStatRow row;
        row.k = entry.k;
        row.title = QString::fromLatin1(entry.title);
        row.column = QString::fromLatin1(entry.column);
        row.axis = entry.axis;
        // An empty yFormat, the entry default, keeps the component's own format; only earned run
        // average sets "#.00".
        row.yFormat = QString::fromLatin1(entry.yFormat);
        row.label = QString::fromLatin1(entry.label);
        row.summary = entry.summary;
        row.whole = entry.whole;
        row.single = entry.single;
        return row;
    }
    return std::nullopt;
}

int playerRoundThousandths(float x) {
    // The product is taken in single precision on purpose: it decides which
    // thousandth a ratio such as 1/3 falls on.
    const float scaled = x * 10000.0f;
    if (!std::isfinite(scaled))
        return 0;
    // Floor the value, then drop the tenths digit and round on it. For 1/3 the scaled value is
    // 3333.3335, which floors to 3333 and gives 333 with tenths 3. For 2/3 it floors to 6666, and
    // the 6 rounds it up to 667.
    const double n = std::floor(double(scaled));
    // Past this bound whole / 10 would not fit an int, so the result saturates at the int limits.
    constexpr double kLimit = double(std::numeric_limits<int>::max()) * 10.0 - 10.0;
    if (n >= kLimit)
        return std::numeric_limits<int>::max();
    if (n <= -kLimit)
        return std::numeric_limits<int>::min();
    const long long whole = static_cast<long long>(n);
    const long long tenths = whole % 10;
    // The / and % truncate toward zero, so a negative value rounds from its floored figure:
    // -3333.3 floors to -3334 and gives -333.
    const long long result = whole / 10 + (tenths >= 5 ? 1 : 0);
    return int(result);
}

QString playerEraText(long long earnedRuns, int inningsPerGame, std::optional<float> inningsPitched) {
    long long thousandths = 0;
    // With no innings, or none above 0, the result stays at 0 thousandths and the text ".00".
    if (inningsPitched && *inningsPitched > 0.0f) {
        // Five earned runs over 13.5 innings in 9-inning games gives 45 / 13.5 = 3.333, which is
        // 3333 thousandths, 333 hundredths and "3.33".
        const long long product = earnedRuns * inningsPerGame;
        const float q = float(product) / *inningsPitched;
        const float scaled = q * 1000.0f;
        if (std::isfinite(scaled)) {
            const double cut = std::floor(double(scaled));
            constexpr double kLimit = 1e15;
            // The clamp keeps the cast to long long in range for huge quotients.
            thousandths = static_cast<long long>(std::clamp(cut, -kLimit, kLimit));
        }
    }
    // Two decimals from whole thousandths, a half rounded away from zero,
    // worked in integers so that 3.145 never turns into 3.14.
    const bool negative = thousandths < 0;
    // Adding 5 and dividing by 10 rounds half up on the magnitude: 3145 thousandths give 315
    // hundredths, "3.15".
    const long long hundredths = ((negative ? -thousandths : thousandths) + 5) / 10;
    const long long whole = hundredths / 100;
    const long long cents = hundredths % 100;
    // A minus is kept only when something nonzero is shown, so -4 thousandths prints ".00".
    QString text = negative && hundredths != 0 ? QStringLiteral("-") : QString();
    // A zero whole part is left out, so 500 thousandths print ".50".
    if (whole != 0)
        text += QString::number(whole);
    text += QLatin1Char('.') + QString::number(cents).rightJustified(2, QLatin1Char('0'));
    return text;
}

} // namespace dv
