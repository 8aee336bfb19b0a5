#pragma once

#include "core/store/ScheduleRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dv {

// Fits each delimiter-ended column of `astring` to its width (blank-padded
// on the right or cut) and joins them. The empty text when the number of
// delimiters differs from the number of widths. Every column is aligned left.
QString Format_Columns(const QString& astring, QChar Delimiter, const std::vector<int>& width);

// The teams of a game, the away side first: "Hawks at Eagles".
QString MatchupText(const ScheduleRecord& entry);

// The list rows of the schedule with the win-loss-tie record, and the
// per-entry texts the printed schedule and the HTML page reuse.
struct ScheduleListFill {
    QStringList ScheduleRows;
    QStringList ScheduleMatchups;
    QStringList ScheduleLocations;
    QStringList ScheduleResults;
    int wins = 0;
    int losses = 0;
    int ties = 0;
};

// Column widths of a schedule row: date, time, teams, location, score, result.
inline const std::vector<int> kScheduleColumnWidths = {12, 10, 40, 19, 6, 10};

ScheduleListFill FillScheduleList(const std::vector<ScheduleRecord>& schedule);

} // namespace dv
