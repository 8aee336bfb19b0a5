/*
 * Checks PrintInning, which lays out one inning's title, field positions and batting order on one
 * portrait page through the fake platform's recording printer. The tests read back each drawn
 * text, arc and line with its place and font, where page coordinates are the points of the layout
 * times 20. The last two tests drive a LineupBoard fixture: cmdPrint_Prepare must save pending
 * fielding edits before InningSheet::fromBoard collects the sheet, while pending batting edits
 * reach the sheet unsaved.
 */
#include "core/lineup/InningPrintout.h"

#include "LineupTestTeam.h"

#include <cmath>

using dv::InningSheet;
using dv::PrintJob;
using dv::test::LineupTeam;
using dv::test::PageRecording;
using Answer = dv::Prompts::Answer;

namespace {

constexpr double W = dv::test::RecordingPageSurface::kPortraitWidth;
// Centres text when each character counts as points * 10 units wide: "Second" at 12 points is 6 *
// 120 = 720 wide, so it starts at (W - 720) / 2.
double centredX(const QString& text, double points) {
    return (W - text.size() * points * 10) / 2;
}

// Every position shows its own name except index 0 and index 9, which hold players; index 9 prints
// only when floatAllowed is set. The second batting slot is left empty to show that it prints
// nothing.
InningSheet sheet(bool floatAllowed) {
    InningSheet s;
    s.game = QStringLiteral("Eagles at Hawks  5/4/04 ");
    s.date = QStringLiteral("May. 04, 2004");
    s.time = QStringLiteral("6 pm ");
    s.inning = QStringLiteral("3");
    s.floatAllowed = floatAllowed;
    for (int k = 0; k < dv::kPositionCount; ++k)
        s.positions[std::size_t(k)] = dv::positionName(k);
    s.positions[0] = QStringLiteral("Ann  Lee");
    s.positions[9] = QStringLiteral("Flo  Rida");
    s.batting = {QStringLiteral("Ann  Lee"), QString(), QStringLiteral("Bo  Diaz")};
    s.jerseys = {QStringLiteral("7   "), QString(), QStringLiteral("12  ")};
    return s;
}

// One drawn text as the test expects it: its content, its x, its font size and whether it is bold.
struct Expected {
    QString text;
    double x;
    double size;
    bool bold;
};

} // namespace

TEST(PrintInning, TitlePositionsAndBattingOrderInTheirPlacesAndFonts) {
    // Run without and with the float; its player's name is the only extra text, drawn right after
    // the title.
    for (bool withFloat : {false, true}) {
        SCOPED_TRACE(withFloat);
        dv::test::FakePlatform fakes;
        dv::Platform platform = fakes.platform();
        ASSERT_EQ(dv::PrintInning(platform, dv::Asker{}, sheet(withFloat)), PrintJob::Result::Printed);
        const PageRecording& rec = *fakes.printer->recording;
        EXPECT_EQ(rec.orientations.back(), dv::PageSurface::Orientation::Portrait);

        // The trailing blanks of the game and of the time are dropped when they are joined into
        // the title.
        const QString title = QStringLiteral("Lineup for Eagles at Hawks  5/4/04 on May. 04, 2004 at 6 pm");
        std::vector<Expected> expected = {{title, centredX(title, 12), 12, true}};
        if (withFloat)
            expected.push_back({QStringLiteral("Flo  Rida"), 1400, 12, false});
        const QString heading = QStringLiteral("INNING  #3");
        // Positions come in drawing order, not index order; then the batting heading and, for each
        // filled slot, its number, jersey and name at 10 points. Slot 3 keeps its number although
        // slot 2 is skipped.
        expected.insert(
            expected.end(),
            {
                {heading, centredX(heading, 15), 15, true},
                {QStringLiteral("Left Field"), 1400, 12, false},
                {QStringLiteral("Center Field"), centredX(QStringLiteral("Center Field"), 12), 12, false},
                {QStringLiteral("Right Field"), 8800, 12, false},
                {QStringLiteral("Second"), centredX(QStringLiteral("Second"), 12), 12, false},
                {QStringLiteral("Short Stop"), 3600, 12, false},
                {QStringLiteral("Third"), 3000, 12, false},
                {QStringLiteral("Ann  Lee"), centredX(QStringLiteral("Ann  Lee"), 12), 12, false},
                {QStringLiteral("First"), 7600, 12, false},
                {QStringLiteral("Catcher"), centredX(QStringLiteral("Catcher"), 12), 12, false},
                {QStringLiteral("BATTING ORDER"), 1200, 12, false},
                {QStringLiteral(" 1 "), 1200, 10, false},
                {QStringLiteral("7   "), 1700, 10, false},
                {QStringLiteral("Ann  Lee"), 2200, 10, false},
                {QStringLiteral(" 3 "), 1200, 10, false},
                {QStringLiteral("12  "), 1700, 10, false},
                {QStringLiteral("Bo  Diaz"), 2200, 10, false},
            });
        // The header line and its credit come first; the empty slot prints nothing.
        std::vector<PageRecording::Text> body(rec.texts.begin() + 2, rec.texts.end());
        // Equal sizes prove that nothing is drawn beyond the expected texts.
        ASSERT_EQ(body.size(), expected.size());
        for (std::size_t i = 0; i < body.size(); ++i) {
            SCOPED_TRACE(expected[i].text.toStdString());
            EXPECT_EQ(body[i].text, expected[i].text);
            EXPECT_DOUBLE_EQ(body[i].x, expected[i].x);
            EXPECT_DOUBLE_EQ(body[i].font.size, expected[i].size);
            EXPECT_EQ(body[i].font.bold, expected[i].bold);
            EXPECT_EQ(body[i].font.name, QStringLiteral("arial"));
        }
        // Title right below the header; lines kept together stand on one line.
        const double header = rec.texts[0].y;
        EXPECT_DOUBLE_EQ(body[0].y, header + 8 * 20);
        const auto y = [&](const char* text) { return rec.find(QLatin1String(text))->y; };
        EXPECT_DOUBLE_EQ(y("Left Field"), y("Right Field"));
        EXPECT_DOUBLE_EQ(y("Third"), y("First"));
        // Field rows step in whole 240-unit lines and batting rows in 200-unit ones, so slot 3
        // stands two rows below slot 1 even though slot 2 printed nothing.
        EXPECT_DOUBLE_EQ(y("Second") - y("Left Field"), 3 * 240);
        EXPECT_DOUBLE_EQ(y("Short Stop") - y("Second"), 4 * 240);
        EXPECT_DOUBLE_EQ(y("Third") - y("Short Stop"), 3 * 240);
        EXPECT_DOUBLE_EQ(y("Catcher") - y("Third"), 7 * 240);
        EXPECT_DOUBLE_EQ(y("BATTING") - y("Catcher"), 4 * 240);
        EXPECT_DOUBLE_EQ(y("Bo  Diaz") - y(" 1 "), 2 * 200);
        EXPECT_EQ(rec.pages(), 1);
    }
}

