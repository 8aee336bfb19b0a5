/*
 * Checks the month-calendar printout against a recording fake printer. Each test builds a
 * CalendarSheet as the calendar window would, prints it through PrintMonthCalendar on a fake
 * platform, and reads back the recorded texts and rules with their positions and fonts in twips.
 * Expected positions come from a grid whose left rule is at 1000 and top rule at 2000, with text
 * set 100 in from each cell corner. The recorded texts come in a fixed order that the tests index
 * into: the title at 2, the coach line at 3, the weekdays at 4 to 10, then the cell texts. A last
 * test runs both schedule printouts through the shared print job's cancel and failure paths.
 */
#include "core/schedule/MonthCalendarPrintout.h"
#include "core/schedule/ScheduleDates.h"
#include "core/schedule/SchedulePrintout.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using dv::CalendarDayColour;
using dv::CalendarMonth;
using dv::CalendarSheet;
using dv::MonthGrid;
using dv::PrintJob;
using dv::ScheduleRecord;
using dv::test::aGame;
using dv::test::FakePlatform;
using dv::test::FakePrinter;
using dv::test::PageRecording;
using dv::test::RecordingPageSurface;

namespace {

// The recording surface's landscape page: 15120 x 11520 twips.
constexpr double kWidth = RecordingPageSurface::kPortraitHeight;
// Swapping the portrait sides gives the landscape size the printout turns the page to, as the
// layout test asserts.
constexpr double kHeight = RecordingPageSurface::kPortraitWidth;
// The text area between the two 1000-twip side margins is 15120 − 2000 = 13120 twips, split into
// seven weekday columns.
constexpr double W = 1874; // 13120 / 7 = 1874.29
// Six week rows share 11520 − 3000 = 8520 twips: the grid's top rule is at 2000 and its bottom
// rule is 1000 above the page edge.
constexpr double H = 1420; //  8520 / 6

// The second assistant's name and phone are empty, and the coach line still pads them with blanks.
dv::AdminRecord hawks() {
    dv::AdminRecord a;
    a.Team = QStringLiteral("Hawks");
    a.HeadCoach = QStringLiteral("Bob Hale");
    a.HeadCoachPhone = QStringLiteral("555-0101");
    a.AssistCoach1 = QStringLiteral("Cy Ames");
    a.AssistCoach1Phone = QStringLiteral("555-0102");
    a.AssistCoach2 = QString();
    a.AssistCoach2Phone = QString();
    return a;
}

// The calendar showing a month, as the window would have built it.
CalendarSheet sheetFor(int year, int month, const std::vector<ScheduleRecord>& schedule) {
    const CalendarMonth m = CalendarMonth::fromScrollValue(dv::calendarScrollValue(year, month));
    CalendarSheet sheet;
    sheet.monthCaption = dv::formatMonthCaption(year, month);
    // The marks decide which days print an entry; the printout reads them from the sheet,
    // separately from the schedule it is also given.
    sheet.dayMarks = dv::calendarDayColours(m, schedule);
    for (int i = 0; i < dv::kCalendarCells; ++i) {
        // Each cell's caption is its day number, or empty where dayInCell gives 0 for a cell
        // outside the month.
        const int day = m.dayInCell(i);
        sheet.dayCaptions[std::size_t(i)] = day ? QString::number(day) : QString();
    }
    return sheet;
}

// May 2004 begins on a Saturday and fills cells 6 to 36.
std::vector<ScheduleRecord> maySchedule() {
    // The two entries on the 1st test which entry a day shows, the 20th holds a game that a test
    // hides by overwriting its mark, and the 31st falls in the sixth week row.
    return {
        aGame(1).on(2004, 5, 1).at("9 am", "Park").against("Nobody").practice(),
        aGame(2).on(2004, 5, 1).at("6 pm", "Field").against("Second"),
        aGame(3).on(2004, 5, 15).at("7 pm", "Home Park").against("Eagles").home(),
        aGame(4).on(2004, 5, 20).at("5 pm", "Lot").against("Owls"),
        aGame(5).on(2004, 5, 31).at("1 pm", "Stadium").against("Robins").type(4),
    };
}

// The fakes' pointers live as long as the platform they were handed to.
struct Printing {
    // Declared before platform, whose initializer calls fakes.platform(); members are built in
    // declaration order, so swapping the two lines would use an unbuilt fake.
    FakePlatform fakes;
    dv::Platform platform = fakes.platform();

