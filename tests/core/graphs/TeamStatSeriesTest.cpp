/*
 * Tests TeamStatSeries, which plots one statistic from a team grid as one point per player row,
 * with a bottom line built from the totals row. A RecordingGraph logs each property set as "Name =
 * value". TestGrid builds the grid and fill writes cells into it with GridLoading raised. A table
 * of cases covers each mode and several statistics. Each call writes the statistic number into
 * both the shown argument and the session.
 */
#include "core/graphs/TeamStatSeries.h"

#include "../stats/StatsTestGrid.h"
#include "support/RecordingGraph.h"

#include <gtest/gtest.h>

#include <map>

namespace dv {
namespace {

using test::RecordingGraph;
using test::TestGrid;
using C = StatCol;

// Cells of a two-player grid: row 1, row 2 and the totals row 3.
using Cells = std::map<std::pair<C, int>, QString>;

// Cells can go in any row, including totals row 3; GridLoading is 1 only while they are written.
void fill(TestGrid& g, const Cells& cells) {
    g.session.GridLoading = 1;
    for (const auto& [at, text] : cells)
        g->setText(at.first, at.second, text);
    g.session.GridLoading = 0;
}

// Unlike the player series, the refill settings come first, and no count, axis or date labels are
// sent. The bottom line shows the totals row's 7 and 7 / 2 rows = 3.500, to three decimals.
TEST(TeamStatSeries, SendsTheRolesInTheirOrder) {
    TestGrid g(2);
    fill(g, {{{C::T2, 1}, "3"}, {{C::T2, 2}, "4"}, {{C::T2, 3}, "7"}});
    RecordingGraph graph;
    qint16 shown = 0;
    TeamStatSeries(2, graph, *g, shown);
    EXPECT_EQ(graph.log, QStringList({"GraphRefillFlag = 1", "GraphRefillMark = 0", "GraphYFormat = \"\"",
                                      "GraphBottomText = \"\"", "GraphTitle = \"HITS\"",
                                      "GraphCurrentPoint = 1", "GraphPointValue = 3", "GraphTitle = \"HITS\"",
                                      "GraphCurrentPoint = 2", "GraphPointValue = 4",
                                      "GraphBottomText = \"Team Total = 7     Team Average = 3.500\"",
                                      "GraphAction = 3"}));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(g.session.StatIndex, 2);
}

struct SeriesCase {
    const char* name;
    qint16 mode;
    int k;
    Cells cells;
    QStringList values;  // the GraphPointValue lines' values
    QStringList bottoms; // every GraphBottomText sent
    QString title;       // the title sent with each point; "" when none
    // Holds the last GraphYFormat expected, quoted as sent; only the earned run average case below
    // sets "#.00".
    QString yFormat = "\"\"";
};

class TeamStatSeriesTable : public testing::TestWithParam<SeriesCase> {};

TEST_P(TeamStatSeriesTable, FillsValuesTitleAndBottomLine) {
    const SeriesCase& c = GetParam();
    TestGrid g(2, c.mode);
    fill(g, c.cells);
    RecordingGraph graph;
    // Starting at -1 shows that the number is written back even when it names no statistic.
    qint16 shown = -1;
    TeamStatSeries(c.k, graph, *g, shown);

    QStringList values;
    for (const QString& line : graph.only({"GraphPointValue"}))
        values << line.section(" = ", 1);
    EXPECT_EQ(values, c.values);
    QStringList bottoms;
    for (const QString& line : graph.only({"GraphBottomText"}))
        bottoms << line.section(" = ", 1);
    EXPECT_EQ(bottoms, c.bottoms);
    const QStringList titles = graph.only({"GraphTitle"});
    // A statistic with a title sends that title once before each of the two points.
    if (c.title.isEmpty()) {
        EXPECT_TRUE(titles.isEmpty());
    } else {
        EXPECT_EQ(titles,
                  QStringList({"GraphTitle = \"" + c.title + "\"", "GraphTitle = \"" + c.title + "\""}));
    }
    EXPECT_EQ(graph.only({"GraphYFormat"}).last(), "GraphYFormat = " + c.yFormat);
    EXPECT_EQ(graph.log.last(), "GraphAction = 3");
    EXPECT_EQ(shown, c.k);
}

const QString kEmpty = "\"\"";

// Plate appearances add T1, T5, T6 and T18, so row 2's 1.5 + 1 = 2.5 is sent as 2 (half to even),
// while the totals row's 8.5 is shown as is. Batting and fielding averages show the totals cell
// with no Team Total. The earned run average goes as quoted two-decimal text, and an empty cell as
// empty text. Pitching averages divide by rows with innings (5 / 1), and errors by rows with
// chances (1 / 2). With no innings or no chances, no bottom line follows the empty one.
INSTANTIATE_TEST_SUITE_P(
    ModesAndStatistics, TeamStatSeriesTable,
    testing::Values(SeriesCase{"BattingAverageTotalsShownAsIs",
                               Offensive,
                               0,
                               {{{C::t13, 1}, "333"}, {{C::t13, 3}, "287"}},
                               {"333", "0"},
                               {kEmpty, "\"Team Average = 287\""},
                               "BATTING AVERAGE"},
                    SeriesCase{"PlateAppearancesSumFourColumnsRoundedHalfEven",
                               Offensive,
                               19,
                               {{{C::T1, 1}, "3"},
                                {{C::T5, 1}, "1"},
                                {{C::T6, 1}, "1"},
                                {{C::T1, 2}, "1.5"},
                                {{C::T6, 2}, "1"},
                                {{C::T1, 3}, "4.5"},
                                {{C::T5, 3}, "1"},
                                {{C::T6, 3}, "2"},
                                {{C::T18, 3}, "1"}},
                               {"5", "2"},
                               {kEmpty, "\"Team Total = 8.5     Team Average = 4.000\""},
                               " PLATE APPEARANCES"},
                    SeriesCase{"HitByPitchKeepsItsLeadingBlank",
                               Offensive,
                               18,
                               {{{C::T18, 1}, "1"}, {{C::T18, 3}, "1"}},
                               {"1", "0"},
                               {kEmpty, "\"Team Total = 1     Team Average = 0.500\""},
                               " HIT BY PITCH"},
                    SeriesCase{"EraPassedAsTextEmptyCellAsEmptyText",
                               Defensive,
                               14,
                               {{{C::T12, 1}, "4.5"}, {{C::T12, 3}, "0"}},
                               {"\"4.50\"", kEmpty},
                               {kEmpty, "\"Team Average = .00\""},
                               "EARNED RUN AVERAGE",
                               "\"#.00\""},
                    SeriesCase{"NoPitchersNoBottomLine",
                               Defensive,
                               8,
                               {{{C::T7, 3}, ""}},
                               {"0", "0"},
                               {kEmpty},
                               "INNINGS PITCHED"},
                    SeriesCase{"PitchersDivideThePitchingTotals",
                               Defensive,
                               9,
                               {{{C::T7, 2}, "3"}, {{C::T8, 2}, "5"}, {{C::T8, 3}, "5"}},
                               {"0", "5"},
                               {kEmpty, "\"Team Total = 5     Team Average = 5.000\""},
                               "HITS"},
                    SeriesCase{"ErrorsWithoutChancesNoBottomLine",
                               Defensive,
                               4,
                               {{{C::T4, 1}, "1"}, {{C::T4, 3}, "1"}},
                               {"1", "0"},
                               {kEmpty},
                               "ERRORS"},
                    SeriesCase{"FieldersDivideTheErrors",
                               Defensive,
                               4,
                               {{{C::T4, 1}, "1"}, {{C::T5, 1}, "4"}, {{C::T5, 2}, "2"}, {{C::T4, 3}, "1"}},
                               {"1", "0"},
                               {kEmpty, "\"Team Total = 1     Team Average = 0.500\""},
                               "ERRORS"},
                    SeriesCase{"FieldingAverageTotalsShownAsIs",
                               Defensive,
                               6,
                               {{{C::T6, 1}, "1000"}, {{C::T6, 3}, "950"}},
                               {"1000", "0"},
                               {kEmpty, "\"Team Average = 950\""},
                               "FIELDING AVERAGE"},
                    SeriesCase{"NoDefensiveBattingAverageOnlyRedraws", Defensive, 0, {}, {}, {kEmpty}, ""},
                    SeriesCase{"NoButtonThirteenOnlyRedraws", Offensive, 13, {}, {}, {kEmpty}, ""}),
    [](const testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });

// Number 9 names doubles in offensive mode and hits in defensive mode. Defensive 7 has no title,
// just as defensive button 7 is hidden in the button table.
TEST(TeamStatSeries, TitlesByMode) {
    EXPECT_EQ(teamStatTitle(9, false), "DOUBLES");
    EXPECT_EQ(teamStatTitle(9, true), "HITS");
    EXPECT_EQ(teamStatTitle(7, true), "");
}

} // namespace
} // namespace dv
