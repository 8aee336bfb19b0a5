// LoadTeam of a full team (25 players, 120 schedule entries, 100 statistics
// records) beside a plain read of the same bytes, to show what decoding costs.
#include "core/store/LoadTeam.h"
#include "core/store/OleDate.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace dv;

struct FullTeam {
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/Hawks/");

    FullTeam() {
        QDir().mkpath(folder);
        std::vector<PlayerRecord> players(25);
        for (int i = 0; i < 25; ++i) {
            players[i].FirstName = QStringLiteral("First%1").arg(i);
            players[i].LastName = QStringLiteral("Last%1").arg(i);
            players[i].BirthDate = QStringLiteral("June 10, 1990");
            players[i].PlayerId = qint16(i + 1);
        }
        std::vector<ScheduleRecord> games(120);
        for (int i = 0; i < 120; ++i) {
            games[i].GameNumber = qint16(i + 1);
            games[i].GameDateType = kOleDateTypeCode;
            games[i].GameDate = dateToOle(QDate(2004, 4, 1).addDays(i));
        }
        std::vector<GameStatsRecord> stats(100);
        for (int i = 0; i < 100; ++i)
            stats[i].GameNumber = qint16(i + 1);
        (void)RecordFile<PlayerRecord>::writeAll(folder + kRosterFile, players);
        (void)RecordFile<ScheduleRecord>::writeAll(folder + kScheduleFile, games);
        (void)RecordFile<GameStatsRecord>::writeAll(folder + kStatsFile, stats);
        (void)RecordFile<AdminRecord>::writeAll(folder + kAdminFile, {AdminRecord()});
    }
};

void BM_LoadTeam(benchmark::State& state) {
    FullTeam team;
    const QDateTime now(QDate(2004, 6, 10), QTime(12, 0));
    for (auto _ : state) {
        TeamStore store;
        store.TeamFolder = team.folder;
        benchmark::DoNotOptimize(LoadTeam(store, now));
    }
}
BENCHMARK(BM_LoadTeam);

void BM_PlainReadOfTheSameFiles(benchmark::State& state) {
    FullTeam team;
    const QStringList names = {kScheduleFile, kStatsFile, kRosterFile, kFieldsFile, kAdminFile,
                               kPlayerCounterFile};
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& name : names) {
            QFile f(team.folder + name);
            if (f.open(QIODevice::ReadOnly))
                total += f.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainReadOfTheSameFiles);

} // namespace

BENCHMARK_MAIN();
