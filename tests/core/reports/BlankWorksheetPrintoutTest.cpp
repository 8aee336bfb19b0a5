/*
 * Checks the blank worksheet printout by printing through a fake platform whose recording surface
 * captures every drawn line and text. The test then compares the ruled segments, text positions
 * and fonts with fixed expectations. WorksheetFixture sets up a grid in batting or fielding mode
 * with game labels, a print heading and a numbered roster. It prints once and flattens the
 * recorded lines into Segment values. The cases cover the exact ruling for one player, a full
 * roster of 25 that stays on one page, where texts are placed, several title variants, and what
 * happens on cancel and on failure.
 */
#include "core/reports/BlankWorksheetPrintout.h"
#include "core/stats/StatsTestGrid.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::aPlayer;
using test::FakePlatform;
using test::PageRecording;
using test::RecordingPageSurface;
using test::TestGrid;

// One recorded line reduced to its two end points in page units. The defaulted equality lets whole
// vectors of segments be compared in a single EXPECT_EQ.
struct Segment {
    double x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};

// Lets gtest print a mismatched Segment as its four coordinates rather than as raw bytes.
void PrintTo(const Segment& s, std::ostream* os) {
    *os << "{" << s.x1 << ", " << s.y1 << ", " << s.x2 << ", " << s.y2 << "}";
}

struct WorksheetFixture {
    // Players are numbered from 1, and each player's jersey and last-name suffix equal its number,
    // so every roster row has a distinct text that later checks can match by index.
    explicit WorksheetFixture(int players, qint16 mode = Offensive) : g(0, mode) {
        g->Ldate = QStringLiteral("5/4/2004");
        g->Ltime = QStringLiteral("6:00 PM");
        g->Lhome = QStringLiteral("Hawks");
        g->Laway = QStringLiteral("Eagles");
        // The trailing space is why the expected titles carry a double space between the game text
        // and the date.
        heading.gameText = QStringLiteral("Hawks at Eagles ");
        for (int i = 1; i <= players; ++i)
            roster.push_back(
                aPlayer().named(QStringLiteral("Ann"), QStringLiteral("Lee%1").arg(i)).jersey(i));
    }

    // The record stays valid until the next print.
    const PageRecording& print() {
        // A print that does not report Printed fails the test here, yet the recording is still
        // returned. A cancelled print leaves the recording null, so tests that expect other
        // outcomes call PrintBlankWorksheet themselves.
        EXPECT_EQ(PrintBlankWorksheet(platform, Asker{}, *g, heading, roster), PrintJob::Result::Printed);
        return *fakes.printer->recording;
    }

    // Every line must be on page 1, so a ruling that spills onto a second page fails here as well
    // as in the count.
    std::vector<Segment> segments() const {
        std::vector<Segment> list;
        for (const auto& l : fakes.printer->recording->lines) {
            EXPECT_EQ(l.page, 1);
            list.push_back({l.x1, l.y1, l.x2, l.y2});
        }
        return list;
    }

    TestGrid g;
    StatsPrintHeading heading;
    std::vector<PlayerRecord> roster;
    FakePlatform fakes;
    // Declared after fakes so that fakes is already built when its platform is taken.
    Platform platform = fakes.platform();
};

