/*
 * Prints a month of the schedule on a grid of seven columns and six rows: the team and month
 * title, a line of coaches and phones, the weekday names at a fixed height, then each of the 37
 * day cells with its number and, on marked days, the first schedule entry of that date. Dates are
 * rebuilt from the window's month and day captions and looked up in the schedule. Entry lines wrap
 * inside their cell and keep room at its bottom for the opponent line. The grid rules are drawn
 * last, over the texts.
 */
#include "core/schedule/MonthCalendarPrintout.h"

#include "core/common/Rounding.h"
#include "core/schedule/ScheduleDates.h"
#include "core/store/FixedText.h"
#include "core/store/OleDate.h"

namespace dv {

namespace {
using LineEnd = PageSurface::LineEnd;

constexpr double kGridLeft = 1000;
constexpr double kGridTop = 2000;
constexpr double kTextInset = 100;
constexpr double kWeekdaysY = 1650;
constexpr double kEntryDrop = 50;
constexpr double kCoachX = 1100;

// The date of a day cell, made from the month caption as the window shows it.
QDate cellDate(const QString& monthCaption, const QString& dayCaption) {
    // A caption too short to end in a blank and a year gives an invalid date, so no entry is
    // looked up.
    if (monthCaption.size() < 5)
        return {};
    // The last four characters are the year and all before the blank in front of them the month
    // name. The day goes between them as "name day, year".
    const QString monthName = monthCaption.left(monthCaption.size() - 5);
    const QString year = monthCaption.right(4);
    return parseScheduleDate(monthName + QLatin1Char(' ') + trimBlanks(dayCaption) + QStringLiteral(", ") +
                             year);
}

const ScheduleRecord* firstEntryOn(const std::vector<ScheduleRecord>& schedule, QDate day) {
    if (!day.isValid())
        return nullptr;
    for (const ScheduleRecord& e : schedule) {
        // Only the first entry of a date is found, so later entries on the same day never print.
        if (oleToDate(e.GameDate) == day)
            return &e;
    }
    return nullptr;
}

QString coachLine(const AdminRecord& a) {
    // Each name is followed by two blanks and its phone, with six blanks between one coach and the
    // next.
    const QString two(2, QLatin1Char(' '));
    const QString six(6, QLatin1Char(' '));
    return a.HeadCoach.trimmed() + two + a.HeadCoachPhone.trimmed() + six + a.AssistCoach1.trimmed() + two +
           a.AssistCoach1Phone.trimmed() + six + a.AssistCoach2.trimmed() + two +
           a.AssistCoach2Phone.trimmed();
}

// Where a day's texts must end: a blank's room short of the cell's right
// rule, and as far above its bottom rule as the day number stands below the
// top one.
struct CellBox {
    double right;
    double bottom;
};

double roomInCell(const PageSurface& page, const CellBox& cell) {
    // The room runs from the current print position to one blank's width short of the cell's right
    // edge.
    return cell.right - page.currentX() - page.textWidth(QStringLiteral(" "));
}

// One line of a day's entry at the print position, kept inside its cell.
void printInCell(PageSurface& page, const QString& text, const CellBox& cell, double bottom) {
    page.printWrapped(text, roomInCell(page, cell), bottom);
}

// The height the opponent needs at the least size: one line, or two when it
// must wrap. The place above it wraps only into what is left.
double opponentReserve(PageSurface& page, const QString& opponent, const CellBox& cell) {
    // The caller's size is restored before returning, so only the measurement uses the smallest
    // size.
    const double own = page.font().size;
    page.setFontSize(PageSurface::kSmallestReadablePoints);
    const double line = page.textHeight();
    // The opponent needs one line when it fits the room from the current x at the smallest size,
    // else two.
    const bool oneLine = page.textWidth(trimBlanks(opponent)) <= roomInCell(page, cell);
    page.setFontSize(own);
    return oneLine ? line : 2 * line;
}

void printEntry(PageSurface& page, CalendarDayColour mark, const ScheduleRecord* entry, double cellX,
                const CellBox& cell) {
    page.setFontSize(10);
    page.setFontBold(false);
    if (mark == CalendarDayColour::Practice) {
        // A practice day still prints the entry's time, place and opponent below this line.
        printInCell(page, QStringLiteral("- Practice"), cell, cell.bottom);
    } else {
        // HomeGame 1 prints "Home Game". Any other value prints "Away Game".
        printInCell(page,
                    (entry->HomeGame == 1 ? QStringLiteral("Home") : QStringLiteral("Away")) +
                        QStringLiteral(" Game"),
                    cell, cell.bottom);
    }
    // This ends the first line. The rest start at cellX, under the day number.
    page.print();
    page.setFontSize(9);
    page.setCurrentX(cellX);
    const QString opponent = QStringLiteral("vs. ") + entry->Opponent.str();
    const double reserve = opponentReserve(page, opponent, cell);
    // Time and place stop above the reserve, so the opponent line keeps its room at the cell's
    // bottom.
    printInCell(page, entry->GameTime.str(), cell, cell.bottom - reserve);
    page.setCurrentX(cellX);
    printInCell(page, QStringLiteral("at ") + entry->Location.str(), cell, cell.bottom - reserve);
    page.setCurrentX(cellX);
    printInCell(page, opponent, cell, cell.bottom);
}
} // namespace

MonthGrid MonthGrid::forPage(double width, double height) {
    MonthGrid g{};
    // A width of 12000 gives (12000 - 2000) / 7 = 1428.57, rounded to 1429. A height of 9000 gives
    // 1000, and ruleRight is 11000.
    g.cellWidth = int(roundHalfEven((width - 2000) / 7));
    g.cellHeight = int(roundHalfEven((height - 3000) / 6));
    g.ruleRight = int(roundHalfEven(width - 1000));
    // The bottom rule stands six cells below kGridTop.
    g.ruleBottom = 6 * g.cellHeight + 2000;
    return g;
}

void printMonthBody(PageSurface& page, const CalendarSheet& sheet, const AdminRecord& admin,
                    const std::vector<ScheduleRecord>& schedule) {
    const MonthGrid grid = MonthGrid::forPage(page.pageWidth(), page.pageHeight());
    const double w = grid.cellWidth;
    const double h = grid.cellHeight;

    // The weekdays stand at a fixed place: the title and the coach line end
    // above them.
    const QString title = QStringLiteral("Schedule for  ") + admin.Team.trimmed() + QStringLiteral("    ") +
                          trimBlanks(sheet.monthCaption);
    printCentredTitle(page, title, kWeekdaysY);

    page.setFontSize(10);
    page.print();
    page.setCurrentX(kCoachX);
    // The coach line wraps within the right text edge and stops above the weekday line.
    page.printWrapped(coachLine(admin), textRightEdge(page) - kCoachX, kWeekdaysY);

    static const char* const weekdays[] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                           "THURSDAY", "FRIDAY", "SATURDAY"};
    page.setCurrentY(kWeekdaysY);
    for (int k = 0; k < 7; ++k) {
        // Each weekday stands at its column's text inset, 1100 + k * w.
        page.setCurrentX(1100 + k * w);
        page.print(QLatin1String(weekdays[k]), k == 6 ? LineEnd::End : LineEnd::Keep);
    }

