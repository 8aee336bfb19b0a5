/*
 * Tests the printed stats sheet by running PrintStatsSheet against a fake platform whose printer
 * records every drawn text with its position, font and page, and then checking those records.
 * SheetFixture builds a grid with fixed game header fields and a heading, and print() runs one job
 * and returns the printer's recording. transcriptFrom and sheetLines group the recorded texts into
 * printed lines by their y positions, so tests can compare whole lines. widthOf estimates a text's
 * width as ten units per point per character. The tests cover column placement, row pairing,
 * shrinking to fit, the scorecard, titles, notes, paging, and the cancel and failure paths.
 */
#include "core/reports/StatsSheetPrintout.h"
#include "core/stats/StatsTestGrid.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace dv {
namespace {

using test::FakePlatform;
using test::PageRecording;
using test::RecordingPageSurface;
using test::TestGrid;
using C = StatCol;

// The rule line is drawn as exactly this run of dashes; transcriptFrom maps it to "RULE", and
// tests find the rule by matching this text.
const QString kRule(157, QLatin1Char('-'));

// A grid filled the way a loaded game leaves it: the change handling rests,
// so each cell holds exactly what the test wrote.
struct SheetFixture {
    // Builds the grid with the given player count, stats mode and optional names; the mode
    // defaults to Offensive, which the tests treat as the batting sheet.
    explicit SheetFixture(int players, qint16 mode = Offensive, const std::vector<QString>& names = {})
        : g(players, mode, 9, names) {
        // This must come before the header fields below are written, so that they too stay exactly
        // as written.
        g.session.GridLoading = 1;
        g->Ldate = QStringLiteral("5/4/2004");
        g->Ltime = QStringLiteral("6:00 PM");
        g->Lhome = QStringLiteral("Hawks");
        g->Laway = QStringLiteral("Eagles");
        // The padding blanks are kept, and the title test expects them to appear untrimmed between
        // "for" and the date.
        heading.gameText = QStringLiteral("  Hawks at Eagles  ");
    }

    // The record stays valid until the next print.
    const PageRecording& print() {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void, and this one returns a reference.
        EXPECT_EQ(PrintStatsSheet(platform, Asker{}, *g, heading), PrintJob::Result::Printed);
        return *fakes.printer->recording;
    }