TEST(PrintBlankWorksheet, RulingOfOnePlayerInBothModes) {
    // In batting the scorecard box has three rules 300 apart, giving two rows. Its column lines
    // start at 3504 and step by 554, for example 3504, 4058, 4612. One player's roster row spans
    // 2701 to 3157, which is 456, and its columns step by the same 554.
    const std::vector<Segment> batting = {
        {1180, 1380, 10767, 1380},  {1180, 1680, 10767, 1680},  {1180, 1980, 10767, 1980},
        {1180, 1380, 1180, 1980},   {3504, 1380, 3504, 1980},   {4058, 1380, 4058, 1980},
        {4612, 1380, 4612, 1980},   {5166, 1380, 5166, 1980},   {5720, 1380, 5720, 1980},
        {6274, 1380, 6274, 1980},   {6828, 1380, 6828, 1980},   {7382, 1380, 7382, 1980},
        {7936, 1380, 7936, 1980},   {8490, 1380, 8490, 1980},   {9044, 1380, 9044, 1980},
        {9598, 1380, 9598, 1980},   {10152, 1380, 10152, 1980}, {10706, 1380, 10706, 1980},
        {1180, 2701, 11330, 2701},  {1180, 3157, 11330, 3157},  {1180, 2701, 1180, 3157},
        {4058, 2701, 4058, 3157},   {4612, 2701, 4612, 3157},   {5166, 2701, 5166, 3157},
        {5720, 2701, 5720, 3157},   {6274, 2701, 6274, 3157},   {6828, 2701, 6828, 3157},
        {7382, 2701, 7382, 3157},   {7936, 2701, 7936, 3157},   {8490, 2701, 8490, 3157},
        {9044, 2701, 9044, 3157},   {9598, 2701, 9598, 3157},   {10152, 2701, 10152, 3157},
        {10706, 2701, 10706, 3157}, {11260, 2701, 11260, 3157}};
    // Fielding steps by 600 instead. Its roster rules are split into a left run ending at 6000 and
    // a right run starting at 6600.
    const std::vector<Segment> fielding = {
        {1180, 1380, 11370, 1380},  {1180, 1680, 11370, 1680},  {1180, 1980, 11370, 1980},
        {1180, 1380, 1180, 1980},   {3550, 1380, 3550, 1980},   {4150, 1380, 4150, 1980},
        {4750, 1380, 4750, 1980},   {5350, 1380, 5350, 1980},   {5950, 1380, 5950, 1980},
        {6550, 1380, 6550, 1980},   {7150, 1380, 7150, 1980},   {7750, 1380, 7750, 1980},
        {8350, 1380, 8350, 1980},   {8950, 1380, 8950, 1980},   {9550, 1380, 9550, 1980},
        {10150, 1380, 10150, 1980}, {10750, 1380, 10750, 1980}, {11350, 1380, 11350, 1980},
        {1180, 2701, 6000, 2701},   {6600, 2701, 11380, 2701},  {1180, 3157, 6000, 3157},
        {6600, 3157, 11380, 3157},  {1180, 2701, 1180, 3157},   {4200, 2701, 4200, 3157},
        {4800, 2701, 4800, 3157},   {5400, 2701, 5400, 3157},   {6000, 2701, 6000, 3157},
        {6600, 2701, 6600, 3157},   {7200, 2701, 7200, 3157},   {7800, 2701, 7800, 3157},
        {8400, 2701, 8400, 3157},   {9000, 2701, 9000, 3157},   {9600, 2701, 9600, 3157},
        {10200, 2701, 10200, 3157}, {10800, 2701, 10800, 3157}, {11400, 2701, 11400, 3157}};
    // Each mode gets a fresh fixture, so nothing recorded in batting can leak into the fielding
    // comparison.
    for (bool defensive : {false, true}) {
        SCOPED_TRACE(defensive ? "fielding" : "batting");
        WorksheetFixture f(1, defensive ? Defensive : Offensive);
        f.print();
        EXPECT_EQ(f.segments(), defensive ? fielding : batting);
    }
}