    page.setFontSize(15);
    page.setFontBold(true);
    // The 37 cells fill five rows of seven, and cells 35 and 36 open a sixth.
    for (int n = 0; n < kCalendarCells; ++n) {
        const int c = n % 7;
        const int r = n / 7;
        const double cellX = kGridLeft + kTextInset + c * w;
        const double cellY = kGridTop + kTextInset + r * h;
        page.setCurrentX(cellX);
        page.setCurrentY(cellY);
        const QString& day = sheet.dayCaptions[std::size_t(n)];
        // The line is kept, so currentX afterwards marks where the day number ends.
        page.print(day, LineEnd::Keep);

        const CalendarDayColour mark = sheet.dayMarks[std::size_t(n)];
        if (mark == CalendarDayColour::Plain)
            continue;
        // The calendar marks only days that hold an entry; a mark without
        // one prints the number alone.
        const ScheduleRecord* entry = firstEntryOn(schedule, cellDate(sheet.monthCaption, day));
        if (!entry)
            continue;
        // The entry starts one inset right of the number and 50 below the number's top.
        const double numberEnd = page.currentX();
        page.setCurrentX(numberEnd + kTextInset);
        page.setCurrentY(cellY + kEntryDrop);
        // The right edge is the column's right rule. The bottom is one inset above the row's
        // bottom rule.
        const CellBox cell{kGridLeft + (c + 1) * w, kGridTop + (r + 1) * h - kTextInset};
        printEntry(page, mark, entry, cellX, cell);
        page.setCurrentX(numberEnd);
        page.setCurrentY(cellY);
        // The printed entry changed the font, so the 15-point bold of day numbers is set again for
        // the next cell.
        page.setFontSize(15);
        page.setFontBold(true);
    }

    // Seven horizontal and eight vertical rules are drawn after all texts.
    for (int j = 0; j <= 6; ++j) {
        const double y = kGridTop + j * h;
        page.line(kGridLeft, y, grid.ruleRight, y);
    }
    for (int k = 0; k <= 7; ++k) {
        const double x = kGridLeft + k * w;
        page.line(x, kGridTop, x, grid.ruleBottom);
    }
}

PrintJob::Result PrintMonthCalendar(Platform& platform, const Asker& asker, const CalendarSheet& sheet,
                                    const AdminRecord& admin, const std::vector<ScheduleRecord>& schedule) {
    const FrameParameters& frame = frameParameters(PrintoutKind::MonthCalendar);
    PrintJob job(platform, asker);
    // The body prints only when the printout begins. EndPrintout runs either way and gives the
    // result.
    if (job.BeginPrintout(frame.orientation)) {
        job.PrintPageHeader(frame);
        printMonthBody(job.page(), sheet, admin, schedule);
    }
    return job.EndPrintout();
}

} // namespace dv
