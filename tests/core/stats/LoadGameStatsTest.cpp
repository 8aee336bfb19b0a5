/*
 * Checks ShowGameInGrid. It finds the stats records of one scheduled game and writes each player's
 * values into the row of that player's id. It then works out the derived and totals cells and
 * fills the line score, notes and game labels. Each test builds a record and a grid of roster ids
 * 1 to n in offensive or defensive mode, then reads the cells back as text.
 */
#include "StatsTestGrid.h"

#include "core/stats/LoadGameStats.h"
#include "core/store/TeamStore.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::TestGrid;
using C = StatCol;
using Save = StatsGrid::SaveButton;

struct LoadFixture : ::testing::Test {
    TeamStore team;
    void SetUp() override {
        team.ScheduleRecs = {test::aGame(7).on(2004, 4, 5).against("Tigers  ").team("Hawks").at("6:30 PM   ", "")};
    }
    // The game is looked up by number 7, with the schedule entry's date and its padded time.
    void load(TestGrid& g) { ShowGameInGrid(*g, team, 7, team.ScheduleRecs[0].GameDate, "6:30 PM   "); }
};

TEST_F(LoadFixture, OffensiveRecordShowsItsTextsJoinedByPlayerId) {
    GameStatsRecord r = test::statsFor(7);
    r.PlayerId = {2, 1, 9};          // another order than the roster; id 9 left the roster
    r.StrikeOuts = {2, 149, 5};
    r.AtBats = {3, 150, 7};
    r.Hits = {1, 1, 2};
    r.Singles = {1, 1, 2};
    r.BattingAvg = {333, 7, 286};
    r.Runs = {0, -1, 4};
    r.Slugging = {1500.f, 0.f, 0.f};
    r.OnBaseAvg = {5.f, 67.f, 0.f};
    r.TeamLineScore[0] = 1;
    r.TeamLineScore[10] = 9; // stored R differs from the innings
    r.GameNotes = QStringLiteral("  fine day");
    team.StatsRecords() = {test::statsFor(3), r};

    // Row 1 is id 1, filled from record slot 2, and row 2 is id 2, filled from slot 1; row 3 must
    // lose the earlier 8.
    TestGrid g(3); // ids 1, 2, 3; player 3 has no slot
    g->setText(C::T3, 3, "8"); // something shown before
    load(g);
    const int totals = g->TotalsRow();

    // Averages show three digits with leading zeros (7 as 007), a zero cell is left empty, and a
    // negative is still shown.
    EXPECT_EQ(g->text(C::T3, 1), "149");
    EXPECT_EQ(g->text(C::t13, 1), "007");
    EXPECT_EQ(g->text(C::T14, 1), "-1"); // negatives stay
    EXPECT_EQ(g->text(C::T17, 1), "067");
    EXPECT_EQ(g->text(C::t13, 2), "333");
    EXPECT_EQ(g->text(C::T16, 2), "1500");
    EXPECT_EQ(g->text(C::T17, 2), "005");
    EXPECT_EQ(g->text(C::T14, 2), ""); // zero emptied
    EXPECT_EQ(g->text(C::T3, 3), "");
    EXPECT_FLOAT_EQ(g->ColumnValue(C::T3, 1), 149);
    // Totals add only the rows on the grid: strikeouts 149 + 2 = 151 and at bats 150 + 3 = 153,
    // with id 9's slot left out. The totals average is worked out again: 2 hits over 153 at bats
    // gives 013.
    EXPECT_EQ(g->text(C::T3, totals), "151"); // slot of id 9 not counted
    EXPECT_EQ(g->text(C::T1, totals), "153");
    EXPECT_EQ(g->text(C::t13, totals), "013");
    EXPECT_EQ(g->text(C::T17, totals), "013");
    EXPECT_EQ(g->lineText(LineRow::Thome, 1), "1");
    EXPECT_EQ(g->lineText(LineRow::Thome, 2), "");
    // The R cell shows the stored 9 as it is, though the innings add to 1.
    EXPECT_EQ(g->lineText(LineRow::Thome, kLineScoreRuns), "9");
    EXPECT_EQ(g->notes(), "fine day");
    EXPECT_EQ(g->Ldate, "Apr. 05, 2004");
    EXPECT_EQ(g->Ltime, "6:30 PM");
    EXPECT_EQ(g->Lhome, "Hawks");
    EXPECT_EQ(g->Laway, "Tigers");
    EXPECT_EQ(g->LoadedGameId, 7);
    // LoadedStatsIndex is the record's place in the table, 1 here because game 3's record comes
    // first.
    EXPECT_EQ(g->LoadedStatsIndex, 1);
    EXPECT_EQ(g->VisibleSave, Save::Command4);
    EXPECT_EQ(g.session.ChangesPending, 0);
    EXPECT_EQ(g.session.GridLoading, 0);
}

