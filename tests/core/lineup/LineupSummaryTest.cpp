/*
 * Tests two things about BuildLineupSummary, with a small hand-built SummaryInput instead of a
 * loaded team. First, it turns the input into one fixed-width summary line per batting slot, plus
 * a flag for each inning that lacks enough fielders. Second, PrintLineup and PrintBattingOrder
 * place those lines on a page that a FakePlatform records, so the tests can check text, fonts and
 * twip positions. The helpers build inputs whose bench rows, jerseys, codes and batting order are
 * easy to predict. A cancelled printer dialog must leave no recording and show no prompt.
 */
#include "core/lineup/LineupSummary.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"

#include <gtest/gtest.h>

using dv::LineupSummary;
using dv::PrintJob;
using dv::SummaryInput;
using dv::test::PageRecording;

namespace {

// n bench players "F1  L1" ... with jerseys "1   " ...; each plays the codes
// given for him in innings 1, 2, ...; the batting order lists bench rows.
SummaryInput team(int n, const std::vector<QStringList>& codes, const std::vector<int>& order,
                  int innings = 9, bool floatAllowed = false) {
    SummaryInput in;
    in.innings = innings;
    in.floatAllowed = floatAllowed;
    for (int j = 1; j <= n; ++j) {
        in.benchNames.push_back(QStringLiteral("F%1  L%1").arg(j));
        in.jerseys.push_back(QString::number(j).leftJustified(4));
        // The grid is indexed by inning and then by bench row, and it always gets nine innings
        // whatever `innings` says. A player beyond `codes`, or an inning past the end of his list,
        // gets an empty code.
        for (int v = 1; v <= 9; ++v) {
            const QStringList mine = j <= int(codes.size()) ? codes[std::size_t(j - 1)] : QStringList();
            in.grid[std::size_t(v - 1)].push_back(v <= mine.size() ? mine[v - 1] : QString());
        }
    }
    // There is one batting slot per bench player. An `order` shorter than n leaves the later slots
    // at row 0, and row 0 gives an empty name. For example, n 3 and order {1, 0} give the names
    // "F1  L1", "" and "".
    for (int s = 0; s < n; ++s) {
        const int row = s < int(order.size()) ? order[std::size_t(s)] : 0;
        in.battingSlots.push_back(row > 0 ? in.benchNames[std::size_t(row - 1)] : QString());
        in.battingRows.push_back(row);
    }
    return in;
}

// Nine players, each in the same position every inning.
std::vector<QStringList> fullField(int innings = 9) {
    // Each code is repeated `innings` times, so fullField(5) leaves innings 6 to 9 empty in the
    // grid.
    const char* codes[] = {"Pi", "Ca", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    std::vector<QStringList> result;
    for (const char* c : codes)
        result.push_back(QStringList(innings, QLatin1String(c)));
    return result;
}

std::vector<int> inOrder(int n) {
    std::vector<int> order;
    for (int i = 1; i <= n; ++i)
        order.push_back(i);
    return order;
}

// Pads the expected text with blanks to the summary's line width. The line holds a slot column of
// four characters, the jersey in four, a blank and the name in 25, then the codes.
QString line(const QString& start, const QString& codes) {
    return (start + codes).leftJustified(LineupSummary::kLineWidth);
}

// Turns the per-inning flags into 1-based inning numbers. For example, a true only at index 3
// gives {4}.
std::vector<int> incompleteInnings(const LineupSummary& s) {
    std::vector<int> v;
    for (std::size_t k = 0; k < s.incomplete.size(); ++k)
        if (s.incomplete[k])
            v.push_back(int(k) + 1);
    return v;
}

} // namespace

TEST(LineupSummary, LinesAndIncompleteInnings) {
    const std::vector<QStringList> field = fullField();
    std::vector<QStringList> missingOne = field;
    missingOne[8][3] = QString(); // RF empty in inning 4
    SummaryInput tenSlots = team(10, field, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Player 10's jersey is blanked, so his line shows four blanks where the jersey goes.
    tenSlots.jerseys[9] = QStringLiteral("    ");
    SummaryInput ghost = team(9, field, inOrder(9));
    // Slot 9 names someone on no bench row. His line shows no jersey and "--" codes, and F9 is
    // left out of the batting order.
    ghost.battingSlots[8] = QStringLiteral("Nobody  Here");
    ghost.battingRows[8] = 0;
    SummaryInput longName = team(9, field, inOrder(9));
    // The name is set on both the bench and the slot. It is 12 + 2 + 12 = 26 characters, so the
    // summary line keeps only its first 25.
    longName.benchNames[0] = longName.battingSlots[0] = QStringLiteral("Abcdefghijkl  Mnopqrstuvwx");

    struct Case {
        const char* what;
        SummaryInput in;
        int slot;
        QString line;
        std::vector<int> incomplete;
    };
    const Case cases[] = {
        {"nine fielders who all bat",
         team(9, field, inOrder(9)),
         1,
         line(" 1  1    F1  L1                   ", "Pi  Pi  Pi  Pi  Pi  Pi  Pi  Pi  Pi"),
         {}},
        {"slot 9 and slot 10 share their columns; an empty jersey is four blanks",
         tenSlots,
         10,
         line(" 10      F10  L10                 ", "--  --  --  --  --  --  --  --  --"),
         {}},
        {"a fielder missing from the batting order",
         team(9, field, {1, 2, 3, 4, 5, 6, 7, 8, 0}),
         8,
         line(" 8  8    F8  L8                   ", "CF  CF  CF  CF  CF  CF  CF  CF  CF"),
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"an empty position in one inning",
         team(9, missingOne, inOrder(9)),
         9,
         line(" 9  9    F9  L9                   ", "RF  RF  RF  --  RF  RF  RF  RF  RF"),
         {4}},
        {"five innings",
         team(9, fullField(5), inOrder(9), 5),
         2,
         line(" 2  2    F2  L2                   ", "Ca  Ca  Ca  Ca  Ca"),
         {}},
        {"the float counted: nine are not enough",
         team(9, field, inOrder(9), 9, true),
         1,
         line(" 1  1    F1  L1                   ", "Pi  Pi  Pi  Pi  Pi  Pi  Pi  Pi  Pi"),
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"fewer than nine players",
         team(7, field, inOrder(7), 9),
         7,
         line(" 7  7    F7  L7                   ", "LF  LF  LF  LF  LF  LF  LF  LF  LF"),
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"a batter on no bench row",
         ghost,
         9,
         line(" 9       Nobody  Here             ", "--  --  --  --  --  --  --  --  --"),
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"a blank slot",
         team(10, field, {1, 2, 0, 4, 5, 6, 7, 8, 9, 3}),
         3,
         QString(100, QLatin1Char(' ')),
         {}},
        {"a name past 25 characters is cut",
         longName,
         1,
         line(" 1  1    Abcdefghijkl  Mnopqrstuvw", "Pi  Pi  Pi  Pi  Pi  Pi  Pi  Pi  Pi"),
         {}},
    };
    // For each case the loop checks five things: one line per batting slot, the chosen line and
    // its width of 100, the incomplete innings, one flag per inning actually played (five for the
    // five-inning case), and anyIncomplete agreeing with them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LineupSummary s = dv::BuildLineupSummary(c.in);
        ASSERT_EQ(s.SummaryLines.size(), int(c.in.battingSlots.size()));
        EXPECT_EQ(s.SummaryLines[c.slot - 1], c.line);
        EXPECT_EQ(s.SummaryLines[c.slot - 1].size(), 100);
        EXPECT_EQ(incompleteInnings(s), c.incomplete);
        EXPECT_EQ(s.incomplete.size(), std::size_t(c.in.innings));
        EXPECT_EQ(s.anyIncomplete(), !c.incomplete.empty());
    }
}

TEST(LineupSummary, BattingOrderTextIsSlotJerseyABlankAndTheName) {
    // Slot 2 is blank here, which the second check expects as 100 blanks.
    SummaryInput in = team(10, fullField(), {1, 0, 3, 4, 5, 6, 7, 8, 9, 10});
    in.benchNames[9] = in.battingSlots[9] = QStringLiteral("Abcdefghijkl  Mnopqrstuvwx");
    const LineupSummary s = dv::BuildLineupSummary(in);
    // A batting-order line has no codes and no trailing padding.
    EXPECT_EQ(s.BattingOrderLines[0], QStringLiteral(" 1  1    F1  L1"));
    EXPECT_EQ(s.BattingOrderLines[1], QString(100, QLatin1Char(' ')));
    // Unlike the summary line, the batting-order line keeps all 26 characters of the name.
    EXPECT_EQ(s.BattingOrderLines[9], QStringLiteral(" 10 10   Abcdefghijkl  Mnopqrstuvwx"));
    EXPECT_EQ(s.needed, 9);
}

namespace {

// The fakes live as long as the platform they were handed to.
const PageRecording& print(dv::Platform& platform, dv::test::FakePlatform& fakes, bool lineup,
                           const LineupSummary& s) {
    // The date ends in a blank that the expected titles do not show after "6 pm".
    const QString game = QStringLiteral("Eagles at Hawks  5/4/04");
    const QString date = QStringLiteral("May. 04, 2004 at 6 pm ");
    // Both printouts go through the same checked call. The recording is then taken from the fake
    // printer that the platform printed to.
    EXPECT_EQ(lineup ? dv::PrintLineup(platform, dv::Asker{}, game, date, s)
                     : dv::PrintBattingOrder(platform, dv::Asker{}, game, date, s),
              PrintJob::Result::Printed);
    return *fakes.printer->recording;
}

} // namespace

TEST(LineupSummaryPrintouts, LineupRowsInGroupsOfThreeBetweenHeadingsAndRules) {
    const QString heading =
        QStringLiteral("Bats #    Player                   1   2   3   4   5   6   7   8   9");
    const QString rule(121, QLatin1Char('-'));
    for (int n : {7, 9}) {
        SCOPED_TRACE(n);
        dv::test::FakePlatform fakes;
        const LineupSummary s = dv::BuildLineupSummary(team(n, fullField(5), inOrder(n), 5));
        dv::Platform platform = fakes.platform();
        const PageRecording& rec = print(platform, fakes, true, s);
        const auto& t = rec.texts;
        const QString title = QStringLiteral("Lineup for Eagles at Hawks  5/4/04 on May. 04, 2004 at 6 pm");
        ASSERT_EQ(t[2].text, title);
        // The title is centred on an 11520-twip page at 120 twips a character. This title has 59
        // characters, so x = (11520 - 7080) / 2 = 2220.
        EXPECT_DOUBLE_EQ(t[2].x, (11520 - title.size() * 120) / 2.0);
        EXPECT_TRUE(t[2].font.bold);
        EXPECT_EQ(t[3].text, QStringLiteral("INNING/POSITION"));
        EXPECT_DOUBLE_EQ(t[3].x, 7200);
        EXPECT_FALSE(t[3].font.bold);
        EXPECT_EQ(t[3].font.name, QStringLiteral("arial"));
        // Two blank lines in 12 points after the title.
        EXPECT_DOUBLE_EQ(t[3].y - t[2].y, 3 * 240);
        EXPECT_EQ(t[4].text, heading);
        EXPECT_EQ(t[5].text, rule);
        for (int k : {4, 5}) {
            EXPECT_DOUBLE_EQ(t[std::size_t(k)].x, 1000);
            EXPECT_EQ(t[std::size_t(k)].font.name, QStringLiteral("courier new"));
        }
        // Rows at 1100; one empty line after rows 3, 6, 9.
        double y = t[5].y + 2 * 240;
        // The expected y grows one 240-twip line per row, with a blank line after every third row.
        // With n = 7, rows 1 to 7 sit at base + 0, 240, 480, 960, 1200, 1440 and 1920, and the
        // closing rule sits at base + 2160.
        for (int i = 1; i <= n; ++i) {
            const auto& row = t[std::size_t(5 + i)];
            EXPECT_EQ(row.text, s.SummaryLines[i - 1]);
            EXPECT_DOUBLE_EQ(row.x, 1100);
            EXPECT_DOUBLE_EQ(row.y, y);
            y += (i % 3 == 0 ? 2 : 1) * 240;
        }
        EXPECT_EQ(t[std::size_t(6 + n)].text, rule);
        EXPECT_DOUBLE_EQ(t[std::size_t(6 + n)].y, y);
        EXPECT_EQ(t[std::size_t(7 + n)].text, heading);
        // The count ends with the heading below the closing rule. For n = 9 a blank line also
        // comes between row 9 and that rule.
        EXPECT_EQ(t.size(), std::size_t(8 + n));
    }
}

TEST(LineupSummaryPrintouts, BattingOrderRowsBetweenRulesWithTheHeadingAboveAndBelow) {
    dv::test::FakePlatform fakes;
    std::vector<int> order = inOrder(12);
    // Slot 5 is blank but still gets its rule.
    order[4] = 0; // an empty slot still has its ruled row
    const LineupSummary s = dv::BuildLineupSummary(team(12, fullField(), order));
    dv::Platform platform = fakes.platform();
    const PageRecording& rec = print(platform, fakes, false, s);
    const auto& t = rec.texts;
    EXPECT_EQ(t[2].text,
              QStringLiteral("Batting Order for Eagles at Hawks  5/4/04 on May. 04, 2004 at 6 pm"));
    const QString heading = QStringLiteral("Bats  #     Player    ");
    EXPECT_EQ(t[3].text, heading);
    EXPECT_DOUBLE_EQ(t[3].x, 1200);
    EXPECT_EQ(t[3].font.name, QStringLiteral("arial"));
    EXPECT_FALSE(t[3].font.bold);
    // There are 13 rules: one 200 twips above each of the 12 rows, running from x 1100 to 1000
    // twips short of the right edge, and one closing rule above the heading repeated at the
    // bottom.
    ASSERT_EQ(rec.lines.size(), 13u);
    for (int i = 1; i <= 12; ++i) {
        const auto& row = t[std::size_t(3 + i)];
        EXPECT_EQ(row.text, s.BattingOrderLines[i - 1]);
        EXPECT_DOUBLE_EQ(row.x, 1100);
        EXPECT_EQ(row.font.name, QStringLiteral("courier new"));
        const auto& rule = rec.lines[std::size_t(i - 1)];
        EXPECT_DOUBLE_EQ(rule.x1, 1100);
        EXPECT_DOUBLE_EQ(rule.x2, 11520 - 1000);
        EXPECT_DOUBLE_EQ(rule.y1, row.y - 200);
        EXPECT_DOUBLE_EQ(rule.y2, row.y - 200);
    }
    const auto& closing = rec.lines[12];
    EXPECT_EQ(t.back().text, heading);
    EXPECT_DOUBLE_EQ(t.back().x, 1200);
    EXPECT_EQ(t.back().font.name, QStringLiteral("arial"));
    EXPECT_DOUBLE_EQ(closing.y1, t.back().y - 200);
    // The repeated heading sits two lines below the last row, t[15], which is t[3 + 12].
    EXPECT_DOUBLE_EQ(t.back().y - t[15].y, 2 * 240);
}

TEST(LineupSummaryPrintouts, ACancelledPrinterDialogPrintsNothing) {
    dv::test::FakePlatform fakes;
    // The fake printer's dialog answers Cancel, so each print call must return Cancelled before
    // anything is drawn or asked.
    fakes.printer->answer = dv::test::FakePrinter::Answer::Cancel;
    dv::Platform platform = fakes.platform();
    const LineupSummary s = dv::BuildLineupSummary(team(9, fullField(), inOrder(9)));
    EXPECT_EQ(dv::PrintLineup(platform, dv::Asker{}, "g", "d", s), PrintJob::Result::Cancelled);
    EXPECT_EQ(dv::PrintBattingOrder(platform, dv::Asker{}, "g", "d", s), PrintJob::Result::Cancelled);
    EXPECT_FALSE(fakes.printer->recording);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}