TEST(PrintBlankWorksheet, AFullRosterIsRuledDownToItsLastRowOnOnePage) {
    struct Case {
        qint16 mode;
        std::size_t lines;
        Segment lastRule;
        Segment lastColumnLine;
    };
    // The counts are 3 scorecard rules, 1 left edge and 14 scorecard columns, then the roster's
    // rules, left edge and columns. Batting has 26 roster rules for 25 rows. Fielding has 52
    // because each boundary is drawn as a left half and a right half, and it has 13 columns at
    // 4200 to 11400. The last rule sits at 2701 + 25 × 456 = 14101.
    const Case cases[] = {
        {Offensive, 3 + 1 + 14 + 26 + 1 + 14, {1180, 14101, 11330, 14101}, {11260, 2701, 11260, 14101}},
        {Defensive, 3 + 1 + 14 + 52 + 1 + 13, {6600, 14101, 11380, 14101}, {11400, 2701, 11400, 14101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        WorksheetFixture f(25, c.mode);
        // At 22.8 per point a 10-point line is 228 high, so two lines fill exactly one 456 roster
        // row.
        f.fakes.printer->lineTwipsPerPoint = 22.8;
        const PageRecording& rec = f.print();
        const std::vector<Segment> lines = f.segments();
        ASSERT_EQ(lines.size(), c.lines);
        // The roster's left edge and its column lines follow the last rule. That is 15 lines in
        // batting and 14 in fielding, so the last rule is 16 or 15 from the end. In fielding it is
        // the right-hand half.
        EXPECT_EQ(lines[lines.size() - 16 + (c.mode == Defensive ? 1 : 0)], c.lastRule);
        EXPECT_EQ(lines.back(), c.lastColumnLine);
        EXPECT_EQ(rec.pages(), 1);
        EXPECT_TRUE(rec.pageBreaks.empty());
    }
}

TEST(PrintBlankWorksheet, TextsAtTheirPlacesAndEachRosterEntryInItsRuledRow) {
    for (bool defensive : {false, true}) {
        SCOPED_TRACE(defensive ? "fielding" : "batting");
        WorksheetFixture f(25, defensive ? Defensive : Offensive);
        // The first player has an empty first name and a jersey with a leading space, which
        // exercises padding and the name separator.
        f.roster[0] = aPlayer().named(QString(), QStringLiteral("Lee")).build();
        f.roster[0].JerseyNumber = QStringLiteral(" 7");
        // A line of Arial 10 that is 228 twips high, as on the printer.
        f.fakes.printer->lineTwipsPerPoint = 22.8;
        const PageRecording& rec = f.print();
        const double w = defensive ? 600 : 554;

        const auto title = rec.texts[2];
        EXPECT_EQ(title.text,
                  defensive ? QStringLiteral("Fielding Stats for  Hawks at Eagles  5/4/2004 at 6:00 PM")
                            : QStringLiteral("Batting Stats for  Hawks at Eagles  5/4/2004 at 6:00 PM"));
        // The expectation measures the title at 120 per character and centres it across the
        // portrait width.
        EXPECT_DOUBLE_EQ(title.x, (RecordingPageSurface::kPortraitWidth - title.text.size() * 120) / 2);

        const auto card = rec.find(QStringLiteral("SCORECARD"));
        ASSERT_TRUE(card);
        EXPECT_DOUBLE_EQ(card->x, 1200);
        EXPECT_DOUBLE_EQ(card->font.size, 10);
        EXPECT_FALSE(card->font.bold);
        const QStringList cardHeads = {" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ",
                                       " 8 ", " 9 ", "X",   "R",   "H",   "E"};
        // The 13 scorecard heads are recorded as texts 4 to 16, one column right of the SCORECARD
        // label. For m = 1 in batting, x = 3100 + 554 = 3654.
        for (int m = 1; m <= 13; ++m) {
            const auto& t = rec.texts[3 + std::size_t(m)];
            EXPECT_EQ(t.text, cardHeads[m - 1]);
            EXPECT_DOUBLE_EQ(t.x, 3100 + m * w);
            EXPECT_DOUBLE_EQ(t.y, card->y);
            EXPECT_DOUBLE_EQ(t.font.size, 11);
        }
        // The team names stand in the scorecard box's two rows.
        const auto& home = rec.texts[17];
        const auto& away = rec.texts[18];
        ASSERT_EQ(home.text, QStringLiteral("Hawks"));
        ASSERT_EQ(away.text, QStringLiteral("Eagles"));
        EXPECT_DOUBLE_EQ(home.x, 1200);
        EXPECT_DOUBLE_EQ(away.x, 1200);
        // The away name is two lines below the home name, rounded, then raised by 100. The bounds
        // below keep each name inside its own scorecard row.
        EXPECT_DOUBLE_EQ(away.y, std::round(home.y + 2 * 228) - 100);
        EXPECT_GT(home.y, 1380);
        EXPECT_LT(home.y + 228, 1680);
        EXPECT_GT(away.y, 1680);
        EXPECT_LT(away.y, 1980);

        const QStringList heads =
            defensive ? QStringList{"po", "asi", "err", "ip", "hits", "bb", "so", "er", "W", "L", "S"}
                      : QStringList{"so", "oo", "sac", "bb", "hp",   "bo", "1b",
                                    "2b", "3b", "hr",  "sb", "runs", "rbi"};
        // Fielding skips column 5. Each head's x is 3000 + column × w, for example 3000 + 6 × 600
        // = 6600 for "ip".
        const std::vector<double> headColumns =
            defensive ? std::vector<double>{2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}
                      : std::vector<double>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        // Each head is drawn twice: right after the team names, and again as the last texts on the
        // page.
        for (std::size_t k = 0; k < std::size_t(heads.size()); ++k) {
            const auto& above = rec.texts[19 + k];
            const auto& below = rec.texts[rec.texts.size() - heads.size() + k];
            for (const auto& t : {above, below}) {
                EXPECT_EQ(t.text, heads[int(k)]);
                EXPECT_DOUBLE_EQ(t.x, 3000 + headColumns[k] * w);
                EXPECT_TRUE(t.font.bold);
            }
        }

        // Roster texts follow the first set of heads, two per player: the jersey, then the name on
        // the same baseline.
        const std::size_t first = 19 + std::size_t(heads.size());
        for (int i = 0; i < 25; ++i) {
            SCOPED_TRACE(i + 1);
            const auto& jersey = rec.texts[first + 2 * std::size_t(i)];
            const auto& name = rec.texts[first + 2 * std::size_t(i) + 1];
            EXPECT_EQ(jersey.text,
                      i == 0 ? QStringLiteral(" 7  ") : f.roster[std::size_t(i)].JerseyNumber.str());
            EXPECT_EQ(jersey.text.size(), 4);
            EXPECT_DOUBLE_EQ(jersey.x, 800);
            EXPECT_EQ(name.text, i == 0 ? QStringLiteral("  Lee") : QStringLiteral("Ann  Lee%1").arg(i + 1));
            EXPECT_DOUBLE_EQ(name.x, 1200);
            EXPECT_DOUBLE_EQ(name.y, jersey.y);
            EXPECT_FALSE(name.font.bold);
            // Row i has to sit strictly inside its band from 2701 + 456i to 2701 + 456(i + 1).
            EXPECT_GT(name.y, 2701 + 456 * i);
            EXPECT_LT(name.y + 228, 2701 + 456 * (i + 1));
        }
    }
}

TEST(PrintBlankWorksheet, GameFilterTitleIsThePrefixAlone) {
    for (qint16 mode : {Offensive, Defensive}) {
        WorksheetFixture f(1, mode);
        f.heading.gameFilter = true;
        f.heading.filterDescription = QStringLiteral("3 Games");
        // With a game filter and no away label, the title keeps only its prefix.
        f.g->Laway = QString();
        const PageRecording& rec = f.print();
        EXPECT_EQ(rec.texts[2].text, mode == Defensive ? QStringLiteral("Fielding Stats for")
                                                       : QStringLiteral("Batting Stats for"));
    }
}

// The worksheet's rules stand at fixed places: a title of the longest names
// wraps only into its own line and the empty one under it, and everything
// below stays where a short title leaves it.
TEST(PrintBlankWorksheet, ALongTitleWrapsAboveTheScorecardWhichStaysInItsPlace) {
    WorksheetFixture plain(1);
    // The SCORECARD baseline from a short title is the reference that the long title must not
    // move.
    const double scorecardY = plain.print().find(QStringLiteral("SCORECARD"))->y;

    WorksheetFixture f(1);
    f.heading.gameText =
        QStringLiteral("Upper Valley North Harbor Hawks at Northfield River Cats Baseball Club  28 Oct 2026");
    f.g->Ldate = QStringLiteral("Oct. 28, 2026");
    const PageRecording& rec = f.print();
    const auto scorecard = rec.find(QStringLiteral("SCORECARD"));
    ASSERT_TRUE(scorecard);
    EXPECT_DOUBLE_EQ(scorecard->y, scorecardY);
    ASSERT_EQ(rec.texts[4].text, QStringLiteral("SCORECARD"));
    // The two wrapped title lines are at 8 points, within 6% to 94% of the page width at 80 per
    // character. Each ends at least one 8-point line (160) above the scorecard.
    for (int i : {2, 3}) {
        const auto& t = rec.texts[std::size_t(i)];
        EXPECT_DOUBLE_EQ(t.font.size, 8);
        EXPECT_GE(t.x, 0.06 * RecordingPageSurface::kPortraitWidth);
        EXPECT_LE(t.x + t.text.size() * 80, 0.94 * RecordingPageSurface::kPortraitWidth);
        EXPECT_LE(t.y + 160, scorecardY);
    }
    // Joining the two lines again has to give the same words as statsPrintTitle, so wrapping only
    // breaks at spaces and drops nothing.
    const QString lines = rec.texts[2].text + QLatin1Char(' ') + rec.texts[3].text;
    EXPECT_EQ(lines.split(QLatin1Char(' '), Qt::SkipEmptyParts),
              statsPrintTitle(*f.g, f.heading, false).split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

TEST(PrintBlankWorksheet, GameWithoutATimeEndsItsTitleWithTheDate) {
    WorksheetFixture f(1);
    // A time made only of blanks counts as no time.
    f.g->Ltime = QStringLiteral("  ");
    EXPECT_EQ(f.print().texts[2].text, QStringLiteral("Batting Stats for  Hawks at Eagles  5/4/2004"));
}

TEST(PrintBlankWorksheet, CancelPrintsNothingAndAFailureStillEndsTheDocument) {
    // A cancel at the printer dialog leaves no recording, shows no prompt and releases the
    // printer.
    WorksheetFixture cancelled(3);
    cancelled.fakes.printer->answer = test::FakePrinter::Answer::Cancel;
    EXPECT_EQ(
        PrintBlankWorksheet(cancelled.platform, Asker{}, *cancelled.g, cancelled.heading, cancelled.roster),
        PrintJob::Result::Cancelled);
    EXPECT_EQ(cancelled.fakes.printer->recording, nullptr);
    EXPECT_TRUE(cancelled.fakes.prompts->shown.empty());
    EXPECT_FALSE(cancelled.fakes.printer->busy);

    WorksheetFixture failing(3);
    // When the failure comes at the end, the document is still ended exactly once, the failure
    // message is shown and the printer is released.
    failing.fakes.printer->failAtEnd = true;
    failing.fakes.prompts->expect(Prompts::Icon::None, QString(), printFailureMessage());
    EXPECT_EQ(PrintBlankWorksheet(failing.platform, Asker{}, *failing.g, failing.heading, failing.roster),
              PrintJob::Result::Failed);
    EXPECT_EQ(failing.fakes.printer->recording->documentsEnded, 1);
    EXPECT_FALSE(failing.fakes.printer->busy);
}

} // namespace
} // namespace dv
