#pragma once

#include "core/store/AdminRecord.h"
#include "core/store/GameStatsRecord.h"
#include "core/store/PlayerRecord.h"
#include "core/store/RecordsOnDemand.h"
#include "core/store/ScheduleRecord.h"
#include "core/store/SmallRecords.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace dv {

// The team's records in memory and the settings derived from them. The
// managers read and change the tables directly; every save rewrites the
// whole file of its record type from its table. Tables are 0-based: entry k
// of the record file is element k - 1. Counts are the tables' sizes.
struct TeamStore {
    // Team folder path, ending in "/"; empty when no team is loaded.
    QString TeamFolder;
    qint16 NoTeam = 0;

    std::vector<ScheduleRecord> ScheduleRecs;
    qint16 LastGameId = 0;
    std::vector<PlayerRecord> Players;
    AdminRecord AdminRecs; // record 1 of admin.dax, the one in use
    PlayerCounterRecord PlayerCounterRecs;
    qint16 LastPlayerId = 0;
    std::vector<FieldNameRecord> FieldNames;

    QString TeamName;
    qint16 InningsPerGame = 9;
    qint16 FloatAllowed = 0;
    QDateTime CalendarDate;
    QString LegacyTeamName;

    // The statistics of each game. A load leaves them as the file's bytes;
    // they become records the first time they are used.
    std::vector<GameStatsRecord>& StatsRecords() { return m_stats.records(); }
    const std::vector<GameStatsRecord>& StatsRecords() const { return m_stats.records(); }
    void setStatsFileBytes(QByteArray bytes) { m_stats.setFileBytes(std::move(bytes), CountRule::Nearest); }

    int ScheduleCount() const { return int(ScheduleRecs.size()); }
    int StatsRecordCount() const { return int(m_stats.size()); }
    int PlayerCount() const { return int(Players.size()); }
    int FieldNameCount() const { return int(FieldNames.size()); }

    // A record file of the current team folder.
    QString file(const QString& name) const { return TeamFolder + name; }

    // What every road into a manager or a page of the team asks first.
    bool loaded() const { return NoTeam != 1 && !TeamFolder.isEmpty(); }

    // Forgets the team when its files were replaced on disk behind the
    // tables: a manager opened on the old tables would write them back over
    // the new files. Only a load brings a team back.
    void unload() {
        const QDateTime calendar = CalendarDate;
        const QString legacy = LegacyTeamName;
        *this = TeamStore();
        NoTeam = 1;
        CalendarDate = calendar;
        LegacyTeamName = legacy;
    }

private:
    RecordsOnDemand<GameStatsRecord> m_stats;
};

} // namespace dv
