#pragma once

#include "core/common/PrintFrame.h"
#include "core/platform/PageSurface.h"
#include "core/platform/Platform.h"
#include "core/schedule/CalendarMonth.h"
#include "core/store/AdminRecord.h"
#include "core/store/ScheduleRecord.h"

#include <QString>

#include <array>
#include <vector>

namespace dv {

// The month as the calendar window shows it: its caption ("June 2004"), the
// caption of each day cell (the day number or empty) and the mark of each
// cell. A cell marked for today counts as plain: it prints its number only.
struct CalendarSheet {
    QString monthCaption;
    std::array<QString, kCalendarCells> dayCaptions{};
    std::array<CalendarDayColour, kCalendarCells> dayMarks{};
};

// The grid of the landscape page, from the printable width and height.
struct MonthGrid {
    int cellWidth;  // W = (width - 2000) / 7
    int cellHeight; // H = (height - 3000) / 6
    int ruleRight;  // R = width - 1000, where the horizontal rules end
    int ruleBottom; // B = 6 H + 2000, where the vertical rules end

    // Each rounded to the nearest whole twip, halves to the even neighbour.
    static MonthGrid forPage(double width, double height);
};

// The month on one landscape page inside the print frame.
PrintJob::Result PrintMonthCalendar(Platform& platform, const Asker& asker, const CalendarSheet& sheet,
                                    const AdminRecord& admin, const std::vector<ScheduleRecord>& schedule);

// The title, the coach line, the weekdays, the days with their first entry
// and the grid's rules, below the header.
void printMonthBody(PageSurface& page, const CalendarSheet& sheet, const AdminRecord& admin,
                    const std::vector<ScheduleRecord>& schedule);

} // namespace dv