    TestGrid g;
    StatsPrintHeading heading;
    // fakes is declared before platform, so it is constructed first; platform's initializer
    // depends on that order.
    FakePlatform fakes;
    Platform platform = fakes.platform();
};

// The page from the first text whose words match, one entry per printed line
// of 10 points: the texts of a line joined by "|" in their order, "" for an
// empty line, "RULE" for the rule line.
QStringList transcriptFrom(const PageRecording& rec, const QString& firstText) {
    // Collects lines in drawing order and starts only at the first text that equals firstText
    // exactly, so everything drawn above that text is left out.
    QStringList lines;
    bool started = false;
    double lastY = 0;
    for (const auto& t : rec.texts) {
        if (!started && t.text != firstText)
            continue;
        const QString text = t.text == kRule ? QStringLiteral("RULE") : t.text;
        // A text drawn smaller to fit its column stands centred on its line.
        if (started && std::abs(t.y - lastY) < 100) {
            lines.last() += QStringLiteral("|") + text;
            continue;
        }
        if (started) {
            // Each 200 units is one 10-point line, so a jump from y 1000 to 1600 gives int(600 /
            // 200) - 1 = 2 empty entries, and a jump of 200 adds none.
            for (int gap = int((t.y - lastY) / 200) - 1; gap > 0; --gap)
                lines << QString();
        }
        started = true;
        // lastY moves only when a new line starts, so texts joined to a line are always compared
        // with that line's first text.
        lastY = t.y;
        lines << text;
    }
    return lines;
}

// Joins the column heads in sheet order with "|", in the same form that transcriptFrom gives a
// line of heads.
QString heads(bool defensive) {
    QStringList list;
    for (const SheetColumn& c : statsSheetColumns(defensive))
        list << QString::fromLatin1(c.head);
    return list.join(QLatin1Char('|'));
}

TEST(PrintStatsSheet, HeadsAndValuesStandAtTheirColumnsInBothModes) {
    struct Column {
        const char* head;
        double headX;
        double valueX;
    };
    // The expected x of each head and of its value, in the order statsSheetColumns returns them;
    // only Bavg and ab have a value x that differs from the head x, and most neighbouring columns
    // are 473 units apart.
    const std::vector<Column> batting = {{"Bavg", 2900, 3000},  {"ab", 3523, 3473},    {"hit", 3946, 3946},
                                         {"so", 4419, 4419},    {"oo", 4892, 4892},    {"sac", 5365, 5365},
                                         {"bb", 5838, 5838},    {"hp", 6311, 6311},    {"bo", 6784, 6784},
                                         {"1b", 7257, 7257},    {"2b", 7730, 7730},    {"3b", 8203, 8203},
                                         {"hr", 8676, 8676},    {"sb", 9149, 9149},    {"runs", 9622, 9622},
                                         {"rbi", 10095, 10095}, {"slg", 10568, 10568}, {"oba", 11141, 11141}};
    const std::vector<Column> fielding = {{"po", 3946, 3946},   {"asi", 4419, 4419},  {"err", 4892, 4892},
                                          {"chs", 5365, 5365},  {"flda", 5838, 5838}, {"ip", 6911, 6911},
                                          {"hits", 7384, 7384}, {"bb", 7857, 7857},   {"so", 8330, 8330},
                                          {"er", 8803, 8803},   {"era", 9276, 9276},  {"W", 10222, 10222},
                                          {"L", 10695, 10695},  {"S", 11168, 11168}};

    for (bool defensive : {false, true}) {
        SCOPED_TRACE(defensive ? "fielding" : "batting");
        SheetFixture f(1, defensive ? Defensive : Offensive);
        // Each printed cell holds its own column's name, so a value in the
        // wrong column shows.
        for (const SheetColumn& c : statsSheetColumns(defensive)) {
            // Row 1 has blanks around the name and row 2 has the bare name, so the lookup below by
            // the bare name finds at least row 2's text.
            f.g->setText(c.cell, 1, QStringLiteral(" %1 ").arg(columnName(c.cell)));
            f.g->setText(c.cell, 2, columnName(c.cell));
        }
        // These cells get numbers, and the value check below expects "333" for this column instead
        // of its name.
        f.g->setText(C::t13, 1, QStringLiteral("333"));
        f.g->setText(C::t13, 2, QStringLiteral("250"));
        // Columns the fielding sheet does not print stay off it.
        if (defensive) {
            // Writing "hidden" into these cells lets the last check prove that none of them
            // reaches the fielding page.
            for (C hidden : {C::T1, C::t13, C::T17, C::T18})
                f.g->setText(hidden, 1, QStringLiteral("hidden"));
        }
        const PageRecording& rec = f.print();
        const std::vector<Column>& expected = defensive ? fielding : batting;
        const auto& columns = statsSheetColumns(defensive);
        ASSERT_EQ(columns.size(), expected.size());

        // Groups the recorded texts by content, so each head's two copies and each value can be
        // looked up directly.
        std::map<QString, std::vector<PageRecording::Text>> byText;
        for (const auto& t : rec.texts)
            byText[t.text].push_back(t);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const QString head = QString::fromLatin1(expected[i].head);
            SCOPED_TRACE(head.toStdString());
            const auto& found = byText[head];
            ASSERT_EQ(found.size(), 2u); // above and below the rows
            for (const auto& t : found) {
                EXPECT_DOUBLE_EQ(t.x, expected[i].headX);
                EXPECT_TRUE(t.font.bold);
                // A head may be drawn smaller to fit, so only an upper bound on its size is
                // checked.
                EXPECT_LE(t.font.size, 10);
            }
            const QString value =
                columns[i].cell == C::t13 ? QStringLiteral("333") : columnName(columns[i].cell);
            const auto& values = byText[value];
            ASSERT_FALSE(values.empty());
            // The first copy of a value is the one drawn first, which is row 1's.
            EXPECT_DOUBLE_EQ(values.front().x, expected[i].valueX);
            EXPECT_FALSE(values.front().font.bold);
        }
        EXPECT_EQ(rec.find(QStringLiteral("hidden")), std::nullopt);
    }
}

