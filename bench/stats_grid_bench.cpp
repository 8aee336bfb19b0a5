// The statistics grid of a full roster: one keystroke's change handling
// (a single typed into a batting row, with every total and average that
// follows it) and the load of a game whose record fills every row.
#include "core/session/Session.h"
#include "core/stats/LoadGameStats.h"
#include "core/stats/StatsGrid.h"
#include "core/store/TeamStore.h"

#include <benchmark/benchmark.h>

namespace {

using namespace dv;

// Builds one game and one statistics record that fills all 25 slots. The player ids run in reverse
// roster order.
TeamStore fullTeam() {
    TeamStore team;
    for (int i = 1; i <= 25; ++i) {
        PlayerRecord p;
        p.FirstName = QStringLiteral("First%1").arg(i);
        p.LastName = QStringLiteral("Last%1").arg(i);
        p.PlayerId = qint16(i);
        team.Players.push_back(p);
    }
    ScheduleRecord game;
    game.GameNumber = 1;
    game.EntryType = 2;
    team.ScheduleRecs.push_back(game);
    GameStatsRecord r;
    r.GameNumber = 1;
    for (int j = 0; j < 25; ++j) {
        r.PlayerId[std::size_t(j)] = qint16(25 - j); // another order than the roster
        r.StrikeOuts[std::size_t(j)] = 1;
        r.Singles[std::size_t(j)] = 2;
        r.Walks[std::size_t(j)] = 1;
        r.AtBats[std::size_t(j)] = 3;
        r.Hits[std::size_t(j)] = 2;
        // The stored derived values agree with the counts. Two hits in three at bats gives 667,
        // two singles in three at bats also gives 667, and (2 hits + 1 walk) over (3 at bats + 1
        // walk) gives 750.
        r.BattingAvg[std::size_t(j)] = 667;
        r.Slugging[std::size_t(j)] = 667.f;
        r.OnBaseAvg[std::size_t(j)] = 750.f;
        r.PutOuts[std::size_t(j)] = 2;
        r.InningsPitched[std::size_t(j)] = 1.5f;
        r.EarnedRunAvg[std::size_t(j)] = 4.5f;
    }
    team.StatsRecords().push_back(r);
    return team;
}

// The game is shown once before timing, so each iteration measures only one cell edit and the
// handling of the change that follows it.
void BM_KeystrokeInAFullGrid(benchmark::State& state) {
    const TeamStore team = fullTeam();
    Session session;
    session.FormState = Offensive;
    StatsGrid grid = StatsGrid::forTeam(session, team);
    ShowGameInGrid(grid, team, 1, 0.0, QString());
    // The toggle alternates the text between "3" and "2", so each iteration writes a value that
    // differs from the one before.
    bool toggle = false;
    for (auto _ : state) {
        toggle = !toggle;
        grid.setText(StatCol::T8, 13, toggle ? QStringLiteral("3") : QStringLiteral("2"));
        // Reading a totals cell keeps the result of the change handling alive.
        benchmark::DoNotOptimize(grid.text(StatCol::t13, grid.TotalsRow()));
    }
}
BENCHMARK(BM_KeystrokeInAFullGrid);

// The same game is reloaded into the same grid in every iteration, in the mode given by the
// benchmark's argument.
void BM_LoadGameStatsOfAFullGame(benchmark::State& state) {
    const TeamStore team = fullTeam();
    const qint16 mode = qint16(state.range(0));
    Session session;
    session.FormState = mode;
    StatsGrid grid = StatsGrid::forTeam(session, team);
    for (auto _ : state) {
        ShowGameInGrid(grid, team, 1, 0.0, QString());
        benchmark::DoNotOptimize(grid.text(StatCol::T1, grid.TotalsRow()));
    }
}
BENCHMARK(BM_LoadGameStatsOfAFullGame)->Arg(Offensive)->Arg(Defensive);

} // namespace

BENCHMARK_MAIN();
