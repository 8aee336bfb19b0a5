/*
 * Tests the calendar month model and the schedule date helpers. CalendarMonth::fromScrollValue
 * maps a scroll position to a year, a month, the grid cell of the 1st and a day count, and it
 * clamps positions outside the range; containing clamps a date into the covered months; cellOfDay
 * and dayInCell convert between days and grid cells. Schedules built with aGame check
 * calendarDayColours and viewCalendarRow, and the remaining tests cover calendarPickAction and the
 * date text formats.
 */
#include "core/schedule/CalendarMonth.h"

#include "core/schedule/ScheduleDates.h"
#include "core/session/Session.h"
#include "core/store/LoadTeam.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace dv;
using namespace dv::test;

TEST(CalendarMonth, LayoutAcrossTheWholeRange) {
    struct Case {
        int scroll;
        int year, month, firstCell, days;
    };
    // Scroll values 0 and 1 both give the first month, and values past kCalendarScrollMax give the
    // last, so out-of-range values clamp. firstCell 0 is a Sunday.
    const Case cases[] = {
        {0, 1904, 1, 5, 31},
        {1, 1904, 1, 5, 31}, // Jan 1 1904 was a Friday
        {2, 1904, 2, 1, 29},
        {calendarScrollValue(1990, 2), 1990, 2, 4, 28},
        {calendarScrollValue(2000, 2), 2000, 2, 2, 29},
        {calendarScrollValue(2014, 3), 2014, 3, 6, 31},
        {calendarScrollValue(2015, 2), 2015, 2, 0, 28},
        {1392, 2019, 12, 0, 31},
        {calendarScrollValue(2024, 2), 2024, 2, 4, 29},
        {calendarScrollValue(2020, 1), 2020, 1, 3, 31},
        {calendarScrollValue(2099, 12), 2099, 12, 2, 31},
        {kCalendarScrollMax + 5, 2099, 12, 2, 31},
    };
    for (const Case& c : cases) {
        const CalendarMonth m = CalendarMonth::fromScrollValue(c.scroll);
        EXPECT_EQ(m.year, c.year) << c.scroll;
        EXPECT_EQ(m.month, c.month) << c.scroll;
        EXPECT_EQ(m.firstCell, c.firstCell) << c.scroll;
        EXPECT_EQ(m.days, c.days) << c.scroll;
    }
    EXPECT_EQ(kCalendarScrollMax, calendarScrollValue(2099, 12));
    const CalendarMonth march2014 = CalendarMonth::fromScrollValue(calendarScrollValue(2014, 3));
    // In a month whose 1st sits in cell 6, cell 5 comes before the 1st and yields 0, while cell 36
    // holds day 31.
    EXPECT_EQ(march2014.dayInCell(5), 0);
    EXPECT_EQ(march2014.dayInCell(6), 1);
    EXPECT_EQ(march2014.dayInCell(36), 31);
    // A date after the covered range clamps to its last year, and a date before it clamps to the
    // first month.
    EXPECT_EQ(CalendarMonth::containing(QDate(2100, 2, 1)).year, 2099);
    EXPECT_EQ(CalendarMonth::containing(QDate(1850, 2, 1)).month, 1);
}

TEST(CalendarMonth, EveryMonthMatchesTheGregorianCalendar) {
    for (int v = 1; v <= kCalendarScrollMax; ++v) {
        const CalendarMonth m = CalendarMonth::fromScrollValue(v);
        const QDate first(m.year, m.month, 1);
        // Qt numbers Sunday 7, so % 7 puts Sunday in cell 0 and Monday in cell 1.
        ASSERT_EQ(m.firstCell, first.dayOfWeek() % 7) << v;
        ASSERT_EQ(m.days, first.daysInMonth()) << v;
        // The last day of every month must still fall inside the grid.
        ASSERT_LE(m.cellOfDay(m.days), kCalendarCells - 1) << v;
    }
}

TEST(CalendarMonth, FirstEntryOfADayDecidesItsColour) {
    const CalendarMonth june = CalendarMonth::fromScrollValue(calendarScrollValue(2004, 6)); // 1st: Tuesday
    // On a day with a practice first and a game second, the day shows as Practice; in the reverse
    // order it shows as Game. A type(4) entry still colours as Game, and entries outside the month
    // colour nothing.
    const std::vector<ScheduleRecord> schedule = {
        aGame(1).on(2004, 5, 30),
        aGame(2).on(2004, 6, 3).practice(),
        aGame(3).on(2004, 6, 3),
        aGame(4).on(2004, 6, 10),
        aGame(5).on(2004, 6, 10).practice(),
        aGame(6).on(2004, 6, 30).type(4),
        aGame(7).on(2004, 7, 1).practice(),
    };
    const auto colours = calendarDayColours(june, schedule);
    for (int cell = 0; cell < kCalendarCells; ++cell) {
        CalendarDayColour want = CalendarDayColour::Plain;
        if (cell == june.cellOfDay(3))
            want = CalendarDayColour::Practice;
        if (cell == june.cellOfDay(10) || cell == june.cellOfDay(30))
            want = CalendarDayColour::Game;
        EXPECT_EQ(colours[std::size_t(cell)], want) << "cell " << cell;
    }
    // A month with no entries stays Plain in every cell.
    const auto none =
        calendarDayColours(CalendarMonth::fromScrollValue(calendarScrollValue(2004, 8)), schedule);
    for (auto c : none)
        EXPECT_EQ(c, CalendarDayColour::Plain);
}

