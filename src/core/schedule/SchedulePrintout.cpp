/*
 * Prints the Schedule Manager's list as one print job: PrintSchedule opens the job and prints the
 * frame's header and then the body. The body is the title, the centred record line and each list
 * row in a fixed-pitch font.
 */
#include "core/schedule/SchedulePrintout.h"

#include "core/store/FixedText.h"

namespace dv {

namespace {
constexpr double kRowX = 1100;

void printCentred(PageSurface& page, const QString& text) {
    // Example: a page 12000 wide and a text 4000 wide start at 4000.
    page.setCurrentX((page.pageWidth() - page.textWidth(text)) / 2);
    page.print(text);
}
} // namespace

QString scheduleRecordLine(const ScheduleSheet& sheet) {
    const QString two(2, QLatin1Char(' '));
    const QString five(5, QLatin1Char(' '));
    const QString ten(10, QLatin1Char(' '));
    // Trimming the whole line drops the trailing blanks left when the win percentage is empty.
    return trimBlanks(QStringLiteral("Wins") + two + sheet.wins + five + QStringLiteral("Losses") + two +
                      sheet.losses + five + QStringLiteral("Ties") + two + sheet.ties + ten +
                      QStringLiteral("Win%") + two + sheet.winPercent);
}

void printScheduleBody(PageSurface& page, const ScheduleSheet& sheet) {
    printCentredTitle(page, trimBlanks(QStringLiteral("Schedule for  ") + sheet.TeamName));

    page.setFontSize(12);
    page.print();
    printCentred(page, scheduleRecordLine(sheet));
    page.print();

    page.setFontBold(false);
    page.print();
    // A fixed-pitch font keeps the list's columns.
    page.setFontName(QStringLiteral("courier new"));
    page.setFontSize(10);
    page.print();

    for (const QString& row : sheet.ScheduleRows) {
        page.setCurrentX(kRowX);
        page.print(row);
        page.print();
    }
}

PrintJob::Result PrintSchedule(Platform& platform, const Asker& asker, const ScheduleSheet& sheet) {
    const FrameParameters& frame = frameParameters(PrintoutKind::Schedule);
    PrintJob job(platform, asker);
    // EndPrintout runs even when the job did not begin, so its result is returned either way.
    if (job.BeginPrintout(frame.orientation)) {
        job.PrintPageHeader(frame);
        printScheduleBody(job.page(), sheet);
    }
    return job.EndPrintout();
}

} // namespace dv
