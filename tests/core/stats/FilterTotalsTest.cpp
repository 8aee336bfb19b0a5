/*
 * Checks ShowFilterTotals, which sums the stored game records that pass a date, opponent and
 * game-type filter into a stats grid with one row per roster player plus a totals row. It also
 * fills the grid's line score and its win, loss and tie counts. Each test builds a TeamStore,
 * derives the session's games list with BuildGamesList, sets the grid's filter texts and calls
 * ShowFilterTotals, then reads the cells back as text. The fixture's games cover a repeated id
 * within one record, a slot of a player not on the grid, a stored R that disagrees with the
 * innings, and a practice game.
 */
#include "StatsTestGrid.h"

#include "core/stats/FilterTotals.h"
#include "core/stats/GamesList.h"
#include "core/store/TeamStore.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::TestGrid;
using C = StatCol;

// Three games of two roster players (ids 1 and 2): a win, a loss whose
// stored R differs from its innings, and a tie without a line score.
struct TotalsFixture : ::testing::Test {
    TeamStore team;

    void SetUp() override {
        team.AdminRecs.Team = "Hawks";
        // Game 2 is the only one given type 3, and game 4, a practice on Jun. 2, lies outside the
        // default range, so the type and date filter cases can each single out one game.
        team.ScheduleRecs = {test::aGame(1).on(2004, 4, 5).against("Tigers"),
                             test::aGame(2).on(2004, 5, 1).against("Lions").type(3),
                             test::aGame(3).on(2004, 6, 1).against("Tigers"),
                             test::aGame(4).on(2004, 6, 2).against("Tigers").practice()};

        GameStatsRecord g1 = test::statsFor(1);
        g1.PlayerId = {1, 2, 9}; // id 9 left the roster
        g1.AtBats = {3, 1, 4};
        g1.Hits = {2, 0, 4};
        g1.StrikeOuts = {1, 0, 0};
        g1.OtherOuts = {0, 1, 0};
        g1.Singles = {2, 0, 4};
        g1.Walks = {1, 0, 0};
        g1.Runs = {1, 0, 0};
        g1.PutOuts = {3};
        g1.Assists = {1};
        g1.Chances = {4};
        g1.InningsPitched = {2.1f};
        g1.EarnedRuns = {1};
        g1.Wins = {1};
        // Index 10 holds the stored R; the totals below show the sum of the innings in that cell
        // instead, so game 1's stored 5 and game 2's stored 1 never reach it.
        g1.TeamLineScore[0] = 2;
        g1.TeamLineScore[1] = 3;
        g1.TeamLineScore[10] = 5;
        g1.TeamLineScore[11] = 6;
        g1.OpponentLineScore[0] = 3;
        g1.OpponentLineScore[10] = 3;
        g1.OpponentLineScore[12] = 1;

        GameStatsRecord g2 = test::statsFor(2);
        g2.PlayerId = {2, 1};
        g2.AtBats = {0, 1};
        g2.Hits = {1, 1};
        g2.Singles = {1, 0};
        g2.Doubles = {0, 1};
        g2.InningsPitched = {0.f, 1.2f};
        g2.TeamLineScore[0] = 2;
        g2.TeamLineScore[10] = 1; // stored R: a loss, though the innings say 2
        g2.OpponentLineScore[1] = 4;
        g2.OpponentLineScore[10] = 4;

        GameStatsRecord g3 = test::statsFor(3);
        g3.PlayerId = {2, 2}; // one id twice: only the first slot counts
        g3.AtBats = {1, 50};
        g3.Hits = {2, 50};

        team.StatsRecords() = {g1, g2, g3, test::statsFor(4)};
    }

    void show(TestGrid& g, const QString& from = "Apr. 05, 2004", const QString& to = "Jun. 01, 2004",
              const QString& opponent = " ALL TEAMS", const QString& type = "0") {
        // Both flags are set to 1 before the call so the tests can see ShowFilterTotals put them
        // back to 0.
        g.session.GamesList = BuildGamesList(team);
        g.session.ChangesPending = 1;
        g.session.GridLoading = 1;
        g->filter = {from, to, opponent, type};
        ShowFilterTotals(*g, team);
    }
};

