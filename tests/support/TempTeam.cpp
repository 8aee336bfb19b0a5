/*
 * Builds a throwaway team folder from encoded records and lets tests read back the raw bytes of
 * its files. DiskFull makes file writes of the process fail for as long as it lives.
 */
#include "support/TempTeam.h"

#include "core/store/RecordFile.h"
#include "core/store/SmallRecords.h"
#include "core/store/TeamFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace dv::test {

// Starts from a minimal team: an admin record with 9 innings and the team name, plus empty
// schedule, stats, roster, fields and player-counter files. The with* calls then replace these
// files.
TempTeam::TempTeam(const QString& teamName) : m_name(teamName) {
    QDir().mkpath(folder());
    withAdmin([&] {
        AdminRecord a;
        a.Innings = 9;
        a.Team = teamName;
        return a;
    }());
    withFile(kScheduleFile, {});
    withFile(kStatsFile, {});
    withFile(kRosterFile, {});
    withFile(kFieldsFile, {});
    withFile(kPlayerCounterFile, {});
}

QString TempTeam::programFolder() const { return m_dir.path(); }
QString TempTeam::folder() const { return m_dir.path() + QLatin1Char('/') + m_name + QLatin1Char('/'); }

TempTeam& TempTeam::withAdmin(const AdminRecord& admin) { return withFile(kAdminFile, admin.encode()); }

TempTeam& TempTeam::withPlayers(const std::vector<PlayerRecord>& players) {
    // The counter holds the highest player id, or 0 when there are no players; ids 3 and 7 give 7.
    qint16 last = 0;
    for (const auto& p : players)
        last = std::max(last, p.PlayerId);
    withFile(kPlayerCounterFile, PlayerCounterRecord{last, 0}.encode());
    return withFile(kRosterFile, RecordFile<PlayerRecord>::encodeAll(players));
}

TempTeam& TempTeam::withSchedule(const std::vector<ScheduleRecord>& entries) {
    return withFile(kScheduleFile, RecordFile<ScheduleRecord>::encodeAll(entries));
}

TempTeam& TempTeam::withStats(const std::vector<GameStatsRecord>& records) {
    return withFile(kStatsFile, RecordFile<GameStatsRecord>::encodeAll(records));
}

TempTeam& TempTeam::withFile(const QString& name, const QByteArray& bytes) {
    QFile f(file(name));
    // A failed open is reported as a non-fatal test failure naming the file. Truncate replaces any
    // earlier content entirely.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    f.write(bytes);
    return *this;
}

QByteArray TempTeam::bytes(const QString& name) const {
    QFile f(file(name));
    // A missing file reads as empty, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

DiskFull::DiskFull() {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_soft = limit.rlim_cur;
    // Only the soft limit drops to zero and the hard limit stays, so the destructor can raise the
    // soft limit back.
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

DiskFull::~DiskFull() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_soft;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace dv::test