    // Prints maySchedule() whatever sheet is given, so a sheet with changed marks is checked
    // against the same records; the returned recording stays valid while this object lives.
    const PageRecording& printMay(const CalendarSheet& sheet) {
        EXPECT_EQ(dv::PrintMonthCalendar(platform, dv::Asker{}, sheet, hawks(), maySchedule()),
                  PrintJob::Result::Printed);
        return *fakes.printer->recording;
    }
};

// Columns are W apart from the 1000 left rule, plus a 100 inset; cell 20 (15 May 2004) is column
// 6, so 1100 + 6 × 1874 = 12344.
double cellX(int cell) {
    return 1100 + (cell % 7) * W;
}
// Rows are H apart from the 2000 top rule, plus a 100 inset; cell 20 is row 2, so 2100 + 2 × 1420
// = 4940.
double cellY(int cell) {
    return 2100 + (cell / 7) * H;
}

} // namespace

// The expected values fit cellWidth = (width − 2000) / 7 and cellHeight = (height − 3000) / 6
// rounded half to even, ruleRight = width − 1000 rounded the same way, and ruleBottom = 2000 + 6 ×
// cellHeight.
TEST(MonthCalendarPrintout, CellSizesRoundHalvesToTheEvenNeighbour) {
    struct Case {
        double width, height;
        MonthGrid grid;
    };
    // In the second case 143.5 / 7 and 123 / 6 are both 20.5 and go down to 20; in the third case
    // 21.5 goes up to 22, while ruleRight 1150.5 goes down to 1150.
    const Case cases[] = {
        {kWidth, kHeight, {1874, 1420, 14120, 10520}},
        {2000 + 7 * 20.5, 3000 + 6 * 20.5, {20, 20, 1144, 2120}}, // R: 1143.5 also goes to the even
        {2000 + 7 * 21.5, 3000 + 6 * 21.5, {22, 22, 1150, 2132}},
    };
    for (const Case& c : cases) {
        const MonthGrid g = MonthGrid::forPage(c.width, c.height);
        EXPECT_EQ(g.cellWidth, c.grid.cellWidth);
        EXPECT_EQ(g.cellHeight, c.grid.cellHeight);
        EXPECT_EQ(g.ruleRight, c.grid.ruleRight);
        EXPECT_EQ(g.ruleBottom, c.grid.ruleBottom);
    }
}