// The field is drawn at fixed places: a game of the longest names wraps its
// title into the title's line and the empty one under it, between the
// margins, and every position still stands where a short title leaves it.
TEST(PrintInning, ALongTitleWrapsAboveTheFieldWhoseTextsKeepTheirPlaces) {
    // Prints with the given game name and returns the texts after the header and its credit.
    const auto print = [](const QString& game) {
        dv::test::FakePlatform fakes;
        dv::Platform platform = fakes.platform();
        InningSheet s = sheet(false);
        s.game = game;
        s.time = QStringLiteral("6:00 PM");
        EXPECT_EQ(dv::PrintInning(platform, dv::Asker{}, s), PrintJob::Result::Printed);
        return std::vector<PageRecording::Text>(fakes.printer->recording->texts.begin() + 2,
                                                fakes.printer->recording->texts.end());
    };
    const auto plain = print(QStringLiteral("Eagles at Hawks"));
    const auto wrapped = print(QStringLiteral(
        "Upper Valley North Harbor Hawks Travel at Northfield River Cats Baseball Club & Co  28 Oct 2026"));
    // The long title turns into two 8-point lines, so exactly one text is added.
    ASSERT_EQ(wrapped.size(), plain.size() + 1);
    for (const auto& line : {wrapped[0], wrapped[1]}) {
        EXPECT_DOUBLE_EQ(line.font.size, 8);
        // At 8 points a character is 80 units wide; each title line must fit between 6% and 94% of
        // the width and end at least 160 units above the heading.
        EXPECT_GE(line.x, 0.06 * W);
        EXPECT_LE(line.x + line.text.size() * 80, 0.94 * W);
        EXPECT_LE(line.y + 160, plain[1].y);
    }
    // From the heading on, each wrapped text matches the plain one in content and y, one index
    // later.
    for (std::size_t i = 1; i < plain.size(); ++i) {
        SCOPED_TRACE(plain[i].text.toStdString());
        EXPECT_EQ(wrapped[i + 1].text, plain[i].text);
        EXPECT_DOUBLE_EQ(wrapped[i + 1].y, plain[i].y);
    }
}

