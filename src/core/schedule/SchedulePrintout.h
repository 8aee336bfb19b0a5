#pragma once

#include "core/common/PrintFrame.h"
#include "core/platform/PageSurface.h"
#include "core/platform/Platform.h"

#include <QString>
#include <QStringList>

namespace dv {

// What the printed schedule takes from the Schedule Manager: the team name,
// the record labels and the list rows as the last fill built them.
struct ScheduleSheet {
    QString TeamName;
    QString wins;
    QString losses;
    QString ties;
    QString winPercent; // empty while no game has a result
    QStringList ScheduleRows;
};

// "Wins  3     Losses  1     Ties  0          Win%  750", trimmed as a whole.
QString scheduleRecordLine(const ScheduleSheet& sheet);

// The schedule inside the print frame, from the printer dialog to the end of
// the document.
PrintJob::Result PrintSchedule(Platform& platform, const Asker& asker, const ScheduleSheet& sheet);

// The title, the record line and the double-spaced rows, below the header.
// Rows that pass the bottom of a page go on at the top of the next one.
void printScheduleBody(PageSurface& page, const ScheduleSheet& sheet);

} // namespace dv
