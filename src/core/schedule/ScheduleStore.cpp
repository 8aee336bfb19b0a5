/*
 * Changes a team's schedule in memory and on disk together. To save, it builds a record from the
 * editor input, lets saveRecords apply it to the table and sort by date, then finds the entry's
 * new row by its game number. Deletion writes temporary files and renames them over the originals
 * in a fixed order, and also removes the game's statistics and lineup file. RefreshPickLists
 * derives the editor's distinct choices from the table.
 */
#include "core/schedule/ScheduleStore.h"

#include "core/common/Sorting.h"
#include "core/schedule/ScheduleDates.h"
#include "core/store/RecordFile.h"
#include "core/store/TableSave.h"
#include "core/store/TeamFolders.h"

namespace dv {

namespace {

const QString kSaveFailedText = QStringLiteral("The schedule could not be saved.\n");

// Searches from the end and gives -1 when no row has the number.
int lastRowOf(const std::vector<ScheduleRecord>& table, qint16 gameNumber) {
    for (int i = int(table.size()) - 1; i >= 0; --i) {
        if (table[std::size_t(i)].GameNumber == gameNumber)
            return i;
    }
    return -1;
}

} // namespace

void ScheduleStore::sortByDate(std::vector<ScheduleRecord>& table) {
    // Compares the stored date values directly.
    ExchangeSort(table,
                 [](const ScheduleRecord& a, const ScheduleRecord& b) { return a.GameDate < b.GameDate; });
}

Status ScheduleStore::writeSchedule(const ScheduleRecord& entry, int index) {
    return saveRecords(m_team.ScheduleRecs, {m_team.file(kScheduleFile)},
                       [&](std::vector<ScheduleRecord>& table) {
                           // A negative index appends; the sort that follows leaves the table, new
                           // row included, in date order.
                           if (index < 0)
                               table.push_back(entry);
                           else
                               table[std::size_t(index)] = entry;
                           sortByDate(table);
                       });
}

ScheduleSaveOutcome ScheduleStore::saveNewEntry(const ScheduleEditorInput& input) {
    ScheduleSaveOutcome out;
    // An empty or unreadable date is refused before anything else is checked.
    if (input.dateText.isEmpty() || !parseScheduleDate(input.dateText).isValid()) {
        out.status = Status::failure(kNoDateMessage);
        return out;
    }
    // Game numbers are never handed out twice while the team is loaded.
    if (m_team.LastGameId >= 32767) {
        out.status = Status::failure(
            QStringLiteral("No more games or practices can be added: the game numbers are used up."));
        return out;
    }
    ScheduleRecord entry;
    if (Status built = buildEntry(input, entry); !built.ok()) {
        out.status = built;
        return out;
    }
    // The check above keeps this within 16 bits: 32766 gives 32767, the last number.
    const qint16 number = qint16(m_team.LastGameId + 1);
    entry.GameNumber = number;

    if (Status written = writeSchedule(entry, -1); !written.ok()) {
        out.status = Status::failure(kSaveFailedText + written.error());
        out.icon = Prompts::Icon::Warning;
        return out;
    }
    // The counter moves only after the write succeeds, so a failed save uses up no number.
    m_team.LastGameId = number;
    out.row = lastRowOf(m_team.ScheduleRecs, number);
    return out;
}

ScheduleSaveOutcome ScheduleStore::saveExistingEntry(int index, const ScheduleEditorInput& input) {
    ScheduleSaveOutcome out;
    if (index < 0 || index >= m_team.ScheduleCount())
        return out;
    // Editing a copy keeps GameNumber and the reserved bytes, and leaves the table unchanged until
    // the write.
    ScheduleRecord entry = m_team.ScheduleRecs[std::size_t(index)];
    const qint16 number = entry.GameNumber;
    if (Status built = buildEntry(input, entry); !built.ok()) {
        out.status = built;
        return out;
    }
    if (Status written = writeSchedule(entry, index); !written.ok()) {
        out.status = Status::failure(kSaveFailedText + written.error());
        out.icon = Prompts::Icon::Warning;
        return out;
    }
    // The sort may move the entry, so its row is found again by number.
    out.row = lastRowOf(m_team.ScheduleRecs, number);
    return out;
}

Status ScheduleStore::deleteEntry(int index, Session& session) {
    if (index < 0 || index >= m_team.ScheduleCount())
        return Status::success();
    // The number is read before the table changes, since it later names the statistics record and
    // the lineup file.
    const qint16 number = m_team.ScheduleRecs[std::size_t(index)].GameNumber;

    std::vector<GameStatsRecord> stats = m_team.StatsRecords();
    bool statsChanged = false;
    // Only the first statistics record with the game's number goes, replaced by the last record,
    // so the order of statistics records is not kept.
    for (std::size_t k = 0; k < stats.size(); ++k) {
        if (stats[k].GameNumber == number) {
            stats[k] = stats.back();
            stats.pop_back();
            statsChanged = true;
            break;
        }
    }
    std::vector<ScheduleRecord> schedule = m_team.ScheduleRecs;
    // The same swap-and-pop removal, after which sorting restores date order.
    schedule[std::size_t(index)] = schedule.back();
    schedule.pop_back();
    sortByDate(schedule);

    // Both temporary files are written before either replaces its original,
    // and the schedule is replaced first: a failure in between leaves the
    // game's statistics behind without their game, where nothing shows them
    // and no later game takes them over (the load counts their numbers as
    // given out), never a game without its statistics.
    const QString statsTemp = m_team.file(kStatsTempFile);
    const QString scheduleTemp = m_team.file(kScheduleTempFile);
    // Removes both temporaries, ignoring their own errors, on each path that gives up.
    auto discardTemps = [&] {
        (void)removeFile(statsTemp);
        (void)removeFile(scheduleTemp);
    };
    const QString failed = QStringLiteral("The game could not be deleted.\n");
    // With the last game the statistics file goes as a whole below: a new
    // one written first would only add a way to fail.
    const bool lastGame = schedule.empty();
    // Statistics are written only when a record was actually removed and games remain.
    if (statsChanged && !lastGame) {
        if (Status s = writeFileAtomically(statsTemp, RecordFile<GameStatsRecord>::encodeAll(stats),
                                           m_team.file(kStatsFile));
            !s.ok()) {
            discardTemps();
            return Status::failure(failed + s.error());
        }
    }
    if (Status s = writeFileAtomically(scheduleTemp, RecordFile<ScheduleRecord>::encodeAll(schedule),
                                       m_team.file(kScheduleFile));
        !s.ok()) {
        discardTemps();
        return Status::failure(failed + s.error());
    }
    if (Status s = replaceFile(scheduleTemp, m_team.file(kScheduleFile)); !s.ok()) {
        discardTemps();
        return Status::failure(failed + s.error());
    }
    // The in-memory table follows the file only once the rename has succeeded.
    m_team.ScheduleRecs = std::move(schedule);

    // From here on the game is gone; what else fails is said, and the rest
    // is still done.
    QStringList problems;
    if (statsChanged && !lastGame) {
        if (Status s = replaceFile(statsTemp, m_team.file(kStatsFile)); s.ok()) {
            m_team.StatsRecords() = std::move(stats);
        } else {
            // The in-memory statistics stay as loaded, still holding the game's record.
            discardTemps();
            problems << QStringLiteral(
                            "The game was deleted, but its statistics could not be removed; they stay in "
                            "the statistics file, where no game shows them.\n") +
                            s.error();
        }
    }
    // Most games have no lineup file: its absence is no failure.
    if (Status s = removeFile(m_team.file(GameLineupFile(number))); !s.ok())
        problems << QStringLiteral("The game was deleted, but its lineup file could not be removed.\n") +
                        s.error();

    if (lastGame) {
        // With no games left, the statistics are dropped in memory and no lineup game stays
        // chosen; the schedule file just written empty is then deleted.
        m_team.StatsRecords().clear();
        session.CurrentGameNo = 0;
        if (Status s = removeFile(m_team.file(kScheduleFile)); !s.ok())
            problems
                << QStringLiteral(
                       "The last game was deleted, but the emptied schedule file could not be removed.\n") +
                       s.error();
        if (Status s = removeFile(m_team.file(kStatsFile)); !s.ok())
            problems << QStringLiteral(
                            "The last game was deleted, but the statistics file could not be removed; "
                            "the statistics in it stay there, where no game shows them.\n") +
                            s.error();
    }
    if (problems.isEmpty())
        return Status::success();
    // Each message ends in a newline before its error text, and messages are joined with a further
    // one.
    return Status::failure(problems.join(QLatin1Char('\n')));
}

SchedulePickLists RefreshPickLists(const std::vector<ScheduleRecord>& schedule) {
    SchedulePickLists lists;
    auto keep = [](QStringList& list, const QString& value) {
        const QString t = trimBlanks(value);
        // Example: 'Hawks ', 'Hawks' and 'hawks' give 'Hawks' and 'hawks'.
        if (!t.isEmpty() && !list.contains(t, Qt::CaseSensitive))
            list << t;
    };
    for (const ScheduleRecord& r : schedule) {
        keep(lists.opponents, r.Opponent);
        keep(lists.times, r.GameTime);
        keep(lists.locations, r.Location);
    }
    return lists;
}

} // namespace dv
