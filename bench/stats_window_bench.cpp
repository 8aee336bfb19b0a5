// The Stats Manager window choosing a game whose record fills every row of
// a 25-player roster: the model's load and every cell widget it repaints.
#include "QtBenchmarkMain.h"
#include "core/session/AppContext.h"
#include "gui/windows/Forms.h"
#include "gui/platform/QtPlatform.h"
#include "gui/stats/frmBatStats.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace dv;

// base varies every count that depends on it, so two records differ in each such slot. With base
// 1, a slot holds 1 strikeout, 2 singles, 3 at bats and 2 hits; with base 2, it holds 2, 3, 5 and
// 3.
GameStatsRecord fullGame(qint16 gameNumber, qint16 base) {
    GameStatsRecord r;
    r.GameNumber = gameNumber;
    for (int j = 0; j < 25; ++j) {
        const auto s = std::size_t(j);
        r.PlayerId[s] = qint16(25 - j); // another order than the roster
        r.StrikeOuts[s] = base;
        r.Singles[s] = qint16(base + 1);
        r.Walks[s] = 1;
        r.AtBats[s] = qint16(2 * base + 1);
        r.Hits[s] = qint16(base + 1);
        r.BattingAvg[s] = 667;
        r.Slugging[s] = 667.f;
        r.OnBaseAvg[s] = 750.f;
        r.Runs[s] = base;
        r.PutOuts[s] = 2;
        r.InningsPitched[s] = 1.5f;
        r.EarnedRunAvg[s] = 4.5f;
    }
    // The line score repeats k % 3 + base, so base 1 gives 1, 2, 3, 1, …
    for (std::size_t k = 0; k < 13; ++k)
        r.TeamLineScore[k] = qint16(k % 3 + base);
    r.GameNotes = QStringLiteral("Notes of game %1").arg(gameNumber);
    return r;
}

// Adds two games, numbered 1 and 2, each with a full record whose base equals its game number, so
// the two games differ in every cell that depends on base.
void fillTeam(TeamStore& team) {
    for (int i = 1; i <= 25; ++i) {
        PlayerRecord p;
        p.FirstName = QStringLiteral("First%1").arg(i);
        p.LastName = QStringLiteral("Last%1").arg(i);
        p.PlayerId = qint16(i);
        team.Players.push_back(p);
    }
    for (qint16 n = 1; n <= 2; ++n) {
        ScheduleRecord game;
        game.GameNumber = n;
        game.EntryType = 2;
        game.GameDate = 38100.0 + n;
        game.Team = QStringLiteral("Hawks");
        game.Opponent = QStringLiteral("Owls");
        team.ScheduleRecs.push_back(game);
        team.StatsRecords().push_back(fullGame(n, n));
    }
}

void BM_ChooseAFullGameInTheStatsManager(benchmark::State& state) {
    QTemporaryDir dir;
    AppContext context(AppPaths(dir.path(), dir.path()), makeQtPlatform(dir.path()));
    // The trailing slash lets file names be appended directly to the team folder.
    context.team.TeamFolder = dir.path() + QLatin1Char('/');
    fillTeam(context.team);
    Forms forms(context);
    frmBatStats& window = forms.get<frmBatStats>();
    window.Timer1->stop();
    if (state.range(0) == Defensive) {
        window.setListIndex(1);
        window.Command3_Click();
    }
    // item alternates between 2 and 1, starting at 2, so each iteration switches to the game that
    // is not currently shown.
    int item = 1;
    for (auto _ : state) {
        item = 3 - item; // the other game, so that every cell changes
        window.setListIndex(item);
        benchmark::DoNotOptimize(window.grid().text(StatCol::T1, window.grid().TotalsRow()));
    }
    delete &window;
}
// Runs once in each mode, reported in milliseconds.
BENCHMARK(BM_ChooseAFullGameInTheStatsManager)->Arg(Offensive)->Arg(Defensive)->Unit(benchmark::kMillisecond);

} // namespace

// The widgets need QApplication rather than QGuiApplication, and runQtBenchmarks runs them
// offscreen unless QT_QPA_PLATFORM is already set.
int main(int argc, char** argv) {
    return runQtBenchmarks<QApplication>(argc, argv);
}
