#pragma once

#include "core/store/ScheduleRecord.h"

#include <QDate>

#include <array>
#include <vector>

namespace dv {

// The calendar shows January 1904 to December 2099, one month at a time, on
// a scroll bar whose value is month + 12 * (year - 1904).
constexpr int kCalendarFirstYear = 1904;
constexpr int kCalendarLastYear = 2099;
constexpr int kCalendarScrollMin = 0;
constexpr int kCalendarScrollMax = 12 + 12 * (kCalendarLastYear - kCalendarFirstYear);
constexpr int kCalendarCells = 37;

int calendarScrollValue(int year, int month);

// One month laid out on the 37 day cells, Sunday first: the 1st stands in
// cell firstCell, the last day in cell firstCell + days - 1.
struct CalendarMonth {
    int year = kCalendarFirstYear;
    int month = 1;
    int firstCell = 0;
    int days = 31;

    // The day number a cell shows, 0 for a blank cell.
    int dayInCell(int cell) const;
    int cellOfDay(int day) const { return firstCell + day - 1; }
    QDate dateOfCell(int cell) const { return QDate(year, month, dayInCell(cell)); }

    // The month of a scroll value; 0 shows January 1904 like 1.
    static CalendarMonth fromScrollValue(int value);
    // The month of a date, held to the calendar's range.
    static CalendarMonth containing(QDate date);
};

enum class CalendarDayColour { Plain, Practice, Game };

// Practice and game days of the month. The schedule is in date order; a day
// with several entries takes the colour of the first.
std::array<CalendarDayColour, kCalendarCells> calendarDayColours(const CalendarMonth& month,
                                                                 const std::vector<ScheduleRecord>& schedule);

// The row (from 0) a day picked for View Calendar selects: the first entry on
// or after that day, else the last entry; -1 for an empty schedule.
int viewCalendarRow(const std::vector<ScheduleRecord>& schedule, QDate picked);

// What a click on a day does for the caller that opened the calendar.
enum class CalendarPickAction {
    Ignore,         // the calendar is open for printing only
    StayOpen,       // View Calendar with nothing to jump to
    JumpInSchedule, // select a row of the schedule list, then hide
    GameDate,       // write the Schedule Manager's date box, then close
    BirthDate,      // write the Team Manager's birth date and age, then close
    FilterDate,     // write the Game Filter's From or To date, then close
    CloseOnly,      // remember the date and close
};
// calendarTarget: the Game Filter's date label the calendar was opened for
// (1 From, 2 To), which counts while the stats mode is in FormState.
CalendarPickAction calendarPickAction(qint16 formState, int scheduleCount, qint16 calendarTarget = 0);

} // namespace dv