TEST(MonthCalendarPrintout, LandscapeTitleCoachLineAndWeekdays) {
    Printing printing;
    const PageRecording& rec = printing.printMay(sheetFor(2004, 5, maySchedule()));
    // This is an ASSERT because on a portrait page every position checked below would be
    // meaningless.
    ASSERT_EQ(rec.orientations.back(), dv::PageSurface::Orientation::Landscape);
    EXPECT_EQ(rec.pages(), 1);

    const auto& title = rec.texts[2];
    EXPECT_EQ(title.text, QStringLiteral("Schedule for  Hawks    May 2004"));
    // The title is centred using an estimate of 120 twips per character at 12 points, so its x
    // depends only on the text's length.
    EXPECT_DOUBLE_EQ(title.x, (kWidth - title.text.size() * 120) / 2);
    EXPECT_TRUE(title.font.bold);
    EXPECT_DOUBLE_EQ(title.font.size, 12);

    const auto& coaches = rec.texts[3];
    // Each coach is written as name, two blanks, phone, with six blanks between coaches; the empty
    // second assistant still adds its two-blank separator, which gives the eight trailing blanks.
    EXPECT_EQ(coaches.text, QStringLiteral("Bob Hale  555-0101      Cy Ames  555-0102        "));
    EXPECT_DOUBLE_EQ(coaches.x, 1100);
    EXPECT_DOUBLE_EQ(coaches.font.size, 10);
    EXPECT_TRUE(coaches.font.bold);
    EXPECT_DOUBLE_EQ(coaches.y - title.y, 240 + 200);

    const QStringList days{"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
    for (int k = 0; k < 7; ++k) {
        const auto& t = rec.texts[std::size_t(4 + k)];
        EXPECT_EQ(t.text, days[k]);
        EXPECT_DOUBLE_EQ(t.x, 1100 + k * W);
        // All seven weekday captions share y 1650, inside the 2000 twips above the grid's top
        // rule.
        EXPECT_DOUBLE_EQ(t.y, 1650);
        EXPECT_DOUBLE_EQ(t.font.size, 10);
        EXPECT_TRUE(t.font.bold);
    }
}

TEST(MonthCalendarPrintout, EmptyCoachFieldsKeepTheirBlanks) {
    FakePlatform fakes;
    dv::Platform platform = fakes.platform();
    dv::AdminRecord admin = hawks();
    admin.HeadCoach = admin.HeadCoachPhone = admin.AssistCoach1 = admin.AssistCoach1Phone = QString();
    ASSERT_EQ(dv::PrintMonthCalendar(platform, dv::Asker{}, sheetFor(2004, 6, {}), admin, {}),
              PrintJob::Result::Printed);
    // With every field empty only the separators remain: 2 after the head coach, then 6, 2, 6, 2,
    // so 18 blanks.
    EXPECT_EQ(fakes.printer->recording->texts[3].text, QString(2 + 6 + 2 + 6 + 2, QLatin1Char(' ')));
}

TEST(MonthCalendarPrintout, EveryDayItsNumberAndTheFirstEntryOfAMarkedDay) {
    CalendarSheet sheet = sheetFor(2004, 5, maySchedule());
    // The 20th carries today's mark, which prints the number only.
    sheet.dayMarks[6 + 19] = CalendarDayColour::Plain;
    Printing printing;
    const PageRecording& rec = printing.printMay(sheet);

    for (int day = 1; day <= 31; ++day) {
        // May 2004 starts in cell 6, so day d is in cell 5 + d; day 31 lands in cell 36, which is
        // in row 5, the sixth row.
        const int cell = 5 + day;
        SCOPED_TRACE(day);
        // The search starts after the title, coach line and weekdays, so no header text can match
        // a day number.
        const auto it = std::find_if(rec.texts.begin() + 11, rec.texts.end(),
                                     [&](const auto& t) { return t.text == QString::number(day); });
        ASSERT_NE(it, rec.texts.end());
        EXPECT_DOUBLE_EQ(it->x, cellX(cell));
        EXPECT_DOUBLE_EQ(it->y, cellY(cell));
        EXPECT_DOUBLE_EQ(it->font.size, 15);
        EXPECT_TRUE(it->font.bold);
    }

    struct Block {
        int day;
        const char* heading;
        const char* time;
        const char* location;
        const char* opponent;
    };
    const Block blocks[] = {
        {1, "- Practice", "9 am", "Park", "Nobody"}, // the practice is listed first
        {15, "Home Game", "7 pm", "Home Park", "Eagles"},
        {31, "Away Game", "1 pm", "Stadium", "Robins"}, // a tournament game, in the sixth row
    };
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.day);
        const int cell = 5 + b.day;
        // Day numbers are estimated at 150 twips a character at 15 points; for day 15 this gives
        // 12344 + 2 × 150 = 12644, so the heading goes 100 further, at 12744.
        const double numberEnd = cellX(cell) + QString::number(b.day).size() * 150;
        const auto heading = rec.find(QLatin1String(b.heading));
        ASSERT_TRUE(heading);
        EXPECT_DOUBLE_EQ(heading->x, numberEnd + 100);
        EXPECT_DOUBLE_EQ(heading->y, cellY(cell) + 50);
        EXPECT_DOUBLE_EQ(heading->font.size, 10);
        EXPECT_FALSE(heading->font.bold);
        // The stored fields keep their trailing blanks.
        const QString lines[] = {QString::fromLatin1(b.time).leftJustified(10),
                                 QStringLiteral("at ") + QString::fromLatin1(b.location).leftJustified(40),
                                 QStringLiteral("vs. ") + QString::fromLatin1(b.opponent).leftJustified(40)};
        for (int i = 0; i < 3; ++i) {
            const auto t = rec.find(lines[i]);
            ASSERT_TRUE(t) << lines[i].toStdString();
            EXPECT_DOUBLE_EQ(t->x, cellX(cell));
            // The detail lines start two 200-twip lines below the heading and step 180 apart at 9
            // points; for day 15, 4940 + 50 + 400 gives 5390, 5570 and 5750.
            EXPECT_DOUBLE_EQ(t->y, cellY(cell) + 50 + 2 * 200 + i * 180);
            EXPECT_DOUBLE_EQ(t->font.size, 9);
            EXPECT_FALSE(t->font.bold);
        }
    }
    // The game on the practice day and today's game are not printed.
    EXPECT_FALSE(rec.find(QStringLiteral("Second")));
    EXPECT_FALSE(rec.find(QStringLiteral("Owls")));
    // Only the Home Game and Away Game headings contain " Game", so a count of two means no other
    // game entry was printed.
    EXPECT_EQ(rec.textList().filter(QStringLiteral(" Game")).size(), 2);
    EXPECT_EQ(rec.pages(), 1);
}

