// LoadTeam of a full team (25 players, 120 schedule entries, 100 statistics
// records, filled in as a coach fills them) beside a plain read of the same
// bytes in the same run; the ratio of the two is printed at the end.
#include "core/store/LoadTeam.h"
#include "core/store/OleDate.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace dv;

// Writes the roster, schedule, statistics and administrative files into a fresh temporary folder.
// Each benchmark builds its own FullTeam before its timed loop, and the folder is removed when
// that object is destroyed.
struct FullTeam {
    QTemporaryDir dir;
    // dir is declared first, so it already exists when folder is built; the trailing slash lets
    // file names be appended directly.
    QString folder = dir.path() + QStringLiteral("/Hawks/");

    FullTeam() {
        QDir().mkpath(folder);
        std::vector<PlayerRecord> players(25);
        for (int i = 0; i < 25; ++i) {
            PlayerRecord& p = players[std::size_t(i)];
            p.FirstName = QStringLiteral("First%1").arg(i);
            p.LastName = QStringLiteral("Last%1").arg(i);
            p.JerseyNumber = QString::number(i + 1);
            p.ContactName = QStringLiteral("Parent of %1").arg(i);
            // The index is padded to two digits, so i = 5 gives "555-0105".
            p.Phone = QStringLiteral("555-01%1").arg(i, 2, 10, QLatin1Char('0'));
            p.Address = QStringLiteral("%1 Main Street").arg(100 + i);
            p.PostalCode = QStringLiteral("12345");
            p.City = QStringLiteral("Springfield");
            p.BirthDate = QStringLiteral("June 10, 1990");
            p.AltContact = QString();
            p.AltPhone = QString();
            // Every third player (i = 0, 3, …, 24), 9 of the 25, gets notes; the rest keep empty
            // text.
            p.Notes = i % 3 == 0 ? QStringLiteral("Pitches left; allergic to bee stings") : QString();
            p.Email = QStringLiteral("family%1@example.org").arg(i);
            p.PlayerId = qint16(i + 1);
        }
        std::vector<ScheduleRecord> games(120);
        for (int i = 0; i < 120; ++i) {
            ScheduleRecord& g = games[std::size_t(i)];
            g.GameNumber = qint16(i + 1);
            g.Team = QStringLiteral("Hawks");
            g.Opponent = QStringLiteral("Opponent %1").arg(i % 12);
            g.GameDateType = kOleDateTypeCode;
            g.GameDate = dateToOle(QDate(2004, 4, 1).addDays(i));
            g.GameTime = QStringLiteral("6:00 PM");
            g.Location = QStringLiteral("Field %1").arg(i % 4);
            g.blankReservedText();
        }
        std::vector<GameStatsRecord> stats(100);
        for (int i = 0; i < 100; ++i) {
            stats[std::size_t(i)].GameNumber = qint16(i + 1);
            // Every third record gets notes, 34 of the 100.
            stats[std::size_t(i)].GameNotes =
                i % 3 == 0 ? QStringLiteral("Rain delay in the fifth") : QString();
        }
        (void)RecordFile<PlayerRecord>::writeAll(folder + kRosterFile, players);
        (void)RecordFile<ScheduleRecord>::writeAll(folder + kScheduleFile, games);
        (void)RecordFile<GameStatsRecord>::writeAll(folder + kStatsFile, stats);
        (void)RecordFile<AdminRecord>::writeAll(folder + kAdminFile, {AdminRecord()});
    }
};

// A load of the team into the store; with useStatistics also the first use
// of its statistics, which become records only then.
void load(const FullTeam& team, TeamStore& store, bool useStatistics) {
    // A fixed time, built once, so that every load sees the same current moment.
    static const QDateTime now(QDate(2004, 6, 10), QTime(12, 0));
    store.TeamFolder = team.folder;
    // Passing LoadTeam's result to DoNotOptimize keeps the load from being optimised away.
    benchmark::DoNotOptimize(LoadTeam(store, now));
    if (useStatistics)
        benchmark::DoNotOptimize(store.StatsRecords().data());
}

// The store is created inside the loop, so each iteration also pays for building and destroying an
// empty store.
void BM_LoadTeam(benchmark::State& state) {
    FullTeam team;
    for (auto _ : state) {
        TeamStore store;
        load(team, store, false);
    }
}
BENCHMARK(BM_LoadTeam);

// This differs from BM_LoadTeam only by the first use of the statistics after each load.
void BM_LoadTeamAndUseTheStatistics(benchmark::State& state) {
    FullTeam team;
    for (auto _ : state) {
        TeamStore store;
        load(team, store, true);
    }
}
BENCHMARK(BM_LoadTeamAndUseTheStatistics);

// Into the one store the program keeps, as a change of team does.
void BM_ReloadAndUseTheStatistics(benchmark::State& state) {
    // The store outlives the loop, so every load after the first one goes into a store that
    // already holds the team.
    FullTeam team;
    TeamStore store;
    for (auto _ : state)
        load(team, store, true);
}
BENCHMARK(BM_ReloadAndUseTheStatistics);

// This is the baseline for the ratio: it reads the raw bytes of six files with no parsing.
void BM_PlainReadOfTheSameFiles(benchmark::State& state) {
    FullTeam team;
    const QStringList names = {kScheduleFile, kStatsFile, kRosterFile,
                               kFieldsFile,   kAdminFile, kPlayerCounterFile};
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& name : names) {
            QFile f(team.folder + name);
            // A file missing from the folder fails to open and adds nothing to the total.
            if (f.open(QIODevice::ReadOnly))
                total += f.readAll().size();
        }
        // Keeping the byte count alive keeps the reads from being dropped.
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainReadOfTheSameFiles);

// Keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Records the adjusted real time per iteration under each benchmark's function name, without
    // its arguments, and a later run of the same name overwrites an earlier one. BM_LoadTeam and
    // the plain read both use the default time unit, so their ratio does not depend on the unit.
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions, the median stands for the benchmark.
        for (const Run& run : runs) {
            // Plain iteration runs also pass this test, so whichever of them or the median is
            // reported last is the time that is kept.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        // The base reporter still prints every run to the console as usual.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

// Google Benchmark's standard main is replaced here so that the runs go through the ratio
// reporter.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto load = reporter.times.find("BM_LoadTeam");
    const auto plain = reporter.times.find("BM_PlainReadOfTheSameFiles");
    // The ratio is printed only when both benchmarks ran, since a filter may leave one out, and
    // the plain time is positive. For example, 300 µs against 20 µs prints 15.00.
    if (load != reporter.times.end() && plain != reporter.times.end() && plain->second > 0)
        std::printf("Team load / plain read of the same files: %.2f\n", load->second / plain->second);
    benchmark::Shutdown();
    return 0;
}
