#include "core/store/LoadTeam.h"

#include "core/store/AtomicFile.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"


namespace dv {

namespace {

// The month of an English name, full ("June") or cut to three letters
// ("Jun"), in any case; 0 for anything else.
int monthOfName(QStringView word, bool full) {
    static const char* const kNames[] = {"january", "february", "march",     "april",   "may",      "june",
                                         "july",    "august",   "september", "october", "november", "december"};
    for (int m = 0; m < 12; ++m) {
        const QLatin1StringView name(kNames[m]);
        if (word.compare(full ? name : name.first(3), Qt::CaseInsensitive) == 0)
            return m + 1;
    }
    return 0;
}

// A run of 1 to `most` digits (at least `least`) at `at`; -1 when there is none.
int digitsAt(QStringView t, qsizetype& at, int least, int most) {
    int value = 0;
    int count = 0;
    while (at < t.size() && count < most && t[at] >= u'0' && t[at] <= u'9') {
        value = value * 10 + (t[at].unicode() - u'0');
        ++at;
        ++count;
    }
    return count >= least ? value : -1;
}

bool skip(QStringView t, qsizetype& at, char16_t c) {
    if (at < t.size() && t[at] == c) {
        ++at;
        return true;
    }
    return false;
}

// "June 10, 1990", "June 10 1990", "Jun 10, 1990", "Jun. 10, 1990" and
// "Jun 10 1990".
QDate monthNameDate(QStringView t) {
    qsizetype at = 0;
    while (at < t.size() && t[at].isLetter())
        ++at;
    const QStringView word = t.first(at);
    const bool dot = skip(t, at, u'.');
    const int month = word.size() == 3 ? monthOfName(word, false) : 0;
    const int fullMonth = monthOfName(word, true);
    if (!skip(t, at, u' '))
        return {};
    const int day = digitsAt(t, at, 1, 2);
    const bool comma = skip(t, at, u',');
    if (!skip(t, at, u' '))
        return {};
    const int year = digitsAt(t, at, 4, 4);
    if (day < 0 || year < 0 || at != t.size())
        return {};
    const bool shortForm = month != 0 && (comma || !dot);
    const bool longForm = fullMonth != 0 && !dot;
    if (!shortForm && !longForm)
        return {};
    return QDate(year, shortForm ? month : fullMonth, day);
}

// "6/10/1990" and "1990-06-10".
QDate numericDate(QStringView t) {
    qsizetype at = 0;
    if (const int month = digitsAt(t, at, 1, 2); month >= 0 && skip(t, at, u'/')) {
        const int day = digitsAt(t, at, 1, 2);
        if (day < 0 || !skip(t, at, u'/'))
            return {};
        const int year = digitsAt(t, at, 4, 4);
        return year >= 0 && at == t.size() ? QDate(year, month, day) : QDate();
    }
    at = 0;
    const int year = digitsAt(t, at, 4, 4);
    if (year < 0 || !skip(t, at, u'-'))
        return {};
    const int month = digitsAt(t, at, 2, 2);
    if (month < 0 || !skip(t, at, u'-'))
        return {};
    const int day = digitsAt(t, at, 2, 2);
    return day >= 0 && at == t.size() ? QDate(year, month, day) : QDate();
}

} // namespace

QDate parseBirthDate(const QString& text) {
    const QString t = trimBlanks(text).simplified();
    if (t.isEmpty())
        return {};
    if (t[0].isLetter())
        return monthNameDate(t);
    return numericDate(t);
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
