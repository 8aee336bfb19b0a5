// The Game Filter totals of a full roster over 100, 1,000 and 10,000 games:
// every game passes, so every slot of every record is summed; a coach
// switching modes waits for this, and the time grows with the games alone.
#include "core/session/Session.h"
#include "core/stats/FilterTotals.h"
#include "core/stats/GamesList.h"
#include "core/stats/StatsGrid.h"
#include "core/store/OleDate.h"
#include "core/store/TeamStore.h"

#include <benchmark/benchmark.h>

namespace {

using namespace dv;

// Builds a 25-player roster with ids 1 to 25 and, for g from 1 to games, one schedule entry and
// one statistics record, both carrying game number g; all 25 slots of each record hold a player,
// so totals must sum every slot of every record.
TeamStore season(int games) {
    TeamStore team;
    team.AdminRecs.Team = "Hawks";
    for (int i = 1; i <= 25; ++i) {
        PlayerRecord p;
        p.FirstName = QStringLiteral("First%1").arg(i);
        p.LastName = QStringLiteral("Last%1").arg(i);
        p.PlayerId = qint16(i);
        team.Players.push_back(p);
    }
    for (int g = 1; g <= games; ++g) {
        ScheduleRecord entry;
        entry.GameNumber = qint16(g);
        // EntryType cycles through 3, 4 and 2 for g = 1, 2 and 3, then repeats.
        entry.EntryType = qint16(2 + g % 3);
        entry.Opponent = QStringLiteral("Team %1").arg(g % 7);
        // Each game falls one day after the one before, so even 10,000 games, about 27 years, stay
        // inside the filter's date range.
        entry.GameDate = dateToOle(QDate(2004, 3, 1).addDays(g));
        team.ScheduleRecs.push_back(entry);
        GameStatsRecord r;
        r.GameNumber = qint16(g);
        for (int j = 0; j < 25; ++j) {
            const std::size_t s = std::size_t(j);
            // Slot 0 holds id 25 and slot 24 holds id 1.
            r.PlayerId[s] = qint16(25 - j); // another order than the roster
            r.AtBats[s] = 4;
            r.Hits[s] = qint16(j % 3);
            r.Singles[s] = qint16(j % 3);
            r.StrikeOuts[s] = 1;
            r.Walks[s] = 1;
            r.PutOuts[s] = 2;
            r.Assists[s] = 1;
            r.Chances[s] = 3;
            // Only the first three slots get innings and earned runs; every other slot keeps zero.
            r.InningsPitched[s] = j < 3 ? 2.1f : 0.f;
            r.EarnedRuns[s] = j < 3 ? 1 : 0;
        }
        r.TeamLineScore[0] = qint16(g % 4);
        r.TeamLineScore[10] = qint16(g % 4);
        r.OpponentLineScore[0] = 2;
        r.OpponentLineScore[10] = 2;
        team.StatsRecords().push_back(r);
    }
    return team;
}

// The benchmark's first argument is the session's mode and its second is the number of games.
void BM_ShowFilterTotalsOfASeason(benchmark::State& state) {
    const TeamStore team = season(int(state.range(1)));
    Session session;
    session.FormState = qint16(state.range(0));
    // The session's games list is filled from the team before the grid is made from the session.
    session.GamesList = BuildGamesList(team);
    StatsGrid grid = StatsGrid::forTeam(session, team);
    grid.filter = {QStringLiteral("Jan. 01,2004"), QStringLiteral("Dec. 31,2099"),
                   QStringLiteral(" ALL TEAMS"), QStringLiteral("0")};
    for (auto _ : state) {
        ShowFilterTotals(grid, team);
        // Reading a totals cell inside the loop keeps the work from being dropped as unused.
        benchmark::DoNotOptimize(grid.text(StatCol::T2, grid.TotalsRow()));
    }
}
// Both modes times three season sizes gives six runs, reported in microseconds.
BENCHMARK(BM_ShowFilterTotalsOfASeason)
    ->ArgsProduct({{Offensive, Defensive}, {100, 1000, 10000}})
    ->ArgNames({"mode", "games"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

// The standard main creates no Qt application object, since nothing here draws or opens a window.
BENCHMARK_MAIN();