TEST(MonthCalendarPrintout, GridRulesDrawnAfterTheText) {
    Printing printing;
    const PageRecording& rec = printing.printMay(sheetFor(2004, 5, maySchedule()));
    // Seven horizontal rules, top to bottom, come first, then eight vertical rules, left to right;
    // the indexing below depends on that order.
    ASSERT_EQ(rec.lines.size(), 7u + 8u);
    for (int j = 0; j <= 6; ++j) {
        const auto& l = rec.lines[std::size_t(j)];
        EXPECT_DOUBLE_EQ(l.x1, 1000);
        // Horizontal rules end at ruleRight, 14120 = kWidth − 1000, while the last vertical rule
        // stands at 1000 + 7 × W = 14118.
        EXPECT_DOUBLE_EQ(l.x2, 14120);
        EXPECT_DOUBLE_EQ(l.y1, 2000 + j * H);
        EXPECT_DOUBLE_EQ(l.y2, 2000 + j * H);
    }
    for (int k = 0; k <= 7; ++k) {
        const auto& l = rec.lines[std::size_t(7 + k)];
        EXPECT_DOUBLE_EQ(l.x1, 1000 + k * W);
        EXPECT_DOUBLE_EQ(l.x2, 1000 + k * W);
        EXPECT_DOUBLE_EQ(l.y1, 2000);
        EXPECT_DOUBLE_EQ(l.y2, 2000 + 6 * H);
    }
}

