#pragma once

#include <QDate>
#include <QString>

namespace dv {

// The date texts of the schedule and the calendar. Month names are English
// whatever the system's language, so stored texts read the same everywhere.

// "Jun. 05, 2004" (May too gets its period): the editor's date box.
QString formatScheduleDate(QDate date);
// The editor's date box back to a date; invalid when it holds none.
QDate parseScheduleDate(const QString& text);
// "05-Apr-04": the first column of a schedule row.
QString formatListDate(QDate date);
// "June 2004": the calendar's month caption.
QString formatMonthCaption(int year, int month);
// "June 05, 2004": a birth date picked in the calendar.
QString formatBirthDate(QDate date);

} // namespace dv
