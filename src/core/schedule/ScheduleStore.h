#pragma once

#include "core/base/Status.h"
#include "core/platform/Prompts.h"
#include "core/schedule/ScheduleEntry.h"
#include "core/session/Session.h"
#include "core/store/TeamStore.h"

#include <QStringList>

namespace dv {

// How a save ended: the row (from 0) of the saved entry in the date-ordered
// table, or a message for the user. On any failure the tables and the files
// are as they were before.
struct ScheduleSaveOutcome {
    Status status = Status::success();
    Prompts::Icon icon = Prompts::Icon::Information;
    int row = -1;
};

inline const QString kNoDateMessage = QStringLiteral("You must select a date before saving.");

// The three operations that change a team's schedule. Each rewrites the
// whole schedule file from the table.
class ScheduleStore {
public:
    explicit ScheduleStore(TeamStore& team) : m_team(team) {}

    // Appends a new entry, numbered one above the highest number handed out
    // while the team is loaded, and keeps the table in date order.
    ScheduleSaveOutcome saveNewEntry(const ScheduleEditorInput& input);

    // Overwrites entry `index` (from 0). An index outside the table does
    // nothing: the result's row is then -1 and its status a success.
    ScheduleSaveOutcome saveExistingEntry(int index, const ScheduleEditorInput& input);

    // Removes entry `index` (from 0) with its statistics record and its
    // lineup file. The schedule and then the statistics file are replaced by
    // renaming freshly written temporary files over them. When the last
    // entry goes, both files are deleted and the chosen lineup game is
    // forgotten. An index outside the table does nothing. A failure before
    // the schedule is replaced changes nothing; one after it (statistics,
    // lineup file, the emptied files) is reported with the game deleted.
    Status deleteEntry(int index, Session& session);

    // Date order; equal dates in no defined order.
    static void sortByDate(std::vector<ScheduleRecord>& table);

private:
    // Saves the entry over row `index`, or as a new row when index < 0.
    Status writeSchedule(const ScheduleRecord& entry, int index);

    TeamStore& m_team;
};

// The distinct trimmed, non-empty opponents, times and locations in schedule
// order (exact comparison: two spellings are two items).
struct SchedulePickLists {
    QStringList opponents;
    QStringList times;
    QStringList locations;
};
SchedulePickLists RefreshPickLists(const std::vector<ScheduleRecord>& schedule);

} // namespace dv
