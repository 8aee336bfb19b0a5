/*
 * Maps the calendar's scroll value to a month and its layout on the 37 day cells, and colours the
 * cells that hold schedule entries. It also finds the schedule row for a picked day and chooses
 * what a day click does for the caller that opened the calendar. Every month is built through
 * fromScrollValue; containing only maps a date onto a scroll value within the range.
 */
#include "core/schedule/CalendarMonth.h"

#include "core/session/Session.h"
#include "core/store/OleDate.h"

#include <algorithm>

namespace dv {

int calendarScrollValue(int year, int month) {
    // March 1905 gives 3 + 12 * 1 = 15.
    return month + 12 * (year - kCalendarFirstYear);
}

int CalendarMonth::dayInCell(int cell) const {
    const int day = cell - firstCell + 1;
    return (day >= 1 && day <= days) ? day : 0;
}

CalendarMonth CalendarMonth::fromScrollValue(int value) {
    value = std::clamp(value, kCalendarScrollMin, kCalendarScrollMax);
    // A value of 15 gives 1905 and 3, March. A value of 24 gives 1906 and 0, which becomes
    // December 1905 below.
    int year = value / 12 + kCalendarFirstYear;
    int month = value % 12;
    if (month == 0) {
        month = 12;
        --year;
    }
    // A value of 0 gives December 1903, which is held to January 1904.
    if (year < kCalendarFirstYear) {
        year = kCalendarFirstYear;
        month = 1;
    }
    CalendarMonth m;
    m.year = year;
    m.month = month;
    const QDate first(year, month, 1);
    m.days = first.daysInMonth();
    // A Sunday 1st gives 7 % 7 = 0, the first cell. A Saturday 1st gives cell 6.
    m.firstCell = first.dayOfWeek() % 7; // Qt counts Monday 1 .. Sunday 7
    return m;
}

CalendarMonth CalendarMonth::containing(QDate date) {
    if (!date.isValid() || date.year() < kCalendarFirstYear)
        return fromScrollValue(1);
    if (date.year() > kCalendarLastYear)
        return fromScrollValue(kCalendarScrollMax);
    return fromScrollValue(calendarScrollValue(date.year(), date.month()));
}

std::array<CalendarDayColour, kCalendarCells>
calendarDayColours(const CalendarMonth& month, const std::vector<ScheduleRecord>& schedule) {
    std::array<CalendarDayColour, kCalendarCells> colours;
    colours.fill(CalendarDayColour::Plain);
    // The search starts one cell before the 1st, never below 0. That cell shows 0, which matches
    // no day.
    int start = std::max(0, month.firstCell - 1);
    const int lastCell = month.cellOfDay(month.days);
    for (const ScheduleRecord& e : schedule) {
        const QDate d = oleToDate(e.GameDate);
        if (!d.isValid())
            continue;
        // The schedule is in date order, so the first entry past the month ends the loop.
        if (d.year() > month.year || (d.year() == month.year && d.month() > month.month))
            break;
        if (d.year() < month.year || d.month() < month.month)
            continue;
        // The search moves forward only, so a later entry of an already
        // coloured day finds a larger number first and colours nothing.
        for (int cell = start; cell <= lastCell; ++cell) {
            const int n = month.dayInCell(cell);
            if (n > d.day())
                break;
            if (n == d.day()) {
                colours[std::size_t(cell)] =
                    e.EntryType == 1 ? CalendarDayColour::Practice : CalendarDayColour::Game;
                start = cell + 1;
                break;
            }
        }
    }
    return colours;
}

int viewCalendarRow(const std::vector<ScheduleRecord>& schedule, QDate picked) {
    if (schedule.empty())
        return -1;
    const double day = dateToOle(picked);
    for (std::size_t k = 0; k < schedule.size(); ++k) {
        // The first entry not before the picked day is selected. A day after the last entry
        // selects the last row.
        if (schedule[k].GameDate >= day)
            return int(k);
    }
    return int(schedule.size()) - 1;
}

CalendarPickAction calendarPickAction(qint16 formState, int scheduleCount, qint16 calendarTarget) {
    switch (formState) {
    case CalendarPrintSchedule:
        return CalendarPickAction::Ignore;
    case CalendarViewSchedule:
        // With an empty schedule, View Calendar has no row to select and stays open.
        return scheduleCount == 0 ? CalendarPickAction::StayOpen : CalendarPickAction::JumpInSchedule;
    case CalendarForGameDate:
        return CalendarPickAction::GameDate;
    case CalendarForBirthDate:
        return CalendarPickAction::BirthDate;
    case Offensive:
    case Defensive:
        // In a stats mode, only targets 1 and 2 write a filter date. Any other target just closes.
        if (calendarTarget == 1 || calendarTarget == 2)
            return CalendarPickAction::FilterDate;
        return CalendarPickAction::CloseOnly;
    default:
        return CalendarPickAction::CloseOnly;
    }
}

} // namespace dv
