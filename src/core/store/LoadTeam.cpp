#include "core/store/LoadTeam.h"

#include "core/store/AtomicFile.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"

#include <QLocale>

namespace dv {

QDate parseBirthDate(const QString& text) {
    const QString t = trimBlanks(text).simplified();
    if (t.isEmpty())
        return {};
    const QLocale c = QLocale::c();
    static const char* const kFormats[] = {"MMMM d, yyyy", "MMMM d yyyy", "MMM d, yyyy", "MMM. d, yyyy",
                                           "MMM d yyyy",   "M/d/yyyy",    "yyyy-MM-dd"};
    for (const char* format : kFormats) {
        const QDate d = c.toDate(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return {};
}

std::optional<int> ComputeAge(const QString& birthDate, QDate today) {
    const QDate born = parseBirthDate(birthDate);
    if (!born.isValid())
        return std::nullopt;
    int age = today.year() - born.year() - 1;
    if (born.month() < today.month() || (born.month() == today.month() && born.day() <= today.day()))
        ++age;
    return age;
}

QString ageText(int age) { return QString::number(age).left(2); }

namespace {

template <typename T>
RecordRead<T> readTeamFile(const TeamStore& team, const QString& name, CountRule rule) {
    const QString path = team.file(name);
    ensureFileExists(path);
    return RecordFile<T>::readAll(path, rule);
}

} // namespace

bool LoadTeam(TeamStore& team, const QDateTime& now) {
    team.CalendarDate = now;
    team.ScheduleRecs.clear();
    team.StatsRecords.clear();
    team.Players.clear();
    team.FieldNames.clear();
    team.LastGameId = 0;
    team.AdminRecs = AdminRecord();
    team.PlayerCounterRecs = PlayerCounterRecord();
    team.LastPlayerId = 0;

    // The schedule decides whether there is a team at all: a folder that is
    // gone must not be recreated by the load.
    const QString schedulePath = team.file(kScheduleFile);
    auto schedule = RecordRead<ScheduleRecord>();
    if (!team.TeamFolder.isEmpty() && ensureFileExists(schedulePath))
        schedule = RecordFile<ScheduleRecord>::readAll(schedulePath, CountRule::RoundUp);
    if (!schedule.opened) {
        team.NoTeam = 1;
        team.TeamFolder.clear();
        return false;
    }
    team.ScheduleRecs = std::move(schedule.records);
    for (const ScheduleRecord& r : team.ScheduleRecs)
        team.LastGameId = std::max(team.LastGameId, r.GameNumber);

    team.StatsRecords = readTeamFile<GameStatsRecord>(team, kStatsFile, CountRule::Nearest).records;

    team.Players = readTeamFile<PlayerRecord>(team, kRosterFile, CountRule::Nearest).records;
    for (PlayerRecord& p : team.Players) {
        if (trimBlanks(p.BirthDate).isEmpty())
            continue;
        if (const auto age = ComputeAge(p.BirthDate, now.date()))
            p.Age = ageText(*age);
    }

    team.FieldNames = readTeamFile<FieldNameRecord>(team, kFieldsFile, CountRule::Nearest).records;

    const auto admin = readTeamFile<AdminRecord>(team, kAdminFile, CountRule::FirstOnly);
    if (!admin.records.empty())
        team.AdminRecs = admin.records.front();
    team.TeamName = team.AdminRecs.Team.trimmed();
    team.FloatAllowed = team.AdminRecs.AllowFloat;
    team.InningsPerGame = team.AdminRecs.Innings == 0 ? 9 : team.AdminRecs.Innings;

    const auto counter = readTeamFile<PlayerCounterRecord>(team, kPlayerCounterFile, CountRule::FirstOnly);
    if (!counter.records.empty())
        team.PlayerCounterRecs = counter.records.front();
    team.LastPlayerId = team.PlayerCounterRecs.LastId;
    return true;
}

} // namespace dv