TEST_F(TotalsFixture, OffensiveSumsAndComputedCells) {
    TestGrid g(3); // player 3 plays in no game
    show(g);
    const int totals = g->TotalsRow();
    struct Cell {
        C column;
        int row;
        const char* text;
    };
    // Row 1 traced from the fixture: at bats 3 + 1 = 4 in T1, hits 2 + 1 = 3 in T2, and t13 shows
    // 3 / 4 as 750. T16 is (2 singles + 2 for one double) / 4 = 1000 and T17 is (3 hits + 1 walk)
    // / (4 + 1) = 800. Row 2 adds only game 3's first slot: at bats 1 + 0 + 1 = 2 and hits 0 + 1 +
    // 2 = 3, so t13 is 3 / 2 = 1500. The totals row is 6 hits over 6 at bats, 1000.
    const std::vector<Cell> cells = {
        {C::T1, 1, "4"},      {C::T2, 1, "3"},      {C::T3, 1, "1"},      {C::T8, 1, "2"},
        {C::T9, 1, "1"},      {C::t13, 1, "750"},   {C::T16, 1, "1000"},  {C::T17, 1, "800"},
        {C::T14, 1, "1"},     {C::T1, 2, "2"},      {C::T2, 2, "3"},      {C::T4, 2, "1"},
        {C::T3, 2, ""},      // zero emptied
        {C::t13, 2, "1500"}, // more hits than at bats
        {C::T16, 2, "500"},   {C::T17, 2, "1500"},  {C::T1, 3, ""},       {C::t13, 3, ""},
        {C::T17, 3, ""},      {C::T1, totals, "6"}, {C::T2, totals, "6"}, {C::t13, totals, "1000"},
        {C::T8, totals, "3"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(g->text(c.column, c.row), c.text)
            << columnName(c.column).toStdString() << "(" << c.row << ")";

    // Game 1 is the win, game 2 the loss, and game 3, which has no line score at all, the tie.
    EXPECT_EQ(g->FilterWins, 1);
    EXPECT_EQ(g->FilterLosses, 1);
    EXPECT_EQ(g->FilterTies, 1);
    // Inning cells add across games: the home first is 2 + 2 = 4. The eleventh cell is the
    // innings' 4 + 3 = 7, not the stored 5 + 1 = 6, while the twelfth and thirteenth cells come
    // straight from game 1's stored values.
    const QStringList home = {"4", "3", "0", "0", "0", "0", "0", "0", "0", "0", "7", "6", "0"};
    const QStringList away = {"3", "4", "0", "0", "0", "0", "0", "0", "0", "0", "7", "0", "1"};
    for (int k = 1; k <= kLineScoreCells; ++k) {
        EXPECT_EQ(g->lineText(LineRow::Thome, k), home[k - 1]) << k;
        EXPECT_EQ(g->lineText(LineRow::taway, k), away[k - 1]) << k;
    }
    EXPECT_EQ(g->Lhome, FixedText<50>("Hawks").str()); // the stored field, blanks and all
    EXPECT_EQ(g->Laway, "");
    EXPECT_EQ(g.session.ChangesPending, 0);
    EXPECT_EQ(g.session.GridLoading, 0);
    EXPECT_EQ(g.session.FilterFilling, 0);
}

TEST_F(TotalsFixture, DefensiveSumsInningsAsDecimals) {
    TestGrid g(2, Defensive);
    show(g);
    const int totals = g->TotalsRow();
    // Innings are added as the typed decimals, 2.1 + 1.2 = 3.3, and T12 is worked out from that
    // sum: 1 earned run * 9 / 3.3 = 2.727, shown as 2.73. T6 reads (3 put outs + 1 assist) / 4
    // chances as 1000.
    EXPECT_EQ(g->text(C::T7, 1), "3.3");
    EXPECT_EQ(g->text(C::T7, totals), "3.3");
    EXPECT_EQ(g->text(C::T2, 1), "3");
    EXPECT_EQ(g->text(C::T5, 1), "4");
    EXPECT_EQ(g->text(C::T6, 1), "1000");
    EXPECT_EQ(g->text(C::T12, 1), "2.73");
    EXPECT_EQ(g->text(C::T14, 1), "1");
    EXPECT_EQ(g->text(C::T12, totals), "2.73");
    EXPECT_EQ(g->text(C::T17, 1), "");
    // Player 2 pitched 0 innings and has no fielding, so these cells stay empty rather than
    // showing 0.
    EXPECT_EQ(g->text(C::T7, 2), "");
    EXPECT_EQ(g->text(C::T6, 2), "");
}

TEST(FilterTotals, InningsOfASeasonSumAsTheDecimalsTyped) {
    // Summed as singles, these five read 8.699999 in the cell.
    TeamStore team;
    const float innings[] = {2.1f, 1.2f, 2.1f, 1.2f, 2.1f};
    for (qint16 n = 1; n <= 5; ++n) {
        team.ScheduleRecs.push_back(test::aGame(n).on(2004, 4, n).against("Tigers"));
        GameStatsRecord r = test::statsFor(n);
        r.PlayerId = {1, 2};
        // Player 2 pitches 3.1 in each of the five games, 15.5 in all, so the totals row is 8.7 +
        // 15.5 = 24.2.
        r.InningsPitched = {innings[n - 1], 3.1f};
        team.StatsRecords().push_back(r);
    }
    TestGrid g(2, Defensive);
    g.session.GamesList = BuildGamesList(team);
    g->filter = {"Apr. 01, 2004", "Apr. 30, 2004", " ALL TEAMS", "0"};
    ShowFilterTotals(*g, team);
    EXPECT_EQ(g->text(C::T7, 1), "8.7");
    EXPECT_EQ(g->text(C::T7, 2), "15.5");
    EXPECT_EQ(g->text(C::T7, g->TotalsRow()), "24.2");
}

TEST(FilterTotals, AGameNumberTwiceInTheTableCountsItsFirstRecord) {
    // Both records pair with the game's schedule entry, so the games list
    // holds the game twice, and each time the first record is the one read.
    TeamStore team;
    team.ScheduleRecs = {test::aGame(1).on(2004, 4, 5).against("Tigers")};
    GameStatsRecord first = test::statsFor(1);
    first.PlayerId = {1};
    first.AtBats = {3};
    GameStatsRecord second = test::statsFor(1);
    second.PlayerId = {1};
    second.AtBats = {7};
    team.StatsRecords() = {first, second};
    TestGrid g(1);
    g.session.GamesList = BuildGamesList(team);
    ASSERT_EQ(g.session.GamesList.size(), 2u);
    g->filter = {"Apr. 01, 2004", "Apr. 30, 2004", " ALL TEAMS", "0"};
    ShowFilterTotals(*g, team);
    // Game 1's first record is read once for each of its two list entries: 3 + 3 = 6. The second
    // record's 7 is never read.
    EXPECT_EQ(g->text(C::T1, 1), "6");
}

TEST_F(TotalsFixture, FilterDecidesWhichGamesPass) {
    struct Case {
        const char* name;
        QString from, to, opponent, type;
        const char* abTotal;
        int wins, losses, ties;
    };
    // Each row is traced from the fixture. Playoff picks game 2 (at bats 1 + 0). The first day
    // picks game 1 (3 + 1, with id 9's 4 left out). Jun. 01 picks game 3, where id 2 counts only
    // its first slot, 1. The trimmed Tigers pass games 1 and 3, giving 4 + 1 = 5, while the
    // lower-case name matches nothing.
    const std::vector<Case> cases = {
        {"playoff only", "Apr. 05, 2004", "Jun. 01, 2004", " ALL TEAMS", "3", "1", 0, 1, 0},
        {"first day", "Apr. 05, 2004", "Apr. 05, 2004", " ALL TEAMS", "0", "4", 1, 0, 0},
        {"last day, year entry form", "Jun. 01,2004", "Jun. 01,2004", " ALL TEAMS", "0", "1", 0, 0, 1},
        {"opponent trimmed", "Jan. 01,2004", "Dec. 31,2004", "Tigers   ", "0", "5", 1, 0, 1},
        {"opponent letter case", "Jan. 01,2004", "Dec. 31,2004", "tigers", "0", "", 0, 0, 0},
        {"practice never counts", "Jun. 02, 2004", "Jun. 02, 2004", " ALL TEAMS", "0", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        TestGrid g(2);
        show(g, c.from, c.to, c.opponent, c.type);
        EXPECT_EQ(g->text(C::T1, g->TotalsRow()), c.abTotal) << c.name;
        EXPECT_EQ(g->FilterWins, c.wins) << c.name;
        EXPECT_EQ(g->FilterLosses, c.losses) << c.name;
        EXPECT_EQ(g->FilterTies, c.ties) << c.name;
    }
}

TEST_F(TotalsFixture, NoPassingGameOrNoFilterYetShowsAnEmptyGrid) {
    for (const QString& from : {QString("Jan. 01,1999"), QString()}) {
        TestGrid g(2);
        g->setText(C::T3, 1, "7"); // a game shown before
        g->setLineText(LineRow::Thome, 3, "2");
        // An empty from date stands for a filter never set. Both that and a 1999 range with no
        // games must wipe out the values left from an earlier display.
        show(g, from, from.isEmpty() ? QString() : QString("Dec. 31,1999"), QString(), QString());
        for (int row = 1; row <= g->TotalsRow(); ++row) {
            for (C c : kAllStatColumns)
                EXPECT_EQ(g->text(c, row), "") << columnName(c).toStdString() << row;
        }
        for (LineRow line : {LineRow::Thome, LineRow::taway}) {
            // Every line-score cell is emptied except the runs cell, which shows 0.
            for (int k = 1; k <= kLineScoreCells; ++k)
                EXPECT_EQ(g->lineText(line, k), k == kLineScoreRuns ? "0" : "") << k;
        }
        EXPECT_EQ(g->FilterWins + g->FilterLosses + g->FilterTies, 0);
        EXPECT_EQ(g.session.ChangesPending, 0);
    }
}

} // namespace
} // namespace dv