// The longest names the records hold: every text stays inside the page's
// text area and, in the grid, inside its own cell, a blank clear of the
// right rule; a wrapped entry keeps its words in order and loses at most its
// end, after a whole word.
TEST(MonthCalendarPrintout, TheLongestNamesStayInsideTheirCellsAndThePage) {
    const QString place40 = QStringLiteral("Northfield River Cats Memorial Ballpark ");
    // A single 40-character word with no blank, so it cannot be wrapped at a word boundary.
    const QString oneWord40(40, QLatin1Char('W'));
    // October 2026 begins on a Thursday: the 5th is a Monday, the 3rd and the 31st Saturdays.
    const std::vector<ScheduleRecord> schedule{
        aGame(1).on(2026, 10, 3).at("6:00 PM", "Memorial Park").against("Lakeview Blue Jays Travel Team"),
        aGame(2).on(2026, 10, 5).at("6:00 PM", place40).against("Upper Valley North Harbor Hawks"),
        aGame(3).on(2026, 10, 7).at("12:30 PM", place40).against("Northfield River Cats Baseball Club & Co"),
        aGame(4).on(2026, 10, 31).at("6:00 PM", oneWord40).against(oneWord40).practice(),
    };
    dv::AdminRecord admin;
    admin.Team = QStringLiteral("Northfield River Cats Baseball Club");
    const QString coach50 = dv::test::kLongestCoachName;
    admin.HeadCoach = admin.AssistCoach1 = admin.AssistCoach2 = coach50;
    admin.HeadCoachPhone = admin.AssistCoach1Phone = admin.AssistCoach2Phone =
        QStringLiteral("(555) 555-0101");

    FakePlatform fakes;
    dv::Platform platform = fakes.platform();
    ASSERT_EQ(dv::PrintMonthCalendar(platform, dv::Asker{}, sheetFor(2026, 10, schedule), admin, schedule),
              PrintJob::Result::Printed);
    const PageRecording& rec = *fakes.printer->recording;
    ASSERT_EQ(rec.pages(), 1);

    const auto width = [](const PageRecording::Text& t) {
        // Estimates a text's width at 10 twips per point per character, ignoring the trailing
        // blanks the stored fields carry.
        return t.text.trimmed().size() * t.font.size * 10;
    };
    for (const auto& t : rec.texts) {
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_GE(t.font.size, 8);
        EXPECT_GE(t.x, 0);
        // 0.94 × 15120 = 14212.8 is the bound for the right end of any text on the landscape page.
        EXPECT_LE(t.x + width(t), 0.94 * kWidth);
        if (t.y < 2000) {
            // Above the weekdays, or the weekdays themselves.
            if (t.y < 1650) {
                EXPECT_LE(t.y + t.font.size * 20, 1650);
            }
            continue;
        }
        // Column and row are taken from the text's own position relative to the 1000 and 2000
        // rules, so each text is checked against the cell it starts in.
        const int c = int((t.x - 1000) / W);
        const int r = int((t.y - 2000) / H);
        // One blank's width, size × 10, must also fit before the next column's rule.
        EXPECT_LE(t.x + width(t) + t.font.size * 10, 1000 + (c + 1) * W) << "column " << c;
        EXPECT_LE(t.y + t.font.size * 20, 2000 + (r + 1) * H) << "row " << r;
    }

    // The texts of a cell below its entry's heading, in order.
    const auto cellLines = [&](int day) {
        // October 2026 starts in cell 4, so day d is in cell 3 + d.
        const int cell = 3 + day;
        QStringList lines;
        for (const auto& t : rec.texts) {
            // The strict y > cellY + 50 leaves out the day number at cellY and the heading at
            // cellY + 50.
            if (t.x == cellX(cell) && t.y > cellY(cell) + 50 && t.y < cellY(cell) + H)
                lines << t.text.trimmed();
        }
        return lines;
    };
    // In these cells the place keeps one line and the opponent wraps onto two, and the words that
    // don't fit are lost from the end.
    EXPECT_EQ(cellLines(5),
              (QStringList{"6:00 PM", "at Northfield River", "vs. Upper Valley", "North Harbor Hawks"}));
    EXPECT_EQ(cellLines(3),
              (QStringList{"6:00 PM", "at Memorial Park", "vs. Lakeview Blue", "Jays Travel Team"}));
    EXPECT_EQ(cellLines(7), (QStringList{"12:30 PM", "at Northfield River", "vs. Northfield River",
                                         "Cats Baseball Club &"}));
    // Both 40-W fields are cut inside the word, since there is no blank to wrap at.
    EXPECT_EQ(cellLines(31), (QStringList{"6:00 PM", "at WWWWWWWWWWWWWWWWWW", "vs. WWWWWWWWWWWWWWWWW",
                                          "WWWWWWWWWWWWWWWWWWWWW"}));

    // The coach line wraps above the weekdays and keeps every word.
    QStringList coachWords;
    for (const auto& t : rec.texts) {
        // Coach texts are the ones at the 1100 inset between the title and the weekdays; splitting
        // on blanks compares words only, because wrapping moves the blanks.
        if (t.x == 1100 && t.y > rec.texts[2].y && t.y < 1650)
            coachWords << t.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // The expected line is three coaches, each written as name, two blanks, phone, with six blanks
    // between them.
    QString coachLine = coach50 + QStringLiteral("  (555) 555-0101      ");
    coachLine = coachLine + coachLine + coach50 + QStringLiteral("  (555) 555-0101");
    EXPECT_EQ(coachWords, coachLine.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

// Both printouts of the schedule take the frame's cancel and failure paths.
TEST(ScheduleAndMonthPrintouts, CancelPrintsAndShowsNothingAndAFailureTellsAndEnds) {
    // Each entry pairs a trace name with a call that prints, so both printouts run through the
    // same two scenarios below.
    const std::vector<std::pair<const char*, std::function<PrintJob::Result(dv::Platform&)>>> printouts = {
        {"schedule",
         [](dv::Platform& p) {
             dv::ScheduleSheet sheet;
             sheet.TeamName = QStringLiteral("Hawks");
             sheet.ScheduleRows = QStringList{QStringLiteral("row 1"), QStringLiteral("row 2")};
             return dv::PrintSchedule(p, dv::Asker{}, sheet);
         }},
        {"month",
         [](dv::Platform& p) {
             return dv::PrintMonthCalendar(p, dv::Asker{}, sheetFor(2004, 5, maySchedule()), hawks(),
                                           maySchedule());
         }},
    };
    for (const auto& [name, print] : printouts) {
        SCOPED_TRACE(name);
        {
            FakePlatform fakes;
            // When the fake print dialog is cancelled, the recording stays null and no prompt is
            // shown.
            fakes.printer->answer = FakePrinter::Answer::Cancel;
            dv::Platform platform = fakes.platform();
            EXPECT_EQ(print(platform), PrintJob::Result::Cancelled);
            EXPECT_EQ(fakes.printer->recording, nullptr);
            EXPECT_TRUE(fakes.prompts->shown.empty());
            EXPECT_FALSE(fakes.printer->busy);
        }
        {
            FakePlatform fakes;
            // The fake printer fails at text 4, so exactly four texts are recorded; the job still
            // ends its document once and shows the shared failure message.
            fakes.printer->failAtText = 4;
            fakes.prompts->expect(dv::Prompts::Icon::None, QString(), dv::printFailureMessage());
            dv::Platform platform = fakes.platform();
            EXPECT_EQ(print(platform), PrintJob::Result::Failed);
            const PageRecording& rec = *fakes.printer->recording;
            EXPECT_EQ(rec.texts.size(), 4u); // what was drawn before the failure
            EXPECT_EQ(rec.documentsEnded, 1);
            EXPECT_FALSE(fakes.printer->busy);
        }
    }
}
