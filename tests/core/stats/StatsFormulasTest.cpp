/*
 * Table-driven checks of the grid's computed cells and of the line score's run total. Each formula
 * case builds a fresh TestGrid, types its inputs into row 1 in the listed order and reads one
 * result cell back as text. Expected texts are averages written as digits with no point, a
 * two-place figure for T12, or an empty string when the divisor is zero or the inputs do not fit
 * together. The line-score tests write cells 1 to 10 of a row directly, then send a key release,
 * which triggers the sum.
 */
#include "StatsTestGrid.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace dv {
namespace {

using test::TestGrid;
using C = StatCol;

// One formula check: the mode and innings per game given to TestGrid, the inputs, and the cell
// whose text must equal expected.
struct FormulaCase {
    const char* name;
    qint16 mode;
    qint16 inningsPerGame;
    std::vector<std::pair<C, const char*>> typed; // into row 1, in order
    C result;
    const char* expected;
};

TEST(StatsFormulas, ComputedCellsOfARow) {
    // Worked examples: 1 hit in 3 is 1/3, shown as 333, and 1 in 15 shows as 067. T12 of 2 runs
    // over 6 innings of a 9-inning game is 2*9/6 = 3.00, and 1 over 3 of 7 is 2.33. T2=3, T3=2,
    // T4=1 give 6 in T5 and 5/6, shown as 833, in T6. In the "hit of everything" case T2 adds
    // 1+1+1+2.5 = 5.5.
    const FormulaCase cases[] = {
        {"1 hit in 3", Offensive, 9, {{C::T3, "2"}, {C::T8, "1"}}, C::t13, "333"},
        {"2 hits in 3", Offensive, 9, {{C::T3, "1"}, {C::T8, "2"}}, C::t13, "667"},
        {"3 hits in 3", Offensive, 9, {{C::T8, "3"}}, C::t13, "1000"},
        {"0 hits in 3", Offensive, 9, {{C::T3, "3"}}, C::t13, "0"},
        {"1 hit in 15", Offensive, 9, {{C::T3, "14"}, {C::T8, "1"}}, C::t13, "067"},
        {"1 hit in 150", Offensive, 9, {{C::T3, "149"}, {C::T8, "1"}}, C::t13, "07"},
        {"1 hit in 101", Offensive, 9, {{C::T3, "100"}, {C::T8, "1"}}, C::t13, "010"},
        {"hits above at bats", Offensive, 9, {{C::T3, "-2"}, {C::T8, "2"}, {C::T4, "1"}}, C::t13, ""},
        {"no at bats", Offensive, 9, {{C::T6, "1"}}, C::t13, ""},
        {"oba 1 hit 1 walk in 3", Offensive, 9, {{C::T3, "2"}, {C::T8, "1"}, {C::T6, "1"}}, C::T17, "500"},
        {"oba 3 at bats only", Offensive, 9, {{C::T3, "3"}}, C::T17, "000"},
        {"oba a walk alone", Offensive, 9, {{C::T6, "1"}}, C::T17, "1000"},
        {"oba nothing", Offensive, 9, {{C::T12, "2"}}, C::T17, ""},
        {"slg a double in 3", Offensive, 9, {{C::T3, "2"}, {C::T9, "1"}}, C::T16, "667"},
        {"slg a home run in 1", Offensive, 9, {{C::T11, "1"}}, C::T16, "4000"},
        {"slg no hits in 3", Offensive, 9, {{C::T3, "3"}}, C::T16, ""},
        {"ab of everything", Offensive, 9,
         {{C::T3, "1"}, {C::T4, "1"}, {C::T7, "1"}, {C::T8, "1"}, {C::T9, "1"}, {C::T10, "1"}, {C::T11, "1"},
          {C::T5, "1"}, {C::T6, "1"}, {C::T18, "1"}},
         C::T1, "7"},
        {"hit of everything", Offensive, 9, {{C::T8, "1"}, {C::T9, "1"}, {C::T10, "1"}, {C::T11, "2.5"}}, C::T2, "5.5"},
        {"chances", Defensive, 9, {{C::T2, "3"}, {C::T3, "2"}, {C::T4, "1"}}, C::T5, "6"},
        {"fielding", Defensive, 9, {{C::T2, "3"}, {C::T3, "2"}, {C::T4, "1"}}, C::T6, "833"},
        {"fielding no chances", Defensive, 9, {{C::T7, "1"}}, C::T6, ""},
        {"era 2 in 6 of 9", Defensive, 9, {{C::T11, "2"}, {C::T7, "6"}}, C::T12, "3.00"},
        {"era 1 in 3 of 7", Defensive, 7, {{C::T11, "1"}, {C::T7, "3"}}, C::T12, "2.33"},
        {"era 1 in 18 of 9", Defensive, 9, {{C::T11, "1"}, {C::T7, "18"}}, C::T12, ".50"},
        {"era no earned runs", Defensive, 9, {{C::T7, "3"}}, C::T12, ""},
        {"era ip 0", Defensive, 9, {{C::T11, "2"}, {C::T7, "0"}}, C::T12, ""},
        {"era ip blank", Defensive, 9, {{C::T11, "2"}}, C::T12, ""},
        {"defensive leaves ab alone", Defensive, 9, {{C::T3, "2"}, {C::T8, "1"}}, C::T1, ""},
    };
    // A fresh grid for each case, so no input or total carries over from one case to the next.
    for (const FormulaCase& c : cases) {
        TestGrid g(3, c.mode, c.inningsPerGame);
        // type() sends the text one prefix at a time, so each case also passes through its partial
        // values, such as "1" before "14".
        for (const auto& [column, text] : c.typed)
            g.type(column, 1, QString::fromLatin1(text));
        // The case name is streamed so that a failure names the row of the table that broke.
        EXPECT_EQ(g->text(c.result, 1), QString::fromLatin1(c.expected)) << c.name;
    }
}

// Row 1 first gets 2, 1 and 1 in T3, T8 and T6, giving (1+1)/(3+1) = 500 in T17; then T8 and T3
// are cleared directly, leaving only T6.
TEST(StatsFormulas, RemovingTheLastAtBatInputBlanksTheAverages) {
    TestGrid g(2);
    g.type(C::T3, 1, "2");
    g.type(C::T8, 1, "1");
    g.type(C::T6, 1, "1");
    ASSERT_EQ(g->text(C::T17, 1), "500");
    g->setText(C::T8, 1, "");
    g->setText(C::T3, 1, "");
    // T1 reads 0 rather than blank, while t13 and T16 go blank because their divisor is gone.
    EXPECT_EQ(g->text(C::T1, 1), "0");
    EXPECT_EQ(g->text(C::t13, 1), "");
    EXPECT_EQ(g->text(C::T16, 1), "");
    EXPECT_EQ(g->text(C::T17, 1), "1000"); // the walk keeps the on-base average
}

TEST(StatsFormulas, LineScoreRunsRoundEachAdditionHalfToEven) {
    const struct {
        std::vector<const char*> innings; // cells 1 to 10
        const char* runs;
    } cases[] = {
        {{"1", "0", "2", "0", "0", "0", "0", "0", "0", "1"}, "4"},
        {{"", "", "3"}, "3"},
        {{"2.5"}, "2"},
        {{"2.5", "2.5"}, "4"},
        {{"1a", "x"}, "1"},
        {{"30000", "30000"}, "60000"}, // shown as it is, not wrapped
    };
    for (const auto& c : cases) {
        TestGrid g(1);
        for (std::size_t k = 0; k < c.innings.size(); ++k)
            g->setLineText(LineRow::taway, int(k + 1), QString::fromLatin1(c.innings[k]));
        // A key release of an ordinary key is what fills kLineScoreRuns; setLineText alone does
        // not.
        g->lineKeyUp(LineRow::taway, '5');
        EXPECT_EQ(g->lineText(LineRow::taway, kLineScoreRuns), QString::fromLatin1(c.runs));
        // Only the row that got the key release is summed, so the home row stays blank.
        EXPECT_EQ(g->lineText(LineRow::Thome, kLineScoreRuns), "");
    }
}

TEST(StatsFormulas, ArrowKeysInTheLineScoreLeaveRunsAlone) {
    TestGrid g(1);
    g->setLineText(LineRow::Thome, 2, "3");
    // Releases of arrow keys must not trigger the sum, while any other key, even a letter, does.
    for (int key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown})
        g->lineKeyUp(LineRow::Thome, key);
    EXPECT_EQ(g->lineText(LineRow::Thome, kLineScoreRuns), "");
    g->lineKeyUp(LineRow::Thome, 'A');
    EXPECT_EQ(g->lineText(LineRow::Thome, kLineScoreRuns), "3");
}

} // namespace
} // namespace dv
