#include "core/store/LoadTeam.h"

#include "core/store/AtomicFile.h"
#include "core/store/RecordFile.h"
#include "core/store/RegularFile.h"
#include "core/store/TeamFolders.h"

#include <QDir>
#include <QFile>
#include <QVarLengthArray>

#include <array>

namespace dv {

namespace {

// The month of an English name, full ("June") or cut to three letters
// ("Jun"), in any case; 0 for anything else.
int monthOfName(QStringView word, bool full) {
    static const char* const kNames[] = {"january",   "february", "march",    "april",
                                         "may",       "june",     "july",     "august",
                                         "september", "october",  "november", "december"};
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

QDate parseBirthDate(QStringView text) {
    // Blanks at the ends dropped and each inner run of white space made one
    // blank (as QString::simplified does), on the stack: the load reads every
    // player's birth date.
    QVarLengthArray<char16_t, 64> simplified;
    for (const QChar c : text) {
        if (!c.isSpace())
            simplified.append(c.unicode());
        else if (!simplified.isEmpty() && simplified.back() != u' ')
            simplified.append(u' ');
    }
    if (!simplified.isEmpty() && simplified.back() == u' ')
        simplified.removeLast();
    const QStringView t(simplified.constData(), simplified.size());
    if (t.isEmpty())
        return {};
    if (t[0].isLetter())
        return monthNameDate(t);
    return numericDate(t);
}

std::optional<int> ComputeAge(QStringView birthDate, QDate today) {
    const QDate born = parseBirthDate(birthDate);
    if (!born.isValid())
        return std::nullopt;
    int bornYear = 0, bornMonth = 0, bornDay = 0, year = 0, month = 0, day = 0;
    born.getDate(&bornYear, &bornMonth, &bornDay);
    today.getDate(&year, &month, &day);
    int age = year - bornYear - 1;
    if (bornMonth < month || (bornMonth == month && bornDay <= day))
        ++age;
    return age;
}

QString ageText(int age) {
    return QString::number(age).left(2);
}

namespace {

// What a read of one record file of the team folder means for the load. A
// missing file is created empty. A file that cannot be opened leaves its
// table empty, as it always has; one that is no record file at all
// (something else in its place, a link out of the folder, more bytes than a
// table holds) stops the load with the reason, naming the file.
Status teamFileRead(const OpenedFolder& folder, const QString& name, const FileContent& content, qint64 maxBytes,
                    bool mustOpen) {
    if (content.ok())
        return Status::success();
    const QString path = folder.file(name);
    switch (content.problem) {
    case FileContent::Problem::None:
        return Status::success();
    case FileContent::Problem::LinkOut:
        return Status::failure(content.reason == kLinkLeadsOut
                                   ? QStringLiteral("%1 is a link that leads out of the team folder.").arg(path)
                                   : QStringLiteral("%1 is a link to a file that is not there.").arg(path));
    case FileContent::Problem::NotRegular:
        return Status::failure(QStringLiteral("%1 is %2, not a record file.").arg(path, content.reason));
    case FileContent::Problem::TooLarge:
        return Status::failure(QStringLiteral("%1 is larger than its format can hold (%2 bytes; at most %3).")
                                   .arg(path, content.reason, QString::number(maxBytes)));
    case FileContent::Problem::Missing:
        // A table the team has never written starts empty, its file with it.
        if (createIfMissing(path))
            return Status::success();
        break;
    case FileContent::Problem::Unreadable:
        break;
    }
    if (mustOpen)
        return Status::failure(QStringLiteral("%1 cannot be read: %2").arg(path, content.reason));
    return Status::success();
}

template <typename T>
Status readTeamFile(const OpenedFolder& folder, const QString& name, CountRule rule, std::vector<T>& records,
                    bool mustOpen = false) {
    OpenedFile file(folder, name, RecordFile<T>::MaxBytes);
    return teamFileRead(folder, name, RecordFile<T>::readInto(file, rule, records), RecordFile<T>::MaxBytes,
                        mustOpen);
}

template <typename T> Status readFirstRecord(const OpenedFolder& folder, const QString& name, T& record) {
    std::vector<T> records;
    Status read = readTeamFile(folder, name, CountRule::FirstOnly, records);
    if (read && !records.empty())
        record = records.front();
    return read;
}

// An interrupted save leaves its temporary file behind; only the names the
// program itself gives them are removed, and only when they are the plain
// files it made: a link is neither followed nor removed.
void removeLeftoverTempFiles(const OpenedFolder& folder) {
    removeOwnLeftovers(folder.fd(), isLeftoverTempFile, folder.path());
}

void clearTables(TeamStore& team) {
    team.ScheduleRecs.clear();
    team.setStatsFileBytes(QByteArray());
    team.Players.clear();
    team.FieldNames.clear();
    team.LastGameId = 0;
    team.AdminRecs = AdminRecord();
    team.PlayerCounterRecs = PlayerCounterRecord();
    team.LastPlayerId = 0;
}

Status noTeam(TeamStore& team, const Status& why) {
    team.unload();
    return why;
}

} // namespace

QString couldNotOpen(const QString& teamName, const QString& reason) {
    return QStringLiteral("The team \"%1\" could not be opened: %2").arg(teamName, reason);
}

Status LoadTeam(TeamStore& team, const QDateTime& now) {
    team.CalendarDate = now;
    clearTables(team);

    // The schedule decides whether there is a team at all: a folder that is
    // gone must not be recreated by the load.
    const OpenedFolder folder(team.TeamFolder);
    if (team.TeamFolder.isEmpty() || !folder.ok())
        return noTeam(team, Status::failure(kTeamFolderGone));
    removeLeftoverTempFiles(folder);

    if (Status s = readTeamFile(folder, kScheduleFile, CountRule::RoundUp, team.ScheduleRecs, true); !s)
        return noTeam(team, s);
    for (const ScheduleRecord& r : team.ScheduleRecs)
        team.LastGameId = std::max(team.LastGameId, r.GameNumber);

    // The statistics are checked and read here and made into records when
    // first used; only their game numbers are needed now.
    constexpr qint64 kMaxStatsBytes = RecordFile<GameStatsRecord>::MaxBytes;
    OpenedFile statsFile(folder, kStatsFile, kMaxStatsBytes);
    FileContent stats = readWhole(statsFile);
    if (Status s = teamFileRead(folder, kStatsFile, stats, kMaxStatsBytes, false); !s)
        return noTeam(team, s);
    // Statistics whose game is gone keep their number from being given out
    // again, so that they never pass to a new game.
    const qint64 statsCount = recordCount(stats.bytes.size(), GameStatsRecord::Size, CountRule::Nearest);
    for (qint64 k = 0; k < statsCount; ++k)
        team.LastGameId = std::max(team.LastGameId, GameStatsRecord::gameNumberAt(stats.bytes, k));
    team.setStatsFileBytes(std::move(stats.bytes));
    // So do lineup files whose game is gone: a deletion that could not
    // remove the file, or was cut off before it did, leaves it behind, and
    // the next new game must not take its number and show that lineup.
    for (const QByteArray& name : folderEntryNames(folder.fd())) {
        if (const std::optional<qint16> game = lineupFileGame(QFile::decodeName(name)))
            team.LastGameId = std::max(team.LastGameId, *game);
    }

    if (Status s = readTeamFile(folder, kRosterFile, CountRule::Nearest, team.Players); !s)
        return noTeam(team, s);
    for (PlayerRecord& p : team.Players) {
        // Read from the field's bytes, so that the load decodes no text.
        std::array<char16_t, decltype(p.BirthDate)::Width> birth;
        decodeCp1252(QByteArrayView(p.BirthDate.bytes().data(), birth.size()), birth.data());
        if (const auto age = ComputeAge(QStringView(birth.data(), birth.size()), now.date()))
            p.Age = ageText(*age);
    }

    if (Status s = readTeamFile(folder, kFieldsFile, CountRule::Nearest, team.FieldNames); !s)
        return noTeam(team, s);

    if (Status s = readFirstRecord(folder, kAdminFile, team.AdminRecs); !s)
        return noTeam(team, s);
    team.TeamName = team.AdminRecs.Team.trimmed();
    team.FloatAllowed = team.AdminRecs.AllowFloat;
    team.InningsPerGame = team.AdminRecs.inningsPerGame();

    if (Status s = readFirstRecord(folder, kPlayerCounterFile, team.PlayerCounterRecs); !s)
        return noTeam(team, s);
    team.LastPlayerId = team.PlayerCounterRecs.LastId;
    return Status::success();
}

} // namespace dv