TEST(CalendarMonth, ViewCalendarRowPicks) {
    // The result is the first row dated on or after the date when such a row exists, the last row
    // when the date is after all rows, and -1 for an empty schedule; with duplicate dates, the
    // first duplicate is picked.
    const std::vector<ScheduleRecord> schedule = {aGame(1).on(2004, 5, 1), aGame(2).on(2004, 5, 10),
                                                  aGame(3).on(2004, 5, 10), aGame(4).on(2004, 6, 1)};
    EXPECT_EQ(viewCalendarRow(schedule, QDate(2004, 4, 1)), 0);
    EXPECT_EQ(viewCalendarRow(schedule, QDate(2004, 5, 10)), 1);
    EXPECT_EQ(viewCalendarRow(schedule, QDate(2004, 5, 20)), 3);
    EXPECT_EQ(viewCalendarRow(schedule, QDate(2004, 7, 1)), 3);
    EXPECT_EQ(viewCalendarRow({}, QDate(2004, 7, 1)), -1);
}

TEST(CalendarMonth, PickActionPerCallerCode) {
    // For CalendarViewSchedule, a second argument of 0 keeps the calendar open, while 3 jumps
    // within the schedule.
    EXPECT_EQ(calendarPickAction(CalendarPrintSchedule, 3), CalendarPickAction::Ignore);
    EXPECT_EQ(calendarPickAction(CalendarViewSchedule, 0), CalendarPickAction::StayOpen);
    EXPECT_EQ(calendarPickAction(CalendarViewSchedule, 3), CalendarPickAction::JumpInSchedule);
    EXPECT_EQ(calendarPickAction(CalendarForGameDate, 0), CalendarPickAction::GameDate);
    EXPECT_EQ(calendarPickAction(CalendarForBirthDate, 0), CalendarPickAction::BirthDate);
    for (qint16 code : {qint16(0), CalendarJumpDone, Offensive, Defensive})
        EXPECT_EQ(calendarPickAction(code, 3), CalendarPickAction::CloseOnly) << code;
    // The Game Filter's From and To, while the stats mode is in FormState.
    for (qint16 mode : {Offensive, Defensive}) {
        // With a stats mode as the code, a third argument of 1 or 2 picks a filter date and 3 only
        // closes; for CalendarForGameDate, the third argument does not change the action.
        EXPECT_EQ(calendarPickAction(mode, 3, 1), CalendarPickAction::FilterDate);
        EXPECT_EQ(calendarPickAction(mode, 0, 2), CalendarPickAction::FilterDate);
        EXPECT_EQ(calendarPickAction(mode, 3, 3), CalendarPickAction::CloseOnly);
    }
    EXPECT_EQ(calendarPickAction(CalendarForGameDate, 3, 1), CalendarPickAction::GameDate);
}

TEST(ScheduleDates, TextsOfTheCalendarAndTheSchedule) {
    EXPECT_EQ(formatScheduleDate(QDate(2004, 6, 5)), QStringLiteral("Jun. 05, 2004"));
    // Months take a period after their short name even where the name is already short, and the
    // same text parses back to the date.
    EXPECT_EQ(formatScheduleDate(QDate(2004, 5, 5)), QStringLiteral("May. 05, 2004"));
    EXPECT_EQ(parseScheduleDate(QStringLiteral("May. 05, 2004")), QDate(2004, 5, 5));
    EXPECT_FALSE(parseScheduleDate(QString()).isValid());
    EXPECT_EQ(formatListDate(QDate(2004, 4, 5)), QStringLiteral("05-Apr-04"));
    EXPECT_EQ(formatMonthCaption(2004, 6), QStringLiteral("June 2004"));
    EXPECT_EQ(formatBirthDate(QDate(2004, 6, 5)), QStringLiteral("June 05, 2004"));
    const QDate today(2004, 6, 10);
    EXPECT_EQ(ComputeAge(formatBirthDate(today), today), 0);
    // The day before a birthday gives the age not yet reached; one day after birth this gives -1,
    // and 13 rather than 14 in the later case.
    EXPECT_EQ(ComputeAge(formatBirthDate(today.addDays(1)), today), -1);
    EXPECT_EQ(ComputeAge(formatBirthDate(QDate(1990, 6, 11)), today), 13);
}