TEST(PrintInning, TheFieldIsOneArcAndTwentySixLinesInPointsThreePixelsWide) {
    dv::test::FakePlatform fakes;
    dv::Platform platform = fakes.platform();
    ASSERT_EQ(dv::PrintInning(platform, dv::Asker{}, sheet(false)), PrintJob::Result::Printed);
    const PageRecording& rec = *fakes.printer->recording;
    ASSERT_EQ(rec.arcs.size(), 1u);
    ASSERT_EQ(rec.lines.size(), 26u);
    EXPECT_TRUE(rec.circles.empty());
    const auto& arc = rec.arcs[0];
    EXPECT_EQ(arc.figure, 0);
    // Centre and radius are points times 20; the checks below treat the angles as radians.
    EXPECT_DOUBLE_EQ(arc.x, 292 * 20);
    EXPECT_DOUBLE_EQ(arc.y, 350 * 20);
    EXPECT_DOUBLE_EQ(arc.radius, 250 * 20);
    EXPECT_DOUBLE_EQ(arc.startAngle, 0.75);
    EXPECT_DOUBLE_EQ(arc.endAngle, 2.38);
    EXPECT_EQ(arc.width, 3);
    // The arc's ends, as seen on the page (y grows downwards).
    EXPECT_NEAR(arc.x / 20 + 250 * std::cos(0.75), 475, 1);
    EXPECT_NEAR(arc.y / 20 - 250 * std::sin(2.38), 177, 1);

    // Each line is x1, y1, x2, y2 in points; figure numbers go 0 for the arc and 1 to 26 for the
    // lines in drawing order.
    const double first[] = {35, 110, 265, 350};
    const double home[] = {280, 350, 292, 337};
    const double last[] = {312, 147, 295, 130};
    const auto same = [](const PageRecording::Line& l, const double* p) {
        return l.x1 == p[0] * 20 && l.y1 == p[1] * 20 && l.x2 == p[2] * 20 && l.y2 == p[3] * 20;
    };
    EXPECT_TRUE(same(rec.lines[0], first));
    EXPECT_TRUE(same(rec.lines[8], home));
    EXPECT_TRUE(same(rec.lines[25], last));
    for (std::size_t i = 0; i < rec.lines.size(); ++i) {
        EXPECT_EQ(rec.lines[i].figure, int(i) + 1);
        EXPECT_EQ(rec.lines[i].width, 3);
    }
}

TEST(PrintInning, ACancelledDialogPrintsNothing) {
    dv::test::FakePlatform fakes;
    fakes.printer->answer = dv::test::FakePrinter::Answer::Cancel;
    dv::Platform platform = fakes.platform();
    EXPECT_EQ(dv::PrintInning(platform, dv::Asker{}, sheet(true)), PrintJob::Result::Cancelled);
    // A cancelled dialog leaves the fake printer without any recording.
    EXPECT_FALSE(fakes.printer->recording);
}

using LineupPrint = LineupTeam;

TEST_F(LineupPrint, PendingFieldingChangesAreSavedFirstBattingChangesArePrintedUnsaved) {
    context.team.Players[1].JerseyNumber = QStringLiteral(" 42");
    dv::LineupBoard& b = open(0);
    // Inning 9 is shown, so the fielding edit must land in the file's ninth record, index 8.
    b.setSinning(9);
    benchToPosition(1, 0);
    benchToSlot(2, 1);
    ASSERT_TRUE(b.cmdPrint_Prepare());
    // Cancelling the dialog keeps the check on what preparation saved, with no page drawn.
    fakes.printer->answer = dv::test::FakePrinter::Answer::Cancel;
    dv::PrintInning(context.platform, dv::Asker{}, InningSheet::fromBoard(b));
    EXPECT_EQ(onFile(1).at(8).PositionCode[1].trimmed(), QStringLiteral("Pi"));
    EXPECT_EQ(context.session.ChangesPending, 0);
    EXPECT_EQ(b.BattingChangesPending, 1);
    // The jersey " 42" is shown left-aligned and blank-padded to four characters.
    EXPECT_EQ(b.SlotJersey[0], QStringLiteral("42  "));

    const InningSheet s = InningSheet::fromBoard(b);
    EXPECT_EQ(s.positions[0], name(1));
    EXPECT_EQ(s.batting.size(), 10u);
    EXPECT_EQ(s.batting[0], name(2));
    EXPECT_EQ(s.inning, QStringLiteral("9"));
}

TEST_F(LineupPrint, NamesakesPrintTheJerseyOfThePlayerInTheSlot) {
    // Player 5 gets player 2's name; each slot's jersey must come from its own player's id: 55 for
    // slot 1, 2 for slot 2.
    context.team.Players[4] = dv::test::aPlayer().named("P2", "Last2").jersey(55).id(id(5));
    dv::LineupBoard& b = open(0);
    benchToSlot(5, 1);
    benchToSlot(2, 2);
    b.FillSlotJersey();
    EXPECT_EQ(b.SlotJersey[0], QStringLiteral("55  "));
    EXPECT_EQ(b.SlotJersey[1], QStringLiteral("2   "));
}