TEST_F(LoadFixture, DefensiveRecordShowsEraInnningsAndWorksOutFielding) {
    GameStatsRecord r = test::statsFor(7);
    r.PlayerId = {1, 2};
    r.PutOuts = {3, 0};
    r.Assists = {2, 0};
    r.Errors = {1, 0};
    r.Chances = {6, 0};
    r.FieldingAvg = {999.f, 0.f}; // never read: worked out again
    r.InningsPitched = {4.333333f, 2.f};
    r.EarnedRuns = {0, 1};
    r.EarnedRunAvg = {0.5f, 4.5f};
    r.Wins = {1, 0};
    team.StatsRecords() = {r};

    TestGrid g(2, Defensive, 9);
    load(g);
    const int totals = g->TotalsRow();
    EXPECT_EQ(g->text(C::T7, 1), "4.333333");
    EXPECT_EQ(g->text(C::T12, 1), ".50");
    EXPECT_EQ(g->text(C::T12, 2), "4.50");
    // Fielding is worked out from the record, (3 put outs + 2 assists) / 6 chances = 833, and the
    // stored 999 is ignored. An ERA below 1 drops its leading zero.
    EXPECT_EQ(g->text(C::T6, 1), "833");
    EXPECT_EQ(g->text(C::T14, 1), "1");
    EXPECT_EQ(g->text(C::T7, totals), "6.333333");
    // The totals ERA is 1 earned run * 9 / 6.333333 innings = 1.421, shown as 1.42.
    EXPECT_EQ(g->text(C::T12, totals), "1.42"); // era of the totals, worked out again
    EXPECT_EQ(g->text(C::T6, totals), "833");
    EXPECT_EQ(g->text(C::T14, totals), "1");
    EXPECT_FLOAT_EQ(g->ColumnValue(C::T12, 1), 0.5f);
}

TEST_F(LoadFixture, AGameWithoutARecordEmptiesTheGridAndKeepsTheIndex) {
    team.StatsRecords() = {test::statsFor(3)};
    TestGrid g(2);
    g->LoadedStatsIndex = 4;
    g->setText(C::T3, 1, "3");
    g->setLineText(LineRow::taway, 1, "2");
    load(g);
    EXPECT_EQ(g->text(C::T3, 1), "");
    EXPECT_EQ(g->text(C::T1, g->TotalsRow()), "");
    EXPECT_EQ(g->text(C::T17, g->TotalsRow()), "");
    EXPECT_EQ(g->lineText(LineRow::taway, 1), "");
    // With no record the grid is emptied and the first save button shown, while LoadedStatsIndex
    // keeps its earlier 4.
    EXPECT_EQ(g->VisibleSave, Save::Command1);
    EXPECT_EQ(g->LoadedStatsIndex, 4);
    EXPECT_EQ(g.session.ChangesPending, 0);
}

TEST_F(LoadFixture, PlateAppearancesWithoutReachingBaseShowTeamObaOfZero) {
    GameStatsRecord r = test::statsFor(7);
    r.PlayerId = {1};
    r.StrikeOuts = {3};
    r.AtBats = {3};
    team.StatsRecords() = {r};
    TestGrid g(1);
    load(g);
    // Row 2 is the totals row of this one-player grid: three at bats without reaching base give a
    // team OBA of 000, while slugging and average stay empty.
    EXPECT_EQ(g->text(C::T17, 2), "000");
    EXPECT_EQ(g->text(C::T16, 2), "");
    EXPECT_EQ(g->text(C::t13, 2), "");
}

TEST_F(LoadFixture, TwoRecordsOfOneGameAreBothApplied) {
    GameStatsRecord a = test::statsFor(7), b = test::statsFor(7);
    a.PlayerId = {1};
    a.Walks = {2};
    a.GameNotes = QStringLiteral("first");
    b.PlayerId = {1};
    b.Walks = {1};
    b.GameNotes = QStringLiteral("second");
    team.StatsRecords() = {a, test::statsFor(4), b};
    TestGrid g(1);
    load(g);
    // Row 1 shows the later record's walks, while the totals add both records, 2 + 1 = 3. The
    // notes and the index also follow the later record.
    EXPECT_EQ(g->text(C::T6, 1), "1");
    EXPECT_EQ(g->text(C::T6, 2), "3");
    EXPECT_EQ(g->notes(), "second");
    EXPECT_EQ(g->LoadedStatsIndex, 2);
}

} // namespace
} // namespace dv
