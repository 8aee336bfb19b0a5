#pragma once

#include "core/store/AdminRecord.h"
#include "core/store/GameStatsRecord.h"
#include "core/store/PlayerRecord.h"
#include "core/store/ScheduleRecord.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <vector>

namespace dv::test {

// A program folder in a temporary directory with one team folder in it,
// written from records. Removed with the fixture.
class TempTeam {
public:
    explicit TempTeam(const QString& teamName = QStringLiteral("Hawks"));

    // The program folder, without a closing "/".
    QString programFolder() const;
    // The team folder, ending in "/".
    QString folder() const;
    QString file(const QString& name) const { return folder() + name; }
    const QString& name() const { return m_name; }

    TempTeam& withAdmin(const AdminRecord& admin);
    TempTeam& withPlayers(const std::vector<PlayerRecord>& players);
    TempTeam& withSchedule(const std::vector<ScheduleRecord>& entries);
    TempTeam& withStats(const std::vector<GameStatsRecord>& records);
    TempTeam& withFile(const QString& name, const QByteArray& bytes);

    QByteArray bytes(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QString m_name;
};

// Makes every write of this process fail as on a full disk while it lives
// (the file-size limit drops to zero), so save failures are tested the same
// way as root, in CI, and as a user. Nothing else is touched.
class DiskFull {
public:
    DiskFull();
    ~DiskFull();
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    unsigned long long m_soft;
};

} // namespace dv::test