TEST(PrintStatsSheet, RowOneStandsAloneThenPairsAndTheRuleComesBeforeTotals) {
    struct Case {
        int players;
        QStringList rows; // from the rule under the heads to the rule above the repeated heads
    };
    // Expected lines between the heads. With 3 players, P2 and P3 sit on consecutive lines and a
    // blank comes between the closing rule and TOTALS; with 2 players no blank comes there, and
    // with 0 players a blank stands alone between two rules.
    const Case cases[] = {
        {0, {"RULE", "", "RULE", "TOTALS", "RULE"}},
        {2, {"RULE", "", "P1 ----", "", "P2 ----", "RULE", "TOTALS", "RULE"}},
        {3, {"RULE", "", "P1 ----", "", "P2 ----", "P3 ----", "RULE", "", "TOTALS", "RULE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        SheetFixture f(c.players);
        const QStringList page = transcriptFrom(f.print(), QStringLiteral("Bavg"));
        // The page needs at least the heads, the expected rows, and the repeated heads.
        ASSERT_GE(page.size(), c.rows.size() + 1);
        EXPECT_EQ(page.front(), heads(false));
        EXPECT_EQ(page.mid(1, c.rows.size()), c.rows);
        // After the rows, only the repeated heads remain, so nothing else prints below them when
        // there are no notes.
        EXPECT_EQ(page.mid(1 + c.rows.size()), QStringList{heads(false)});
        for (const auto& t : f.fakes.printer->recording->texts) {
            // Every player line ends with " ----"; those lines and TOTALS must all start at x 800
            // in bold.
            if (t.text.endsWith(QStringLiteral(" ----")) || t.text == QStringLiteral("TOTALS")) {
                EXPECT_DOUBLE_EQ(t.x, 800);
                EXPECT_TRUE(t.font.bold);
            }
        }
    }
}

// The texts of the sheet line by line, each line left to right.
std::vector<std::vector<PageRecording::Text>> sheetLines(const PageRecording& rec) {
    // A new line starts on a page change or on a y jump of 100 or more; this relies on the texts
    // of one line being recorded one after another.
    std::vector<std::vector<PageRecording::Text>> lines;
    for (const auto& t : rec.texts) {
        if (lines.empty() || lines.back().front().page != t.page ||
            std::abs(lines.back().front().y - t.y) >= 100)
            lines.emplace_back();
        lines.back().push_back(t);
    }
    // Sorting by x lets a caller treat the next element as the right-hand neighbour.
    for (auto& line : lines)
        std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return lines;
}

// For example, "1234" at size 10 spans 4 * 10 * 10 = 400 units.
double widthOf(const PageRecording::Text& t, double size) {
    return t.text.size() * size * 10;
}

TEST(PrintStatsSheet, NothingOnALineComesCloserThanABlankToItsNeighbourAndOnlyWhatWouldIsDrawnSmaller) {
    for (bool defensive : {false, true}) {
        SCOPED_TRACE(defensive ? "fielding" : "batting");
        // A name with a double blank, a long home team name, and a four-digit eleventh line score
        // cell give wide texts on several lines.
        SheetFixture f(2, defensive ? Defensive : Offensive,
                       {QStringLiteral("Christopher  Montgomery-Smith")});
        f.g->Lhome = QStringLiteral("Riverside Mudcats of Eastfield County");
        f.g->Laway = QStringLiteral("Owls");
        for (int j = 1; j <= kLineScoreCells; ++j)
            f.g->setLineText(LineRow::Thome, j, j == 11 ? QStringLiteral("1234") : QStringLiteral("12"));
        for (const SheetColumn& c : statsSheetColumns(defensive)) {
            for (int row = 1; row <= 3; ++row)
                f.g->setText(c.cell, row, QStringLiteral("12"));
        }
        // These cells get values wider than the "12" around them, to force shrinking in both
        // modes.
        f.g->setText(C::t13, 1, QStringLiteral("1000"));
        f.g->setText(C::T1, 1, QStringLiteral("1234"));
        f.g->setText(C::T7, 2, QStringLiteral("100.2"));
        f.g->setText(C::T12, 2, QStringLiteral("27.00"));
        f.g->setText(C::T16, 3, QStringLiteral("1000"));
        f.g->setText(C::T17, 3, QStringLiteral("1000"));
        f.g->setText(C::T16, 2, QStringLiteral("1000"));
        const PageRecording& rec = f.print();

        int smaller = 0;
        for (const auto& line : sheetLines(rec)) {
            // The largest font on the line is taken as its normal size, and one blank is one
            // character's width at that size.
            double size = 0;
            for (const auto& t : line)
                size = std::max(size, t.font.size);
            const double blank = size * 10;
            for (std::size_t i = 0; i < line.size(); ++i) {
                const auto& t = line[i];
                if (t.text == kRule)
                    continue;
                SCOPED_TRACE(t.text.toStdString());
                const bool last = i + 1 == line.size();
                // A text must end one blank before its right-hand neighbour starts, or before the
                // page width if it is the last text on the line.
                const double limit = last ? RecordingPageSurface::kPortraitWidth : line[i + 1].x - blank;
                EXPECT_LE(t.x + widthOf(t, t.font.size), limit);
                // Drawn smaller only where its own size would not have fitted,
                // and no smaller than needed.
                if (t.font.size < size) {
                    ++smaller;
                    EXPECT_GT(t.x + widthOf(t, size), limit);
                    EXPECT_GT(t.x + widthOf(t, t.font.size + 0.5), limit);
                }
            }
        }
        // The minimum count keeps this test from passing without any shrinking taking place.
        EXPECT_GE(smaller, defensive ? 2 : 6);
    }
}

TEST(PrintStatsSheet, FieldingSheetHasNoScorecardAndItsGroupLabelsAboveAndBelow) {
    SheetFixture f(1, Defensive);
    f.g->setNotes(QStringLiteral("Good game."));
    const PageRecording& rec = f.print();
    EXPECT_EQ(rec.find(QStringLiteral("SCORECARD")), std::nullopt);
    // The rule follows the title's line and its empty 12-point line.
    const auto rule = rec.find(kRule);
    ASSERT_TRUE(rule);
    // texts[2] is the title; two 12-point lines of 240 units each put the rule 480 below it.
    EXPECT_DOUBLE_EQ(rule->y, rec.texts[2].y + 2 * 240);
    // With no scorecard, three empty lines come before the group labels; the labels repeat under
    // the lower heads, and the notes follow after two empty lines.
    const QStringList expected = {QStringLiteral("RULE"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QStringLiteral("FIELDING|PITCHING"),
                                  heads(true),
                                  QStringLiteral("RULE"),
                                  QString(),
                                  QStringLiteral("P1 ----"),
                                  QStringLiteral("RULE"),
                                  QString(),
                                  QStringLiteral("TOTALS"),
                                  QStringLiteral("RULE"),
                                  heads(true),
                                  QStringLiteral("FIELDING|PITCHING"),
                                  QString(),
                                  QString(),
                                  QStringLiteral("Good game.")};
    EXPECT_EQ(transcriptFrom(rec, kRule), expected);
    const auto labels = rec.find(QStringLiteral("PITCHING"));
    ASSERT_TRUE(labels);
    // The group labels are plain text at x 4000 and x 7100, on the same line.
    EXPECT_DOUBLE_EQ(labels->x, 7100);
    EXPECT_FALSE(labels->font.bold);
    EXPECT_DOUBLE_EQ(rec.find(QStringLiteral("FIELDING"))->x, 4000);
}

TEST(PrintStatsSheet, BattingScorecardShowsTheLineScoreUnderItsHeads) {
    SheetFixture f(1);
    for (int j = 1; j <= kLineScoreCells; ++j) {
        f.g->setLineText(LineRow::Thome, j, QStringLiteral("h%1").arg(j));
        // Away cell 3 is left empty; the other away cells keep a leading blank, to check that
        // cells print untrimmed.
        f.g->setLineText(LineRow::taway, j, j == 3 ? QString() : QStringLiteral(" a%1").arg(j));
    }
    const PageRecording& rec = f.print();
    const auto card = rec.find(QStringLiteral("SCORECARD"));
    ASSERT_TRUE(card);
    EXPECT_DOUBLE_EQ(card->x, 800);
    EXPECT_DOUBLE_EQ(card->font.size, 10);

    // Everything drawn below the SCORECARD label, in recording order.
    std::vector<PageRecording::Text> after;
    for (const auto& t : rec.texts) {
        if (t.y > card->y)
            after.push_back(t);
    }
    const QStringList heads = {" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ",
                               " 8 ", " 9 ", "X",   "R",   "H",   "E"};
    // 13 heads, then the home name with its 13 cells, then the away name with the 12 non-empty
    // cells.
    ASSERT_GE(after.size(), std::size_t(13 + 14 + 13));
    for (int j = 0; j < 13; ++j) {
        SCOPED_TRACE(j + 1);
        EXPECT_EQ(after[j].text, heads[j]);
        // The columns are 500 apart, starting at 4500 for j = 0 and ending at 10500 for j = 12.
        EXPECT_DOUBLE_EQ(after[j].x, 4000 + 500 * (j + 1));
        EXPECT_DOUBLE_EQ(after[j].font.size, 11);
        EXPECT_FALSE(after[j].font.bold);
        // The home cells come after the 13 heads and the home name, hence the index 14 + j.
        EXPECT_EQ(after[14 + j].text, QStringLiteral("h%1").arg(j + 1));
        EXPECT_DOUBLE_EQ(after[14 + j].x, 4000 + 500 * (j + 1));
        EXPECT_DOUBLE_EQ(after[14 + j].font.size, 10);
    }
    EXPECT_EQ(after[13].text, QStringLiteral("Hawks"));
    EXPECT_DOUBLE_EQ(after[13].x, 800);
    // The home row comes one 10-point line (200) plus the heads' 11-point line (220) below
    // SCORECARD.
    EXPECT_DOUBLE_EQ(after[13].y, card->y + 200 + 220);
    EXPECT_EQ(after[27].text, QStringLiteral("Eagles"));
    EXPECT_DOUBLE_EQ(after[27].y, after[13].y + 200);
    // Cells print as they stand; an empty one leaves its column blank.
    EXPECT_EQ(after[28].text, QStringLiteral(" a1"));
    // The empty cell 3 draws nothing, so the text after " a2" is " a4", and it still stands at
    // column 4's x.
    EXPECT_EQ(after[30].text, QStringLiteral(" a4"));
    EXPECT_DOUBLE_EQ(after[30].x, 4000 + 500 * 4);
}

TEST(PrintStatsSheet, TitleNamesTheGameItsDateAndTimeOrTheGameFilter) {
    struct Case {
        const char* name;
        qint16 mode;
        bool filter;
        const char* time;
        const char* title;
    };
    // The time's leading blank survives ("at  6 pm") but the trailing one does not; an all-blank
    // time drops " at " and the time; with the filter, the description replaces the game and the
    // date, keeping its leading blanks.
    const Case cases[] = {
        {"with a time", Offensive, false, "6:00 PM",
         "Batting Stats for  Hawks at Eagles  5/4/2004 at 6:00 PM"},
        {"time kept untrimmed", Defensive, false, " 6 pm ",
         "Fielding Stats for  Hawks at Eagles  5/4/2004 at  6 pm"},
        {"blank time", Offensive, false, "   ", "Batting Stats for  Hawks at Eagles  5/4/2004"},
        {"game filter", Offensive, true, "6:00 PM", "Batting Stats for  3 Games, All Teams"},
        {"game filter, fielding", Defensive, true, "", "Fielding Stats for  3 Games, All Teams"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetFixture f(1, c.mode);
        f.g->Ltime = QString::fromLatin1(c.time);
        f.heading.gameFilter = c.filter;
        f.heading.filterDescription = QStringLiteral("  3 Games, All Teams ");
        const PageRecording& rec = f.print();
        ASSERT_GE(rec.texts.size(), 3u);
        const auto& title = rec.texts[2];
        EXPECT_EQ(title.text, QString::fromLatin1(c.title));
        // The title is centred at 12 points, 120 units per character; for example, a 50-character
        // title is 6000 wide and starts at (width - 6000) / 2.
        EXPECT_DOUBLE_EQ(title.x, (RecordingPageSurface::kPortraitWidth - title.text.size() * 120) / 2);
        EXPECT_TRUE(title.font.bold);
        EXPECT_DOUBLE_EQ(title.font.size, 12);
    }
}

// A game of the longest names: the title is drawn smaller to fit between the
// page's margins, and where even the least readable size is too wide it
// wraps into centred lines; no word is lost and the sheet goes on below.
TEST(PrintStatsSheet, ALongTitleShrinksThenWrapsBetweenThePagesMarginsKeepingEveryWord) {
    struct Case {
        const char* name;
        const char* game;
        int lines;
        double size;
    };
    const Case cases[] = {
        {"smaller on one line", "Upper Valley North Harbor Hawks at Lakeview Blue Jays Travel Team", 1, 9},
        {"wrapped at the least size",
         "Upper Valley North Harbor Hawks at Northfield River Cats Baseball Club  28 Oct 2026", 2, 8},
    };
    constexpr double kWidth = RecordingPageSurface::kPortraitWidth;
    for (bool defensive : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (defensive ? ", fielding" : ", batting"));
            SheetFixture f(1, defensive ? Defensive : Offensive);
            f.heading.gameText = QString::fromLatin1(c.game);
            f.g->Ldate = QStringLiteral("Oct. 28, 2026");
            // The title text the sheet should carry, used for comparing words below.
            const QString title = statsPrintTitle(*f.g, f.heading, true);
            const PageRecording& rec = f.print();
            // The first SCORECARD or rule after the title marks where the title ends, so the
            // number of texts from index 2 up to it is the number of title lines.
            const auto next = std::find_if(rec.texts.begin() + 2, rec.texts.end(), [](const auto& t) {
                return t.text == QStringLiteral("SCORECARD") || t.text == kRule;
            });
            ASSERT_NE(next, rec.texts.end());
            ASSERT_EQ(next - (rec.texts.begin() + 2), c.lines);
            // Under the header line and its two empty lines; a single smaller
            // line stands centred on the title's own line of 240.
            constexpr double kTop = 3 * 160;
            QStringList words;
            // A single line at size 9 is 180 high, so it starts at 480 + (240 - 180) / 2 = 510.
            double y = c.lines == 1 ? kTop + (240 - c.size * 20) / 2 : kTop;
            for (auto t = rec.texts.begin() + 2; t != next; ++t) {
                const double w = t->text.size() * t->font.size * 10;
                EXPECT_DOUBLE_EQ(t->font.size, c.size);
                EXPECT_TRUE(t->font.bold);
                // Every title line is centred on the page and stays between the 6% and 94%
                // margins.
                EXPECT_DOUBLE_EQ(t->x + w / 2, kWidth / 2);
                EXPECT_GE(t->x, 0.06 * kWidth);
                EXPECT_LE(t->x + w, 0.94 * kWidth);
                EXPECT_DOUBLE_EQ(t->y, y);
                y += t->font.size * 20;
                words << t->text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            }
            // The words are compared in order, so wrapping must neither drop nor reorder any word.
            EXPECT_EQ(words, title.split(QLatin1Char(' '), Qt::SkipEmptyParts));
            // Below the title's last line and the empty line under it.
            EXPECT_GE(next->y, std::max(kTop + c.lines * c.size * 20, kTop + 240) + 240);
        }
    }
}

TEST(PrintStatsSheet, GameFilterScorecardKeepsTheOwnTeamAndAnEmptySecondRow) {
    SheetFixture f(2);
    f.heading.gameFilter = true;
    f.g->Lhome = QStringLiteral("Hawks");
    f.g->Laway = QString();
    // Only the eleventh home cell holds text, so the home row prints as the name plus "17".
    f.g->setLineText(LineRow::Thome, 11, QStringLiteral("17"));
    const QStringList page = transcriptFrom(f.print(), QStringLiteral("Hawks"));
    ASSERT_GE(page.size(), 3);
    EXPECT_EQ(page[0], QStringLiteral("Hawks|17"));
    EXPECT_EQ(page[1], QString()); // the empty second row
    EXPECT_EQ(page[2], QStringLiteral("RULE"));
}

TEST(SheetBattingAverage, FormatsWithAtLeastThreeDigits) {
    // The trimmed digits are padded with leading zeros to three places and longer values are left
    // as they are; blank cells print empty and non-digit text passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {{"5", "005"},     {"33", "033"}, {" 333 ", "333"},
                                                         {"1000", "1000"}, {"0", "000"},  {"", ""},
                                                         {"  ", ""},       {"abc", "abc"}};
    for (const auto& [cell, printed] : cases)
        EXPECT_EQ(sheetBattingAverage(QString::fromLatin1(cell)), QString::fromLatin1(printed)) << cell;
}

TEST(PrintStatsSheet, BattingAverageCellsPrintInTheThreeDigitForm) {
    SheetFixture f(3);
    f.g->setText(C::t13, 1, QStringLiteral("5"));
    f.g->setText(C::t13, 2, QStringLiteral("1000"));
    f.g->setText(C::t13, 4, QStringLiteral("63"));
    const PageRecording& rec = f.print();
    QStringList bavg;
    // Bavg values stand at x 3000, as the column test shows; row 3 is left empty and adds no text.
    for (const auto& t : rec.texts) {
        if (t.x == 3000)
            bavg << t.text;
    }
    EXPECT_EQ(bavg, (QStringList{"005", "1000", "063"}));
}

TEST(PrintStatsSheet, NotesStartAtColumnElevenAndNothingPastThe600thCharacterPrints) {
    struct Case {
        const char* name;
        QString notes;
        int lines;
        QString joined; // all printed lines together, when it shows the case
    };
    QString words;
    // 130 repetitions of "word " make 650 characters, 50 more than can print.
    for (int i = 0; i < 130; ++i)
        words += QStringLiteral("word ");
    const Case cases[] = {
        // 98 characters from column 11 to where the header's credit ends, then on below.
        {"600 characters without a blank", QString(650, QLatin1Char('x')), 7, QString(600, QLatin1Char('x'))},
        {"600 characters of words", words, 8, words.left(600)},
        {"line breaks flow on", QStringLiteral("first\r\nsecond"), 1, QStringLiteral("first  second")},
        {"empty notes", QString(), 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetFixture f(1);
        f.g->setNotes(c.notes);
        const PageRecording& rec = f.print();
        // The repeated heads are the 18 batting heads followed by the notes lines, so counting
        // back from the end finds the last "Bavg".
        const auto headsBelow = rec.texts.end() - 18 - c.lines; // the last "Bavg"
        ASSERT_EQ(headsBelow->text, QStringLiteral("Bavg"));
        int printed = 0;
        double y = headsBelow->y + 2 * 200; // the heads' line and the empty line under it
        for (auto t = headsBelow + 18; t != rec.texts.end(); ++t, ++printed) {
            // 1200 lies past column 11: the first line drops one line.
            y += 200;
            EXPECT_DOUBLE_EQ(t->x, 1000);
            EXPECT_DOUBLE_EQ(t->y, y);
            EXPECT_FALSE(t->font.bold);
            EXPECT_DOUBLE_EQ(t->font.size, 10);
            EXPECT_EQ(t->font.name, QStringLiteral("arial"));
            // At 10 points, each character is 100 units, and no trimmed notes line may cross the
            // 94% margin.
            EXPECT_LE(t->x + t->text.trimmed().size() * 100, 0.94 * RecordingPageSurface::kPortraitWidth);
        }
        EXPECT_EQ(printed, c.lines);
        QString all;
        for (auto t = headsBelow + 18; t != rec.texts.end(); ++t)
            all += t->text;
        EXPECT_EQ(all, c.joined);
    }
}

TEST(PrintStatsSheet, AFullRosterWithNotesGoesOnOnASecondPage) {
    // 25 players plus 600 characters of notes, with taller lines per point, push the sheet onto a
    // second page.
    SheetFixture f(25);
    QString words;
    for (int i = 0; i < 120; ++i)
        words += QStringLiteral("word ");
    f.g->setNotes(words);
    f.fakes.printer->lineTwipsPerPoint = 22.8;
    const PageRecording& rec = f.print();
    EXPECT_EQ(rec.pages(), 2);
    // The break must be one the printing made automatically, and the document must still end only
    // once.
    EXPECT_TRUE(rec.pageBreaks.front().automatic);
    EXPECT_EQ(rec.documentsEnded, 1);
}

TEST(PrintStatsSheet, CancelPrintsNothingAndAFailureEndsTheDocumentWithTheMessage) {
    SheetFixture cancelled(2);
    // Cancelling must leave no recording, show no prompt, and release the printer.
    cancelled.fakes.printer->answer = test::FakePrinter::Answer::Cancel;
    EXPECT_EQ(PrintStatsSheet(cancelled.platform, Asker{}, *cancelled.g, cancelled.heading),
              PrintJob::Result::Cancelled);
    EXPECT_EQ(cancelled.fakes.printer->recording, nullptr);
    EXPECT_TRUE(cancelled.fakes.prompts->shown.empty());
    EXPECT_FALSE(cancelled.fakes.printer->busy);

    SheetFixture failing(2);
    // The printer fails once ten texts have been recorded, as the size check below shows.
    failing.fakes.printer->failAtText = 10;
    // The failure must show exactly this prompt, with no icon and an empty title.
    failing.fakes.prompts->expect(Prompts::Icon::None, QString(), printFailureMessage());
    EXPECT_EQ(PrintStatsSheet(failing.platform, Asker{}, *failing.g, failing.heading),
              PrintJob::Result::Failed);
    EXPECT_EQ(failing.fakes.printer->recording->texts.size(), 10u);
    // Even after the failure, the document is ended once and the printer is no longer busy.
    EXPECT_EQ(failing.fakes.printer->recording->documentsEnded, 1);
    EXPECT_FALSE(failing.fakes.printer->busy);
}

} // namespace
} // namespace dv
