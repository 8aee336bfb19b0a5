/*
 * Checks PlayerStatSeries, which takes a statistic number, a graph, the team's per-game records,
 * the session and one player, and plots that player's figure in each game as one point. A
 * RecordingGraph logs every property the function sets as "Name = value" in order, and its model
 * keeps the resulting graph state. Each test compares the whole log, the part picked out with
 * only(), or the model. Each call also writes the statistic number into the session and into
 * PlayerSeriesState, along with the ids and dates of the games behind the points; a later call can
 * reuse that state.
 */
#include "core/graphs/PlayerStatSeries.h"

#include "PlayerSeriesFixture.h"
#include "support/RecordingGraph.h"

#include <gtest/gtest.h>

#include <functional>

namespace dv {
namespace {

using test::PlayerSeriesTeam;
using test::RecordingGraph;

// Ann's caption has outer blanks and a doubled inner blank. The title expected below shows the
// outer blanks trimmed and the inner double blank kept.
const SeriesPlayer kAnn{PlayerSeriesTeam::Ann, QStringLiteral(" Ann  Lee ")};
const SeriesPlayer kBob{PlayerSeriesTeam::Bob, QStringLiteral("Bob  Ray")};
// The number 20 matches no player in the fixture's games, so kNobody shows what a player with no
// figures gets.
const SeriesPlayer kNobody{20, QStringLiteral("Cy  Nobody")};

TEST(PlayerStatSeries, SendsTheRolesInTheirOrder) {
    PlayerSeriesTeam t;
    // Ann's figures are in slot 1 of game 1 and slot 0 of game 3 (see ann below). Slot 0 of game 1
    // is Bob's, so his 14 raises the axis but is not one of her points and is not in her total.
    t.game(1).Hits[1] = 2;
    t.game(1).Hits[0] = 14;
    t.game(3).Hits[0] = 1;
    RecordingGraph graph;
    PlayerSeriesState state;
    // The expected walk runs as follows. The call resets the format and bottom text, then sets
    // refill, point count and axis (14 rounds up to 20). For each of Ann's games it sends the
    // title, the point number, the date label, the point number again and the value. It ends with
    // her sum 2 + 1 = 3 and action 3. Game 2 gets no point, so the count is 2.
    PlayerStatSeries(2, graph, t.team, t.session, kAnn, state);

    const QString title = "GraphTitle = \"HITS - Ann  Lee - All Games\"";
    EXPECT_EQ(graph.log, QStringList({"GraphYFormat = \"\"",
                                      "GraphBottomText = \"\"",
                                      "GraphRefillMark = 0",
                                      "GraphRefillFlag = 1",
                                      "GraphRefillMark = 0",
                                      "GraphPointCount = 2",
                                      "GraphPointSetting = 10",
                                      "GraphYMax = 20",
                                      title,
                                      "GraphCurrentPoint = 1",
                                      "GraphPointLabel = \"May04/04\"",
                                      "GraphCurrentPoint = 1",
                                      "GraphPointValue = 2",
                                      title,
                                      "GraphCurrentPoint = 2",
                                      "GraphPointLabel = \"May11/04\"",
                                      "GraphCurrentPoint = 2",
                                      "GraphPointValue = 1",
                                      "GraphBottomText = \"Total = 3\"",
                                      "GraphAction = 3"}));
    // The ids and dates line up index for index with the two points sent, and the statistic number
    // lands in both the state and the session.
    EXPECT_EQ(state.ShownStat, 2);
    EXPECT_EQ(t.session.StatIndex, 2);
    EXPECT_EQ(state.GraphGameIds, std::vector<qint16>({1, 3}));
    EXPECT_EQ(state.GraphGameDates, std::vector<QDate>({QDate(2004, 5, 4), QDate(2004, 5, 11)}));
}

// Numbers 13 and 20 in offensive mode, and 0, 7 and 19 in defensive mode, name no statistic. The
// call still resets and redraws the graph and stores the number in the session, but sends no axis,
// title or points.
TEST(PlayerStatSeries, AnIndexWithoutAStatisticOnlyClearsCountsAndRedraws) {
    for (const auto& [k, mode] :
         {std::pair{13, Offensive}, {0, Defensive}, {7, Defensive}, {19, Defensive}, {20, Offensive}}) {
        PlayerSeriesTeam t;
        t.session.FormState = mode;
        RecordingGraph graph;
        PlayerSeriesState state;
        PlayerStatSeries(k, graph, t.team, t.session, kAnn, state);
        EXPECT_EQ(graph.log,
                  QStringList({"GraphYFormat = \"\"", "GraphBottomText = \"\"", "GraphRefillMark = 0",
                               "GraphRefillFlag = 1", "GraphRefillMark = 0", "GraphPointCount = 2",
                               "GraphPointSetting = 10", "GraphAction = 3"}))
            << k << " in " << mode;
        EXPECT_EQ(t.session.StatIndex, k);
    }
}

// Ann and then Bob are drawn with the same state and graph. Game 3 keeps its point and date label
// for Bob, who has no figure there, and the model must hold no value for that point rather than
// Ann's 1.
TEST(PlayerStatSeries, GamesWithoutTheirPlayerKeepPointAndDateButShowNoValue) {
    PlayerSeriesTeam t;
    t.game(1).Hits[0] = 4; // Bob, first game only
    t.game(1).Hits[1] = 2;
    t.game(3).Hits[0] = 1;
    RecordingGraph graph;
    PlayerSeriesState state;
    PlayerStatSeries(2, graph, t.team, t.session, kAnn, state);
    // Clearing the log leaves the model as Ann's draw left it, so any value not overwritten would
    // still show in points().
    graph.log.clear();
    PlayerStatSeries(2, graph, t.team, t.session, kBob, state);

    EXPECT_EQ(graph.only({"GraphPointValue", "GraphPointLabel"}),
              QStringList({"GraphPointLabel = \"May04/04\"", "GraphPointValue = 4",
                           "GraphPointLabel = \"May11/04\""}));
    ASSERT_EQ(graph.model.points().size(), 2u);
    EXPECT_EQ(graph.model.points()[0].value, 4.0);
    EXPECT_FALSE(graph.model.points()[1].value.has_value()) << "Ann's value must not stay on Bob's graph";
    EXPECT_EQ(graph.model.GraphBottomText(), "Total = 4");
}

// With no records, the count and axis drop to 0, no title or point is sent, and the total is left
// blank. The title already on the model stays because nothing overwrites it.
TEST(PlayerStatSeries, WithoutGamesNothingButCountAxisAndLabelIsSent) {
    PlayerSeriesTeam t;
    t.team.StatsRecords().clear();
    RecordingGraph graph;
    graph.model.setGraphTitle("HITS - Ann  Lee - All Games");
    PlayerSeriesState state;
    PlayerStatSeries(1, graph, t.team, t.session, kAnn, state);
    EXPECT_EQ(graph.only({"GraphPointCount", "GraphYMax", "GraphTitle", "GraphBottomText"}),
              QStringList({"GraphBottomText = \"\"", "GraphPointCount = 0", "GraphYMax = 0",
                           "GraphBottomText = \"Total = \""}));
    EXPECT_EQ(graph.GraphTitle(), "HITS - Ann  Lee - All Games");
    EXPECT_TRUE(state.GraphGameIds.empty());
}

// A label is the month abbreviation, the two-digit day, a slash and the two-digit year. An invalid
// QDate gives an empty label.
TEST(PlayerStatSeries, PointLabelsAreMonthDayAndYear) {
    EXPECT_EQ(playerPointLabel(QDate(2004, 5, 4)), "May04/04");
    EXPECT_EQ(playerPointLabel(QDate(1999, 12, 31)), "Dec31/99");
    EXPECT_EQ(playerPointLabel(QDate(2010, 1, 15)), "Jan15/10");
    EXPECT_EQ(playerPointLabel(QDate()), "");
}

// The axis is the team's largest figure of the statistic, whoever holds it.
struct AxisCase {
    const char* name;
    int k;
    qint16 mode;
    // Writes the figures for the row into the fixture before the draw; yMax is the GraphYMax value
    // expected afterward.
    std::function<void(PlayerSeriesTeam&)> setUp;
    int yMax;
};

class PlayerSeriesAxis : public testing::TestWithParam<AxisCase> {};

// Each row is drawn for Ann and for kNobody with the same expected axis, because the axis comes
// from the whole team's records rather than the chosen player's.
TEST_P(PlayerSeriesAxis, EndsAtTheTeamsLargestValueRoundedUpToTen) {
    const AxisCase& c = GetParam();
    PlayerSeriesTeam t;
    t.session.FormState = c.mode;
    c.setUp(t);
    for (const SeriesPlayer& player : {kAnn, kNobody}) {
        RecordingGraph graph;
        PlayerSeriesState state;
        PlayerStatSeries(c.k, graph, t.team, t.session, player, state);
        EXPECT_EQ(graph.only({"GraphYMax"}), QStringList({QStringLiteral("GraphYMax = %1").arg(c.yMax)}))
            << player.caption.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayerSeriesAxis,
    testing::Values(
        AxisCase{"NoValueGivesZero", 2, Offensive, [](PlayerSeriesTeam&) {}, 0},
        AxisCase{"ThreeFortyOneGivesThreeFifty", 0, Offensive, [](auto& t) { t.game(3).BattingAvg[0] = 341; },
                 350},
        AxisCase{"ThreeFortyStays", 0, Offensive, [](auto& t) { t.game(1).BattingAvg[0] = 340; }, 340},
        AxisCase{"AnotherPlayersValueCounts", 2, Offensive, [](auto& t) { t.game(1).Hits[0] = 3; }, 10},
        AxisCase{"APracticeRecordCounts", 2, Offensive, [](auto& t) { t.game(2).Hits[0] = 12; }, 20},
        AxisCase{"TheLastSlotsCountToo", 2, Offensive, [](auto& t) { t.game(1).Hits[27] = 55; }, 60},
        AxisCase{"PlateAppearancesSumTheirCounts", 19, Offensive,
                 [](auto& t) {
                     auto& g = t.game(3);
                     g.AtBats[0] = 5, g.Sacrifices[0] = 2, g.Walks[0] = 2, g.HitByPitch[0] = 2;
                 },
                 20},
        AxisCase{"InningsTenPointFourGivesTen", 8, Defensive,
                 [](auto& t) { t.game(3).InningsPitched[0] = 10.4f; }, 10},
        AxisCase{"InningsTenPointSixGivesTwenty", 8, Defensive,
                 [](auto& t) { t.game(3).InningsPitched[0] = 10.6f; }, 20},
        AxisCase{"InningsFourAndAHalfGivesTen", 8, Defensive,
                 [](auto& t) { t.game(3).InningsPitched[0] = 4.5f; }, 10},
        AxisCase{"InningsOfAHalfGiveZero", 8, Defensive, [](auto& t) { t.game(3).InningsPitched[0] = 0.5f; },
                 0},
        AxisCase{"FieldingThousandStays", 6, Defensive, [](auto& t) { t.game(1).FieldingAvg[0] = 1000.0f; },
                 1000},
        AxisCase{"WinsAlwaysOne", 15, Defensive, [](auto& t) { t.game(1).Wins[1] = 2; }, 1},
        AxisCase{"SavesAlwaysOne", 17, Defensive, [](PlayerSeriesTeam&) {}, 1},
        AxisCase{"ClampedToAWholeNumber", 14, Defensive, [](auto& t) { t.game(1).EarnedRunAvg[0] = 1e30f; },
                 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

// The line under the graph, for Ann and for a player in no game.
struct SummaryCase {
    const char* name;
    int k;
    qint16 mode;
    std::function<void(PlayerSeriesTeam&)> setUp;
    QStringList annBottoms;    // every bottom text sent after the first, empty one
    QStringList nobodyBottoms; // likewise for a player found in no game
};

class PlayerSeriesSummary : public testing::TestWithParam<SummaryCase> {};

TEST_P(PlayerSeriesSummary, TotalsOrAveragesThePlayersGames) {
    const SummaryCase& c = GetParam();
    PlayerSeriesTeam t;
    t.session.FormState = c.mode;
    c.setUp(t);
    // kNobody shows the bottom line for a player with no figure in any game. Sums give an empty
    // total and plate appearances give 0. Slugging, on-base and fielding averages give 0, and the
    // earned run average gives .00. The batting average sends no line at all.
    for (const auto& [player, expected] : {std::pair{kAnn, c.annBottoms}, {kNobody, c.nobodyBottoms}}) {
        RecordingGraph graph;
        PlayerSeriesState state;
        PlayerStatSeries(c.k, graph, t.team, t.session, player, state);
        QStringList bottoms;
        // The first bottom text of every draw is the reset to empty, so mid(1) skips it. The loop
        // then cuts the name, the trailing quote and the leading quote, leaving each later line's
        // bare text.
        for (const QString& line : graph.only({"GraphBottomText"}).mid(1))
            bottoms << line.section(" = ", 1).chopped(1).mid(1);
        EXPECT_EQ(bottoms, expected) << player.caption.toStdString();
    }
}

// Ann's figures in her two games: slot 1 of game 1, slot 0 of game 3.
void ann(PlayerSeriesTeam& t, const std::function<void(GameStatsRecord&, std::size_t)>& first,
         const std::function<void(GameStatsRecord&, std::size_t)>& second) {
    first(t.game(1), 1);
    second(t.game(3), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayerSeriesSummary,
    testing::Values(
        SummaryCase{"HitsTotal",
                    2,
                    Offensive,
                    [](auto& t) {
                        ann(
                            t, [](auto& g, auto s) { g.Hits[s] = 2; },
                            [](auto& g, auto s) { g.Hits[s] = 1; });
                    },
                    {"Total = 3"},
                    {"Total = "}},
        SummaryCase{"TotalsDoNotWrapAt32767",
                    1,
                    Offensive,
                    [](auto& t) {
                        // 32767 + 32767 = 65534 shows that the total is not held in 16 bits.
                        ann(
                            t, [](auto& g, auto s) { g.AtBats[s] = 32767; },
                            [](auto& g, auto s) { g.AtBats[s] = 32767; });
                    },
                    {"Total = 65534"},
                    {"Total = "}},
        SummaryCase{"StolenBasesSayTeamButCountThePlayer",
                    12,
                    Offensive,
                    [](auto& t) {
                        // Bob's 5 in slot 0 of game 1 is left out. The line reads Team Total but
                        // sums only Ann's 2 + 1 = 3.
                        t.game(1).StolenBases[0] = 5;
                        ann(
                            t, [](auto& g, auto s) { g.StolenBases[s] = 2; },
                            [](auto& g, auto s) { g.StolenBases[s] = 1; });
                    },
                    {"Team Total = 3"},
                    {"Team Total = "}},
        SummaryCase{"PlateAppearances",
                    19,
                    Offensive,
                    [](auto& t) {
                        // Plate appearances add at bats, walks, sacrifices and hit by pitch: 3 + 1
                        // + 1 + 1 = 6.
                        ann(
                            t, [](auto& g, auto s) { g.AtBats[s] = 3, g.Walks[s] = 1; },
                            [](auto& g, auto s) { g.Sacrifices[s] = 1, g.HitByPitch[s] = 1; });
                    },
                    {"Total = 6"},
                    {"Total = 0"}},
        SummaryCase{"BattingAverageFromTheSums",
                    0,
                    Offensive,
                    [](auto& t) {
                        // The average is summed hits over summed at bats, 1 / (1 + 3) = 250 in
                        // thousandths. The stored BattingAvg of 1000 plays no part.
                        ann(
                            t,
                            [](auto& g, auto s) { g.Hits[s] = 1, g.AtBats[s] = 1, g.BattingAvg[s] = 1000; },
                            [](auto& g, auto s) { g.AtBats[s] = 3; });
                    },
                    {"Current Batting Average = 250"},
                    {}},
        SummaryCase{"BattingAverageOfAThird",
                    0,
                    Offensive,
                    [](auto& t) {
                        // 1/3 gives 333 here and 2/3 gives 667 in the next row, so the thousandths
                        // are rounded rather than cut.
                        ann(
                            t, [](auto& g, auto s) { g.Hits[s] = 1, g.AtBats[s] = 3; }, [](auto&, auto) {});
                    },
                    {"Current Batting Average = 333"},
                    {}},
        SummaryCase{"BattingAverageOfTwoThirds",
                    0,
                    Offensive,
                    [](auto& t) {
                        ann(
                            t, [](auto& g, auto s) { g.Hits[s] = 2, g.AtBats[s] = 3; }, [](auto&, auto) {});
                    },
                    {"Current Batting Average = 667"},
                    {}},
        SummaryCase{"BattingAverageWithoutAtBatsStaysEmpty",
                    0,
                    Offensive,
                    [](auto& t) {
                        // Walks alone leave at bats at 0, and then no bottom line follows the
                        // empty one.
                        ann(
                            t, [](auto& g, auto s) { g.Walks[s] = 2; }, [](auto&, auto) {});
                    },
                    {},
                    {}},
        SummaryCase{"SluggingCountsBases",
                    16,
                    Offensive,
                    [](auto& t) {
                        // Bases 1 + 2 + 3 + 4 = 10 over at bats 4 + 6 = 10 give 1000.
                        ann(
                            t, [](auto& g, auto s) { g.Singles[s] = 1, g.Doubles[s] = 1, g.AtBats[s] = 4; },
                            [](auto& g, auto s) { g.Triples[s] = 1, g.HomeRuns[s] = 1, g.AtBats[s] = 6; });
                    },
                    {"Current Slugging Average = 1000"},
                    {"Current Slugging Average = 0"}},
        SummaryCase{"OnBaseAverageOfFiftyThousandths",
                    17,
                    Offensive,
                    [](auto& t) {
                        // 1 hit over 20 at bats gives 50; no walks or hit by pitch are set here.
                        ann(
                            t, [](auto& g, auto s) { g.Hits[s] = 1, g.AtBats[s] = 20; }, [](auto&, auto) {});
                    },
                    {"Current On Base Average = 50"},
                    {"Current On Base Average = 0"}},
        SummaryCase{"FieldingAverage",
                    6,
                    Defensive,
                    [](auto& t) {
                        // (12 put outs + 7 assists) over (13 + 7) chances is 19/20, which gives
                        // 950.
                        ann(
                            t, [](auto& g, auto s) { g.PutOuts[s] = 12, g.Chances[s] = 13; },
                            [](auto& g, auto s) { g.Assists[s] = 7, g.Chances[s] = 7; });
                    },
                    {"Average = 950"},
                    {"Average = 0"}},
        SummaryCase{"InningsKeepTheirFraction",
                    8,
                    Defensive,
                    [](auto& t) {
                        // 10.4 + 0.2 is shown as 10.6, so the innings total keeps its fraction
                        // instead of being rounded to a whole number.
                        ann(
                            t, [](auto& g, auto s) { g.InningsPitched[s] = 10.4f; },
                            [](auto& g, auto s) { g.InningsPitched[s] = 0.2f; });
                    },
                    {"Total = 10.6"},
                    {"Total = "}},
        SummaryCase{"EarnedRunAverageOverTheTeamsInnings",
                    14,
                    Defensive,
                    [](auto& t) {
                        // Ann's 3 earned runs over 4 + 3 = 7 innings, which are all the team's
                        // innings here, give 3.00. A zero average is written .00, with no leading
                        // 0.
                        ann(
                            t, [](auto& g, auto s) { g.EarnedRuns[s] = 3, g.InningsPitched[s] = 4; },
                            [](auto& g, auto s) { g.InningsPitched[s] = 3; });
                    },
                    {"Average = 3.00"},
                    {"Average = .00"}},
        SummaryCase{"EarnedRunAverageWithoutInnings",
                    14,
                    Defensive,
                    [](auto& t) {
                        // Earned runs with no innings at all still give .00.
                        ann(
                            t, [](auto& g, auto s) { g.EarnedRuns[s] = 5; }, [](auto&, auto) {});
                    },
                    {"Average = .00"},
                    {"Average = .00"}},
        SummaryCase{"WinsTotal",
                    15,
                    Defensive,
                    [](auto& t) {
                        ann(
                            t, [](auto& g, auto s) { g.Wins[s] = 2; },
                            [](auto& g, auto s) { g.Wins[s] = 1; });
                    },
                    {"Total = 3"},
                    {"Total = "}}),
    [](const auto& info) { return std::string(info.param.name); });

// In defensive mode, innings points keep their decimals (10.4), and Ann's game 3, where only
// another column is set, sends 0. Drawing the earned run average sends the empty format and then
// "#.00", and her 4.5 in game 3 gives an axis of 10.
TEST(PlayerStatSeries, FractionalColumnsAreSentAsTheNumbersTheyRead) {
    PlayerSeriesTeam t;
    t.session.FormState = Defensive;
    t.game(1).InningsPitched[1] = 10.4f;
    t.game(3).EarnedRunAvg[0] = 4.5f;
    RecordingGraph graph;
    PlayerSeriesState state;
    PlayerStatSeries(8, graph, t.team, t.session, kAnn, state);
    EXPECT_EQ(graph.only({"GraphPointValue"}),
              QStringList({"GraphPointValue = 10.4", "GraphPointValue = 0"}));
    // The state left by the innings draw is reused for the second draw.
    graph.log.clear();
    PlayerStatSeries(14, graph, t.team, t.session, kAnn, state);
    EXPECT_EQ(graph.only({"GraphYFormat", "GraphYMax"}),
              QStringList({"GraphYFormat = \"\"", "GraphYFormat = \"#.00\"", "GraphYMax = 10"}));
}

} // namespace
} // namespace dv
