/*
 * Prints a 60-row schedule and a one-game month calendar through a printer that writes PDF files
 * into a temporary directory, then counts the pages in each file. Both jobs share one Platform
 * taken from FakePlatform, and a fresh PdfFilePrinter is put in before each job so each lands in
 * its own file. The month sheet is built the way a calendar window fills it: a caption, day
 * colours worked out from the schedule, and one caption per cell.
 */
#include "core/schedule/MonthCalendarPrintout.h"
#include "core/schedule/ScheduleDates.h"
#include "core/schedule/SchedulePrintout.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/PdfFilePrinter.h"
#include "support/PdfPages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using dv::PrintJob;
using dv::test::FakePlatform;
using dv::test::PdfFilePrinter;

// The real page surface: a long schedule flows over further pages, and the
// month, with its sixth row of days, stays on one landscape page.
TEST(ScheduleOnPaper, LongScheduleFlowsOverPagesAndTheMonthIsOnePage) {
    QTemporaryDir dir;
    FakePlatform fakes;
    dv::Platform platform = fakes.platform();

    const QString schedulePath = dir.filePath(QStringLiteral("schedule.pdf"));
    platform.printer = std::make_unique<PdfFilePrinter>(schedulePath);
    dv::ScheduleSheet sheet;
    sheet.TeamName = QStringLiteral("Hawks");
    // Sixty rows are meant to overflow one page; the check below is only a lower bound of two
    // pages, so the exact page count depends on the font and page size.
    for (int i = 1; i <= 60; ++i)
        sheet.ScheduleRows << QStringLiteral("Row %1").arg(i);
    // A default Asker is passed, so no window stands over the print job.
    ASSERT_EQ(dv::PrintSchedule(platform, dv::Asker{}, sheet), PrintJob::Result::Printed);
    EXPECT_GE(dv::test::pdfPageCount(schedulePath), 2);

    const QString monthPath = dir.filePath(QStringLiteral("month.pdf"));
    platform.printer = std::make_unique<PdfFilePrinter>(monthPath);
    // The single game is on May 31, the month's last day, so the month's last cells carry a mark
    // as well as a number.
    const std::vector<dv::ScheduleRecord> schedule{
        dv::test::aGame(1).on(2004, 5, 31).against("Robins").at("1 pm", "Stadium")};
    const dv::CalendarMonth may = dv::CalendarMonth::fromScrollValue(dv::calendarScrollValue(2004, 5));
    dv::CalendarSheet month;
    month.monthCaption = dv::formatMonthCaption(2004, 5);
    month.dayMarks = dv::calendarDayColours(may, schedule);
    // A cell for which dayInCell gives zero gets an empty caption rather than "0"; every other
    // cell shows its day number.
    for (int i = 0; i < dv::kCalendarCells; ++i)
        month.dayCaptions[std::size_t(i)] = may.dayInCell(i) ? QString::number(may.dayInCell(i)) : QString();
    dv::AdminRecord admin;
    admin.Team = QStringLiteral("Hawks");
    ASSERT_EQ(dv::PrintMonthCalendar(platform, dv::Asker{}, month, admin, schedule),
              PrintJob::Result::Printed);
    // The whole month, including its last row of days, must come out as exactly one page.
    EXPECT_EQ(dv::test::pdfPageCount(monthPath), 1);
}
