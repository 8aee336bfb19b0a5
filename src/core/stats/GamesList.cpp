/*
 * Joins each statistics record to every schedule entry with the same game number and an EntryType
 * above 1, copies the number, opponent, type and date, then orders the result by date.
 */
#include "core/stats/GamesList.h"

#include "core/common/Sorting.h"
#include "core/store/TeamStore.h"

namespace dv {

std::vector<GamesListEntry> BuildGamesList(const TeamStore& team) {
    std::vector<GamesListEntry> list;
    list.reserve(team.StatsRecords().size());
    for (const GameStatsRecord& stats : team.StatsRecords()) {
        for (const ScheduleRecord& entry : team.ScheduleRecs) {
            // A game number that appears twice in the schedule adds one entry for each appearance.
            if (entry.GameNumber != stats.GameNumber || entry.EntryType <= 1)
                continue;
            GamesListEntry e;
            e.GameNumber = entry.GameNumber;
            e.Opponent = entry.Opponent;
            e.EntryType = entry.EntryType;
            e.GameDate = entry.GameDate;
            list.push_back(e);
        }
    }
    ExchangeSort(list, [](const GamesListEntry& a, const GamesListEntry& b) { return a.GameDate < b.GameDate; });
    return list;
}

} // namespace dv
