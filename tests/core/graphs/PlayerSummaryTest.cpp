/*
 * Tests the player summary and player graph helpers. ShowSummaryMode builds label texts and
 * visibility flags for a mode, and FillPlayerSummary copies one grid row into numbered figures.
 * summaryPlaces lays the captions out on the grid. The navigation functions choose the caption,
 * the statistic and the player when the player graph opens or switches mode. Of these,
 * choosePlayer and openingPlayerOption are the ones that read and update a Session.
 */
#include "core/graphs/PlayerSummary.h"
#include "core/graphs/PlayerGraphNavigation.h"

#include "../stats/StatsTestGrid.h"

#include <gtest/gtest.h>

#include <set>

namespace dv {
namespace {

using test::TestGrid;

TEST(PlayerSummary, ModeViewAndGameLine) {
    // The game and filter texts are trimmed and joined after "<Label3> for " with " - ". An empty
    // filter still leaves the trailing " - ".
    const SummaryModeView game = ShowSummaryMode(false, " Hawks at Eagles  5/4/2004 ", "");
    EXPECT_EQ(game.Label3, "Offensive Stats");
    EXPECT_EQ(game.lblGames, "Offensive Stats for Hawks at Eagles  5/4/2004 - ");
    EXPECT_FALSE(game.Label4Visible);
    EXPECT_TRUE(game.battingOnlyVisible);
    EXPECT_FALSE(game.fieldingPitchingVisible);
    EXPECT_FALSE(game.darkFiguresAtA);

    const SummaryModeView filter =
        ShowSummaryMode(true, "Game Filter", " 3 Regular Games with All Teams - 4/1/2004 to 6/1/2004 ");
    EXPECT_EQ(filter.Label3, "Defensive Stats");
    EXPECT_EQ(filter.lblGames,
              "Defensive Stats for Game Filter - 3 Regular Games with All Teams - 4/1/2004 to 6/1/2004");
    EXPECT_TRUE(filter.Label4Visible);
    EXPECT_FALSE(filter.battingOnlyVisible);
    EXPECT_TRUE(filter.fieldingPitchingVisible);
    EXPECT_TRUE(filter.darkFiguresAtA);
}

// Every cell of row 2 holds its column's name, so a figure shows where it came from.
TEST(PlayerSummary, FiguresCopyThePlayersRowInTheirOrder) {
    // Each case pairs a figure index with the column whose name should land there. Offensive mode
    // puts t13 first and T15 to T17 at indices 6 to 8; defensive mode fills fourteen figures and
    // skips indices 5 to 8.
    struct Case {
        qint16 mode;
        const char* label3;
        std::vector<std::pair<int, const char*>> figures;
    };
    const std::vector<Case> cases = {
        {Offensive,
         "Offensive Stats",
         {{0, "t13"},
          {1, "T1"},
          {2, "T2"},
          {3, "T3"},
          {4, "T4"},
          {5, "T5"},
          {9, "T6"},
          {10, "T18"},
          {11, "T7"},
          {12, "T8"},
          {13, "T9"},
          {14, "T10"},
          {15, "T11"},
          {16, "T12"},
          {17, "T14"},
          {6, "T15"},
          {7, "T16"},
          {8, "T17"}}},
        {Defensive,
         "Defensive Stats",
         {{0, "T2"},
          {1, "T3"},
          {2, "T4"},
          {3, "T5"},
          {4, "T6"},
          {9, "T7"},
          {10, "T8"},
          {11, "T9"},
          {12, "T10"},
          {13, "T11"},
          {14, "T12"},
          {15, "T14"},
          {16, "T15"},
          {17, "T16"}}},
    };
    for (const Case& c : cases) {
        TestGrid g(3, c.mode);
        g.session.GridLoading = 1;
        for (const StatCol column : kAllStatColumns)
            g->setText(column, 2, columnName(column));
        g.session.GridLoading = 0;
        std::vector<std::pair<int, QString>> got;
        for (const SummaryFigure& f : FillPlayerSummary(c.label3, *g, 2))
            got.emplace_back(f.index, f.text);
        std::vector<std::pair<int, QString>> expected;
        for (const auto& [index, text] : c.figures)
            expected.emplace_back(index, QString::fromLatin1(text));
        EXPECT_EQ(got, expected) << c.label3;
        // A player without figures in the game shown gets empty figures.
        for (const SummaryFigure& f : FillPlayerSummary(c.label3, *g, 1))
            EXPECT_EQ(f.text, "") << f.index;
    }
    // A label that is neither mode caption, row 0, and row 4 of a two-player grid all give no
    // figures. Row 1 of the three-player grid above, by contrast, gives empty texts.
    TestGrid g(2);
    EXPECT_TRUE(FillPlayerSummary("Label3", *g, 1).empty());
    EXPECT_TRUE(FillPlayerSummary("Offensive Stats", *g, 0).empty());
    EXPECT_TRUE(FillPlayerSummary("Offensive Stats", *g, 4).empty());
}

TEST(PlayerSummary, CaptionsStandOnTheirPlacesWithTheirTexts) {
    const std::vector<SummaryPlace> all = allSummaryCaptions();
    ASSERT_EQ(all.size(), 32u);
    // Batting and defensive layouts share places; each layout fills every place once.
    for (const bool defensive : {false, true}) {
        std::set<std::pair<int, int>> places;
        std::set<int> figures;
        for (const SummaryPlace& p : summaryPlaces(defensive)) {
            places.insert({p.column, p.row});
            figures.insert(p.figure);
        }
        EXPECT_EQ(places.size(), summaryPlaces(defensive).size());
        EXPECT_EQ(figures.size(), summaryPlaces(defensive).size());
    }
    // Spot checks tie one place to its caption text, its group, its label name and its label
    // index.
    EXPECT_EQ(summaryPlaces(true)[4].caption, "Feilding Average:");
    EXPECT_EQ(summaryPlaces(true)[4].group, SummaryCaptionGroup::Fielding);
    EXPECT_EQ(summaryPlaces(true)[5].group, SummaryCaptionGroup::Pitching);
    EXPECT_EQ(summaryPlaces(false)[15].caption, "RBI:");
    EXPECT_EQ(summaryPlaces(false)[15].label, "Label11");
    EXPECT_EQ(summaryPlaces(false)[15].labelIndex, 9);
}

// Captions trim the game and the time, put the date after two blanks, and add " at <time>" only
// when the time has text. A time of blanks or of ten NULs is dropped. Defensive captions ignore
// the game and read "Fielding Stats for All Games". After a switch, the defensive word becomes
// "Defensive".
TEST(PlayerGraphNavigation, CaptionAtOpening) {
    struct Case {
        bool defensive;
        const char* game;
        const char* date;
        const char* time;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {false, "Hawks at Eagles  5/4/2004", "May. 04, 2004", "6:00 PM",
         "Batting Stats for Hawks at Eagles  5/4/2004  May. 04, 2004 at 6:00 PM"},
        {false, "Hawks at Eagles  5/4/2004 ", "May. 04, 2004", " ",
         "Batting Stats for Hawks at Eagles  5/4/2004  May. 04, 2004"},
        {false, "Game Filter", "", "", "Batting Stats for Game Filter"},
        {true, "Hawks at Eagles", "May. 04, 2004", "6:00 PM", "Fielding Stats for All Games"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerGraphCaption(c.defensive, c.game, c.date, c.time), c.caption);
    EXPECT_EQ(playerGraphCaption(false, "Jays", "Apr. 12, 2004", QString(10, QChar(0))),
              "Batting Stats for Jays  Apr. 12, 2004");
    EXPECT_EQ(playerGraphCaptionAfterSwitch(false), "Batting Stats for All Games");
    EXPECT_EQ(playerGraphCaptionAfterSwitch(true), "Defensive Stats for All Games");
}

// Offensive mode keeps the number. In defensive mode 0 and 1 become 2 while 14 stays. After a
// switch to defensive, 9 becomes 2 when the last argument is 0 and stays 9 when it is 1.
TEST(PlayerGraphNavigation, StatisticsDrawnFirstAndAfterASwitch) {
    EXPECT_EQ(firstPlayerStatistic(0, false), 0);
    EXPECT_EQ(firstPlayerStatistic(1, true), 2);
    EXPECT_EQ(firstPlayerStatistic(0, true), 2);
    EXPECT_EQ(firstPlayerStatistic(14, true), 14);
    EXPECT_EQ(statisticAfterModeSwitch(0, false, 0), 0);
    EXPECT_EQ(statisticAfterModeSwitch(9, true, 0), 2);
    EXPECT_EQ(statisticAfterModeSwitch(9, true, 1), 9);
}

// The shown player is the clicked option, except that 0 and 9 (beyond a roster of 4) give 1.
// KeepStatIndex is reset to 0 only when the call comes from the opening.
TEST(PlayerGraphNavigation, OnlyTheOpeningTakesTheHandOver) {
    struct Case {
        qint16 keep;
        qint16 handedOver;
        int clicked;
        bool fromOpening;
        int shown;
        qint16 keepAfter;
    };
    const std::vector<Case> cases = {
        {0, 3, 1, true, 1, 0},  // opened from the Stats Manager
        {1, 3, 3, true, 3, 0},  // back from the team graph
        {1, 3, 2, false, 2, 1}, // a hand-over set while open is not the user's choice
        {0, 0, 0, false, 1, 0}, // option 0 is no player
        {1, 9, 9, true, 1, 0},  // a player beyond the roster
    };
    for (const Case& c : cases) {
        Session session;
        session.KeepStatIndex = c.keep;
        session.GraphPlayerIndex = c.handedOver;
        EXPECT_EQ(choosePlayer(c.clicked, c.fromOpening, session, 4), c.shown) << c.clicked;
        EXPECT_EQ(session.KeepStatIndex, c.keepAfter);
    }
    // With KeepStatIndex set, a fresh session's GraphPlayerIndex comes back as 1 and is stored as
    // 1, and a later 3 is returned as is. With KeepStatIndex at 0 the option is 1 even though
    // GraphPlayerIndex is 3.
    Session session;
    session.KeepStatIndex = 1;
    EXPECT_EQ(openingPlayerOption(session), 1);
    EXPECT_EQ(session.GraphPlayerIndex, 1);
    session.GraphPlayerIndex = 3;
    EXPECT_EQ(openingPlayerOption(session), 3);
    session.KeepStatIndex = 0;
    EXPECT_EQ(openingPlayerOption(session), 1);
}

} // namespace
} // namespace dv
