/*
 * Checks how StatsGrid reacts to cell edits. An edit fires onCellChanged, keeps the totals row
 * equal to the column sums, recomputes derived cells such as T1 and the averages, and raises
 * session.ChangesPending. Tests drive the grid either with setText, one whole value at a time, or
 * with TestGrid::type, which sends each prefix of the text as a separate edit. The session flags
 * GridLoading and FilterFilling switch most of this off while code fills the grid, and the type
 * calls refuse input while either is set. Key releases apply a win, loss and save rule in
 * defensive mode.
 */
#include "StatsTestGrid.h"

#include <gtest/gtest.h>

#include <map>

namespace dv {
namespace {

using test::TestGrid;
using C = StatCol;

TEST(StatsGrid, TypingTwelveRunsOneChangePerDigitAndKeepsTotalsInStep) {
    TestGrid g(3);
    g->setText(C::T3, 2, "4");
    // Counts onCellChanged calls per column index and row, so the test can check that each totals
    // and derived cell changes once per edit.
    std::map<std::pair<int, int>, int> changes;
    const auto key = [](C c, int row) { return std::make_pair(index(c), row); };
    g->onCellChanged = [&](C c, int row) { ++changes[key(c, row)]; };
    const int totals = g->TotalsRow();

    // Row 2 already holds 4, so the T3 total reads 5 after row 1 gets 1, and T1 of row 1 follows
    // T3.
    g->setText(C::T3, 1, "1");
    EXPECT_EQ(changes[key(C::T3, totals)], 1);
    EXPECT_EQ(g->text(C::T3, totals), "5");
    EXPECT_EQ(g->text(C::T1, 1), "1");
    EXPECT_EQ(g->text(C::T1, totals), "5");

    changes.clear();
    // Going from "1" to "12" is one edit, so each dependent cell changes once; the total becomes
    // 12 + 4 = 16, and ColumnValue holds the same numbers as the text.
    g->setText(C::T3, 1, "12");
    EXPECT_EQ(changes[key(C::T3, totals)], 1);
    EXPECT_EQ(changes[key(C::T1, 1)], 1);
    EXPECT_EQ(g->text(C::T3, totals), "16");
    EXPECT_EQ(g->text(C::T1, 1), "12");
    EXPECT_EQ(g->text(C::T1, totals), "16");
    EXPECT_FLOAT_EQ(g->ColumnValue(C::T3, 1), 12);
    EXPECT_FLOAT_EQ(g->ColumnValue(C::T3, totals), 16);
    // ChangesPending acts as a flag, not a count: three edits still leave it at 1.
    EXPECT_EQ(g.session.ChangesPending, 1);

    changes.clear();
    g->setText(C::T3, 1, "12"); // the same text again is no change
    EXPECT_TRUE(changes.empty());
}

// Row 1 has 2 in T3 and one hit in T8, and row 2 has 3 in T3. Row 1 averages 1/3 = 333, and the
// totals divide the one hit by 3 + 3 = 6, which gives 167.
TEST(StatsGrid, ASingleUpdatesHitsAtBatsAverageAndTheTeamTotals) {
    TestGrid g(2);
    const int totals = g->TotalsRow();
    g.type(C::T3, 1, "2");
    g.type(C::T3, 2, "3");
    g.type(C::T8, 1, "1");
    EXPECT_EQ(g->text(C::T2, 1), "1");
    EXPECT_EQ(g->text(C::T1, 1), "3");
    EXPECT_EQ(g->text(C::t13, 1), "333");
    EXPECT_EQ(g->text(C::T16, 1), "333");
    EXPECT_EQ(g->text(C::T17, 1), "333");
    EXPECT_EQ(g->text(C::T8, totals), "1");
    EXPECT_EQ(g->text(C::T2, totals), "1");
    EXPECT_EQ(g->text(C::T1, totals), "6");
    EXPECT_EQ(g->text(C::t13, totals), "167");
    EXPECT_EQ(g->text(C::T16, totals), "167");
    EXPECT_EQ(g->text(C::T17, totals), "167");
}

// A value written straight into a totals cell is overwritten with the column sum, 2 + 1 = 3, in
// both the text and ColumnValue.
TEST(StatsGrid, TypingIntoATotalsCellIsReplacedByTheColumnTotal) {
    TestGrid g(2);
    g.type(C::T14, 1, "2");
    g.type(C::T14, 2, "1");
    g->setText(C::T14, g->TotalsRow(), "99");
    EXPECT_EQ(g->text(C::T14, g->TotalsRow()), "3");
    EXPECT_FLOAT_EQ(g->ColumnValue(C::T14, g->TotalsRow()), 3);
}

// Row 1 has 3+2+1 = 6 in T5 and 5/6 = 833 in T6. Row 2 adds 4 in T2, so the totals read 10 and
// (5+4)/10 = 900. T12 for row 2 in a 7-inning game is 1*7/3 = 2.33, and the totals match because
// only row 2 has T7 and T11.
TEST(StatsGrid, DefensiveEntriesFollowIntoChancesFieldingAndEra) {
    TestGrid g(2, Defensive, 7);
    const int totals = g->TotalsRow();
    g.type(C::T2, 1, "3");
    g.type(C::T3, 1, "2");
    g.type(C::T4, 1, "1");
    g.type(C::T2, 2, "4");
    EXPECT_EQ(g->text(C::T5, 1), "6");
    EXPECT_EQ(g->text(C::T6, 1), "833");
    EXPECT_EQ(g->text(C::T5, totals), "10");
    EXPECT_EQ(g->text(C::T6, totals), "900");
    g.type(C::T11, 2, "1");
    g.type(C::T7, 2, "3");
    EXPECT_EQ(g->text(C::T12, 2), "2.33");
    EXPECT_EQ(g->text(C::T12, totals), "2.33");
    EXPECT_EQ(g->text(C::t13, 1), ""); // po with no hidden at bats
}

// For each of the two loading flags, writes into entry and computed columns must not set
// ChangesPending, fill the totals row, recompute t13 or update ColumnValue.
TEST(StatsGrid, NothingIsMarkedOrSummedWhileCodeFillsTheGrid) {
    for (int flag : {0, 1}) {
        TestGrid g(2);
        (flag == 0 ? g.session.GridLoading : g.session.FilterFilling) = 1;
        for (C c : {C::T3, C::T8, C::T1, C::T2, C::T5, C::T14})
            g->setText(c, 1, "2");
        EXPECT_EQ(g.session.ChangesPending, 0);
        EXPECT_EQ(g->text(C::T3, g->TotalsRow()), "");
        EXPECT_EQ(g->text(C::t13, 1), "");
        EXPECT_FLOAT_EQ(g->ColumnValue(C::T3, 1), 0);
        // The computed slugging and the averages only mark the game, even now.
        g->setText(C::T16, 1, "500");
        EXPECT_EQ(g.session.ChangesPending, 1);
    }
}

// Typed while the handling is stopped, an entry would be neither summed nor
// marked, and the next load would drop it unasked: the grid refuses it.
TEST(StatsGrid, TypingIsRefusedWhileTheHandlingIsStoppedAndTakenAfter) {
    // Each pass seeds the line score and notes, clears ChangesPending so the refusals can be seen
    // to leave it at 0, then sets one of the two flags.
    for (int flag : {0, 1}) {
        TestGrid g(2);
        g->setLineText(LineRow::Thome, 3, "1");
        g->setNotes("rain");
        g.session.ChangesPending = 0;
        (flag == 0 ? g.session.GridLoading : g.session.FilterFilling) = 1;
        // takesTyping reports the same refusal that each type call returns as false, and the
        // refused calls leave the cells, line score and notes untouched.
        EXPECT_FALSE(g->takesTyping());
        EXPECT_FALSE(g->typeText(C::T3, 1, "4"));
        EXPECT_FALSE(g->typeText(C::T16, 1, "500"));
        EXPECT_FALSE(g->typeLineText(LineRow::Thome, 3, "2"));
        EXPECT_FALSE(g->typeNotes("rain delay"));
        EXPECT_EQ(g->text(C::T3, 1), "");
        EXPECT_EQ(g->text(C::T16, 1), "");
        EXPECT_EQ(g->lineText(LineRow::Thome, 3), "1");
        EXPECT_EQ(g->notes(), "rain");
        EXPECT_EQ(g.session.ChangesPending, 0);

        // Once both flags are cleared the same calls are taken: the entry reaches the totals row
        // and marks the game.
        g.session.GridLoading = 0;
        g.session.FilterFilling = 0;
        EXPECT_TRUE(g->typeText(C::T3, 1, "4"));
        EXPECT_EQ(g->text(C::T3, g->TotalsRow()), "4");
        EXPECT_EQ(g.session.ChangesPending, 1);
        EXPECT_TRUE(g->typeLineText(LineRow::Thome, 3, "2"));
        EXPECT_TRUE(g->typeNotes("rain delay"));
        EXPECT_EQ(g->notes(), "rain delay");
    }
}

// setLineText and setNotes both set ChangesPending, but setting the notes to the text they already
// hold does not.
TEST(StatsGrid, LineScoreAndNotesChangesMarkTheGame) {
    TestGrid g(1);
    g->setLineText(LineRow::Thome, 3, "2");
    EXPECT_EQ(g.session.ChangesPending, 1);
    g.session.ChangesPending = 0;
    g->setNotes("rain delay");
    EXPECT_EQ(g.session.ChangesPending, 1);
    g.session.ChangesPending = 0;
    g->setNotes("rain delay");
    EXPECT_EQ(g.session.ChangesPending, 0);
}

// In defensive mode with the game filter hidden, a key release in T14, T15 or T16 holding a value
// such as 1, 2 or 3 sets that cell to 1 and clears the other two. A value of 0, offensive mode or
// a shown filter leaves all three as they were. T16 is checked only in defensive mode.
TEST(StatsGrid, WinLossSaveRuleOnKeyRelease) {
    const struct {
        const char* name;
        qint16 mode;
        bool filterShown;
        C column;
        const char* typed;
        const char* w;
        const char* l;
        const char* s;
    } cases[] = {
        {"W of 2", Defensive, false, C::T14, "2", "1", "", ""},
        {"L of 1", Defensive, false, C::T15, "1", "", "1", ""},
        {"S of 3", Defensive, false, C::T16, "3", "", "", "1"},
        {"W of 0", Defensive, false, C::T14, "0", "0", "1", "1"},
        {"offensive", Offensive, false, C::T14, "2", "2", "1", "1"},
        {"game filter shown", Defensive, true, C::T14, "2", "2", "1", "1"},
    };
    for (const auto& c : cases) {
        TestGrid g(2, c.mode);
        for (C col : {C::T14, C::T15, C::T16})
            g->setText(col, 1, "1");
        g->setText(c.column, 1, QString::fromLatin1(c.typed));
        g->keyUp(c.column, 1, '2', c.filterShown);
        EXPECT_EQ(g->text(C::T14, 1), QString::fromLatin1(c.w)) << c.name;
        EXPECT_EQ(g->text(C::T15, 1), QString::fromLatin1(c.l)) << c.name;
        if (c.mode == Defensive) {
            EXPECT_EQ(g->text(C::T16, 1), QString::fromLatin1(c.s)) << c.name;
        }
    }
    // The rule also runs on an arrow key: kKeyDown still rewrites 2 to 1, and the totals row is
    // summed again.
    TestGrid g(2, Defensive);
    g->setText(C::T14, 1, "2");
    g->keyUp(C::T14, 1, kKeyDown, false);
    EXPECT_EQ(g->text(C::T14, g->TotalsRow()), "1"); // the totals follow the rewrite
}

// Sums in T7 are shown without float noise: 2.1 + 3.3 reads 5.4, and 4.333333 three times,
// 12.999999, reads 13.
TEST(StatsGrid, InningsPitchedTotalShowsNoNoiseOfTheSingleSum) {
    TestGrid g(3, Defensive);
    g->setText(C::T7, 1, "2.1");
    g->setText(C::T7, 2, "3.3");
    EXPECT_EQ(g->text(C::T7, g->TotalsRow()), "5.4");
    g->setText(C::T7, 1, "4.333333");
    g->setText(C::T7, 2, "4.333333");
    g->setText(C::T7, 3, "4.333333");
    EXPECT_EQ(g->text(C::T7, g->TotalsRow()), "13");

    TestGrid four(4, Defensive); // as singles: 6.599999
    for (int row = 1; const char* ip : {"2.1", "1.2", "3.1", "0.2"})
        four->setText(C::T7, row++, ip);
    EXPECT_EQ(four->text(C::T7, four->TotalsRow()), "6.6");
}

// The totals text writes a large sum out in plain digits rather than in exponent form or wrapped
// to a small integer.
TEST(StatsGrid, TotalsShowValuesTooLargeForTheRecord) {
    TestGrid g(2);
    g->setText(C::T3, 1, "9E9");
    g->setText(C::T3, 2, "1");
    EXPECT_EQ(g->text(C::T3, g->TotalsRow()), "8999999488");
    EXPECT_EQ(g->text(C::T1, g->TotalsRow()), "8999999489");
}

} // namespace
} // namespace dv
