#include "core/schedule/ScheduleStore.h"

#include "core/common/Sorting.h"
#include "core/schedule/ScheduleDates.h"
#include "core/store/RecordFile.h"
#include "core/store/TableSave.h"
#include "core/store/TeamFolders.h"

namespace dv {

namespace {

const QString kScheduleTemp = QStringLiteral("schedule.dap");
const QString kStatsTemp = QStringLiteral("statso.dap");
const QString kSaveFailedText = QStringLiteral("The schedule could not be saved.\n");

int lastRowOf(const std::vector<ScheduleRecord>& table, qint16 gameNumber) {
    for (int i = int(table.size()) - 1; i >= 0; --i) {
        if (table[std::size_t(i)].GameNumber == gameNumber)
            return i;
    }
    return -1;
}

} // namespace

void ScheduleStore::sortByDate(std::vector<ScheduleRecord>& table) {
    ExchangeSort(table,
                 [](const ScheduleRecord& a, const ScheduleRecord& b) { return a.GameDate < b.GameDate; });
}

Status ScheduleStore::writeSchedule(const ScheduleRecord& entry, int index) {
    return saveRecords(m_team.ScheduleRecs, {m_team.file(kScheduleFile)},
                       [&](std::vector<ScheduleRecord>& table) {
                           if (index < 0)
                               table.push_back(entry);
                           else
                               table[std::size_t(index)] = entry;
                           sortByDate(table);
                       });
}

ScheduleSaveOutcome ScheduleStore::saveNewEntry(const ScheduleEditorInput& input) {
    ScheduleSaveOutcome out;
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
    const qint16 number = qint16(m_team.LastGameId + 1);
    entry.GameNumber = number;

    if (Status written = writeSchedule(entry, -1); !written.ok()) {
        out.status = Status::failure(kSaveFailedText + written.error());
        out.icon = Prompts::Icon::Warning;
        return out;
    }
    m_team.LastGameId = number;
    out.row = lastRowOf(m_team.ScheduleRecs, number);
    return out;
}

ScheduleSaveOutcome ScheduleStore::saveExistingEntry(int index, const ScheduleEditorInput& input) {
    ScheduleSaveOutcome out;
    if (index < 0 || index >= m_team.ScheduleCount())
        return out;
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
    out.row = lastRowOf(m_team.ScheduleRecs, number);
    return out;
}

Status ScheduleStore::deleteEntry(int index, Session& session) {
    if (index < 0 || index >= m_team.ScheduleCount())
        return Status::success();
    const qint16 number = m_team.ScheduleRecs[std::size_t(index)].GameNumber;

    std::vector<GameStatsRecord> stats = m_team.StatsRecords;
    bool statsChanged = false;
    for (std::size_t k = 0; k < stats.size(); ++k) {
        if (stats[k].GameNumber == number) {
            stats[k] = stats.back();
            stats.pop_back();
            statsChanged = true;
            break;
        }
    }
    std::vector<ScheduleRecord> schedule = m_team.ScheduleRecs;
    schedule[std::size_t(index)] = schedule.back();
    schedule.pop_back();
    sortByDate(schedule);

    // Both temporary files are written before either replaces its original,
    // so a full disk leaves the game with its statistics, on disk and in
    // memory. Statistics left behind without their game could otherwise pass
    // to a later game that gets the same number after a reload.
    const QString statsTemp = m_team.file(kStatsTemp);
    const QString scheduleTemp = m_team.file(kScheduleTemp);
    auto discardTemps = [&] {
        (void)removeFile(statsTemp);
        (void)removeFile(scheduleTemp);
    };
    const QString failed = QStringLiteral("The game could not be deleted.\n");
    if (statsChanged) {
        if (Status s = writeFileAtomically(statsTemp, RecordFile<GameStatsRecord>::encodeAll(stats));
            !s.ok()) {
            discardTemps();
            return Status::failure(failed + s.error());
        }
    }
    if (Status s = writeFileAtomically(scheduleTemp, RecordFile<ScheduleRecord>::encodeAll(schedule));
        !s.ok()) {
        discardTemps();
        return Status::failure(failed + s.error());
    }
    if (statsChanged) {
        if (Status s = replaceFile(statsTemp, m_team.file(kStatsFile)); !s.ok()) {
            discardTemps();
            return Status::failure(failed + s.error());
        }
        m_team.StatsRecords = std::move(stats);
    }
    if (Status s = replaceFile(scheduleTemp, m_team.file(kScheduleFile)); !s.ok()) {
        discardTemps();
        return Status::failure(failed + s.error());
    }
    m_team.ScheduleRecs = std::move(schedule);

    // Most games have no lineup file: its absence is no failure.
    (void)removeFile(m_team.file(GameLineupFile(number)));

    if (!m_team.ScheduleRecs.empty())
        return Status::success();
    m_team.StatsRecords.clear();
    session.CurrentGameNo = 0;
    const Status statsRemoved = removeFile(m_team.file(kStatsFile));
    const Status scheduleRemoved = removeFile(m_team.file(kScheduleFile));
    return statsRemoved.ok() ? scheduleRemoved : statsRemoved;
}

SchedulePickLists RefreshPickLists(const std::vector<ScheduleRecord>& schedule) {
    SchedulePickLists lists;
    auto keep = [](QStringList& list, const QString& value) {
        const QString t = trimBlanks(value);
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
