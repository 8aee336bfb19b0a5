/*
 * Fills the team graph with one statistic across the Stats Manager grid's player rows. Two static
 * tables, one per mode, map each button index k to a title, the grid columns summed for a point,
 * the kind of bottom line and what the team total is divided by. findStatistic picks the entry,
 * and bottomText builds the line from the grid's totals row. Pitcher and fielder counts are taken
 * from the grid before drawing and serve as divisors for defensive statistics.
 */
#include "core/graphs/TeamStatSeries.h"

#include "core/stats/CellValue.h"
#include "core/stats/StatTexts.h"
#include "core/stats/StatsGrid.h"

#include <optional>
#include <vector>

namespace dv {

namespace {

enum class Bottom { Count, Average, RunAverage, Appearances };
enum class Divisor { None, Players, Pitchers, Fielders };

// k is the button index the tables are searched by; an index missing from a table has no statistic
// in that mode.
struct Statistic {
    int k;
    const char* title;
    std::vector<StatCol> columns; // summed when more than one
    Bottom bottom;
    Divisor divisor;
};

const std::vector<Statistic>& offensiveTable() {
    // Plate appearances sum at bats, sacrifices, walks and hit by pitch, so a row with 3 + 1 + 1 +
    // 0 gives 5.
    static const std::vector<Statistic> table = {
        {0, "BATTING AVERAGE", {StatCol::t13}, Bottom::Average, Divisor::None},
        {1, "AT BATS", {StatCol::T1}, Bottom::Count, Divisor::Players},
        {2, "HITS", {StatCol::T2}, Bottom::Count, Divisor::Players},
        {3, "STRIKE OUTS", {StatCol::T3}, Bottom::Count, Divisor::Players},
        {4, "OTHER OUTS", {StatCol::T4}, Bottom::Count, Divisor::Players},
        {5, "SACRIFICES", {StatCol::T5}, Bottom::Count, Divisor::Players},
        {6, "BASE ON BALLS", {StatCol::T6}, Bottom::Count, Divisor::Players},
        {7, "BASE OTHER", {StatCol::T7}, Bottom::Count, Divisor::Players},
        {8, "SINGLES", {StatCol::T8}, Bottom::Count, Divisor::Players},
        {9, "DOUBLES", {StatCol::T9}, Bottom::Count, Divisor::Players},
        {10, "TRIPLES", {StatCol::T10}, Bottom::Count, Divisor::Players},
        {11, "HOME RUNS", {StatCol::T11}, Bottom::Count, Divisor::Players},
        {12, "STOLEN BASES", {StatCol::T12}, Bottom::Count, Divisor::Players},
        {14, "RUNS SCORED", {StatCol::T14}, Bottom::Count, Divisor::Players},
        {15, "RUNS BATTED IN", {StatCol::T15}, Bottom::Count, Divisor::Players},
        {16, "SLUGGING AVERAGE", {StatCol::T16}, Bottom::Average, Divisor::None},
        {17, "ON BASE AVERAGE", {StatCol::T17}, Bottom::Average, Divisor::None},
        {18, " HIT BY PITCH", {StatCol::T18}, Bottom::Count, Divisor::Players},
        {19,
         " PLATE APPEARANCES",
         {StatCol::T1, StatCol::T5, StatCol::T6, StatCol::T18},
         Bottom::Appearances,
         Divisor::Players},
    };
    return table;
}

const std::vector<Statistic>& defensiveTable() {
    static const std::vector<Statistic> table = {
        {2, "PUT OUTS", {StatCol::T2}, Bottom::Count, Divisor::Players},
        {3, "ASSISTS", {StatCol::T3}, Bottom::Count, Divisor::Players},
        {4, "ERRORS", {StatCol::T4}, Bottom::Count, Divisor::Fielders},
        {5, "CHANCES", {StatCol::T5}, Bottom::Count, Divisor::Players},
        {6, "FIELDING AVERAGE", {StatCol::T6}, Bottom::Average, Divisor::None},
        {8, "INNINGS PITCHED", {StatCol::T7}, Bottom::Count, Divisor::Pitchers},
        {9, "HITS", {StatCol::T8}, Bottom::Count, Divisor::Pitchers},
        {10, "BASE ON BALLS", {StatCol::T9}, Bottom::Count, Divisor::Pitchers},
        {11, "STRIKE OUTS", {StatCol::T10}, Bottom::Count, Divisor::Pitchers},
        {12, "EARNED RUNS", {StatCol::T11}, Bottom::Count, Divisor::Pitchers},
        {14, "EARNED RUN AVERAGE", {StatCol::T12}, Bottom::RunAverage, Divisor::None},
        {15, "WINS", {StatCol::T14}, Bottom::Count, Divisor::Pitchers},
        {16, "LOSSES", {StatCol::T15}, Bottom::Count, Divisor::Pitchers},
        {17, "SAVES", {StatCol::T16}, Bottom::Count, Divisor::Pitchers},
    };
    return table;
}

// Linear search by k; returns nullptr when the mode's table lacks it.
const Statistic* findStatistic(int k, bool defensive) {
    for (const Statistic& s : defensive ? defensiveTable() : offensiveTable()) {
        if (s.k == k)
            return &s;
    }
    return nullptr;
}

double sumOfCells(const StatsGrid& grid, const Statistic& s, int row) {
    double sum = 0;
    for (const StatCol column : s.columns)
        sum += CellValue(grid.text(column, row));
    return sum;
}

// Counts player rows 1 to PlayerCount whose cell is positive; the totals row is not counted.
int rowsAboveZero(const StatsGrid& grid, StatCol column) {
    int n = 0;
    for (int row = 1; row <= grid.PlayerCount(); ++row) {
        if (CellValue(grid.text(column, row)) > 0)
            ++n;
    }
    return n;
}

const QString kFiveBlanks = QStringLiteral("     ");

// Nothing when the average cannot be worked out: the line stays empty.
std::optional<QString> bottomText(const StatsGrid& grid, const Statistic& s, int divisor) {
    // Every bottom line comes from the totals row; only Count and Appearances divide it.
    const int totals = grid.TotalsRow();
    const double t = sumOfCells(grid, s, totals);
    switch (s.bottom) {
    // For averages the totals row already holds the team figure, so it is shown as is and the
    // divisor is not used.
    case Bottom::Average:
        return QStringLiteral("Team Average = ") + plainDouble(t);
    case Bottom::RunAverage:
        return QStringLiteral("Team Average = ") + formatTwoDecimals(t);
    case Bottom::Count:
        // A zero divisor, such as no pitcher rows for a pitching count, leaves the line empty
        // instead of dividing.
        if (divisor == 0)
            return std::nullopt;
        // For example, 45 hits over 15 players gives a total of 45 and an average of 3 formatted
        // to three decimals.
        return QStringLiteral("Team Total = ") + plainDouble(t) + kFiveBlanks +
               QStringLiteral("Team Average = ") + formatThreeDecimals(t / divisor);
    case Bottom::Appearances: {
        if (divisor == 0)
            return std::nullopt;
        // The total is rounded half to even before the float division, matching the rounded
        // points.
        const float average = float(roundHalfEven(t)) / float(divisor);
        return QStringLiteral("Team Total = ") + plainDouble(t) + kFiveBlanks +
               QStringLiteral("Team Average = ") + formatThreeDecimals(average);
    }
    }
    return std::nullopt;
}

} // namespace

QString teamStatTitle(int k, bool defensive) {
    const Statistic* s = findStatistic(k, defensive);
    return s ? QString::fromLatin1(s->title) : QString();
}

void TeamStatSeries(int k, GraphComponent& grfDif, StatsGrid& grid, qint16& shownStat) {
    // Both are set before the lookup, so they take k even when the mode has no statistic for it.
    shownStat = qint16(k);
    grid.session().StatIndex = qint16(k);
    grfDif.setGraphRefillFlag(1);
    grfDif.setGraphRefillMark(0);
    grfDif.setGraphYFormat(QString());
    grfDif.setGraphBottomText(QString());

    const bool defensive = grid.defensive();
    int pitchers = 0;
    int fielders = 0;
    // Pitchers are rows with positive innings pitched (T7) and fielders rows with positive chances
    // (T5); only defensive statistics divide by them.
    if (defensive) {
        pitchers = rowsAboveZero(grid, StatCol::T7);
        fielders = rowsAboveZero(grid, StatCol::T5);
    }
    const Statistic* s = findStatistic(k, defensive);
    if (s) {
        const bool runAverage = s->bottom == Bottom::RunAverage;
        if (runAverage)
            grfDif.setGraphYFormat(QStringLiteral("#.00"));
        const QString title = QString::fromLatin1(s->title);
        for (int row = 1; row <= grid.PlayerCount(); ++row) {
            grfDif.setGraphTitle(title);
            grfDif.setGraphCurrentPoint(row);
            // An earned run average point is sent as text with two decimals, and an empty cell as
            // empty text rather than 0.
            if (runAverage) {
                const QString& cell = grid.text(s->columns.front(), row);
                grfDif.setGraphPointValue(cell.isEmpty() ? QString() : formatTwoDecimals(CellValue(cell)));
            } else if (s->bottom == Bottom::Appearances) {
                grfDif.setGraphPointValue(roundHalfEven(sumOfCells(grid, *s, row)));
            } else {
                grfDif.setGraphPointValue(sumOfCells(grid, *s, row));
            }
        }
        // None gets 1 only to pass the zero test; the average branches ignore it.
        int divisor = 0;
        switch (s->divisor) {
        case Divisor::None:
            divisor = 1;
            break;
        case Divisor::Players:
            divisor = grid.PlayerCount();
            break;
        case Divisor::Pitchers:
            divisor = pitchers;
            break;
        case Divisor::Fielders:
            divisor = fielders;
            break;
        }
        if (const std::optional<QString> text = bottomText(grid, *s, divisor))
            grfDif.setGraphBottomText(*text);
    }
    (void)grfDif.setGraphAction(kGraphActionDraw);
}

} // namespace dv
