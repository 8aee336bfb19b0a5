/*
 * Turns the Team Manager's box texts into stored records and rewrites the team's files. Each save
 * gives saveTable or saveRecords a change to apply to the in-memory table and the files to write.
 * The player saves change the roster, sort it with sortRoster, then use rowOfId to find where the
 * player landed. TeamStore's LastPlayerId and InningsPerGame are refreshed only after their files
 * were written.
 */
#include "core/team/TeamRecords.h"

#include "core/common/Sorting.h"
#include "core/store/Cp1252.h"
#include "core/store/TableSave.h"
#include "core/store/TeamFolders.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace dv {

namespace {

// Copies the boxes into a record, trimming every text but the birth date and age. SavePlayer
// passes postalCodeAsTyped so the postal code keeps its blanks; SaveNewPlayer does not. A ticked
// equipment box becomes -1, an unticked one 0.
void fillPlayer(PlayerRecord& p, const PlayerValues& v, bool postalCodeAsTyped) {
    p.FirstName = trimBlanks(v.FirstName);
    p.LastName = trimBlanks(v.LastName);
    p.Address = trimBlanks(v.Address);
    p.JerseyNumber = trimBlanks(v.JerseyNumber);
    p.Phone = trimBlanks(v.Phone);
    p.City = trimBlanks(v.City);
    p.PostalCode = postalCodeAsTyped ? v.PostalCode : trimBlanks(v.PostalCode);
    p.Email = trimBlanks(v.Email);
    p.ContactName = trimBlanks(v.ContactName);
    p.AltContact = trimBlanks(v.AltContact);
    p.AltPhone = trimBlanks(v.AltPhone);
    p.Notes = trimBlanks(v.Notes);
    p.BirthDate = v.BirthDate;
    p.Age = v.Age;
    const auto flag = [](bool issued) -> qint16 { return issued ? -1 : 0; };
    p.JerseyIssued = flag(v.JerseyIssued);
    p.PantsIssued = flag(v.PantsIssued);
    p.SocksIssued = flag(v.SocksIssued);
    p.CapIssued = flag(v.CapIssued);
    p.BatIssued = flag(v.BatIssued);
    p.BallsIssued = flag(v.BallsIssued);
    p.GloveIssued = flag(v.GloveIssued);
    // Memory keeps what the file will hold: a character the code page lacks
    // is the "?" that a reload would show, not the text as typed, so that a
    // name matches the same way before and after the program restarts.
    p = PlayerRecord::decode(p.encode());
}

// Finds a player by id after a sort has moved rows: it answers the 1-based row the list shows, or
// 0 when no player carries the id.
int rowOfId(const std::vector<PlayerRecord>& players, qint16 id) {
    for (std::size_t k = 0; k < players.size(); ++k) {
        if (players[k].PlayerId == id)
            return int(k) + 1;
    }
    return 0;
}

QString failed(const QString& what, const Status& status) {
    return what + QLatin1Char('\n') + status.error();
}

} // namespace

// A lenient parse: " 7x" skips the blank, takes 7 and stops at x, and "-40" gives -40. Digits past
// the range stop growing at 32767, so "99999" gives 32767 and "-99999" gives -32767. Text without
// a leading digit gives 0.
qint16 leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        value = std::min<qint64>(value * 10 + (text[i].unicode() - '0'), std::numeric_limits<qint16>::max());
        ++i;
    }
    return qint16(negative ? -value : value);
}

// Each character is upper-cased on its own and the result encoded, so sortRoster compares
// code-page bytes.
QByteArray rosterKey(const PlayerRecord& player) {
    QString upper = player.LastName.str();
    for (QChar& c : upper)
        c = c.toUpper();
    return encodeCp1252(upper);
}

void sortRoster(std::vector<PlayerRecord>& players) {
    ExchangeSort(players, [](const PlayerRecord& a, const PlayerRecord& b) {
        const QByteArray ka = rosterKey(a);
        const QByteArray kb = rosterKey(b);
        // Bytes are compared over the shorter key, and when one key is a prefix of the other the
        // shorter sorts first, so "SMITH" precedes "SMITHE". Equal keys compare as not less.
        const int n = int(std::min(ka.size(), kb.size()));
        const int c = std::memcmp(ka.constData(), kb.constData(), std::size_t(n));
        return c < 0 || (c == 0 && ka.size() < kb.size());
    });
}

Status SaveAdminRecord(TeamStore& team, const AdminValues& v) {
    const QString path = team.file(kAdminFile);
    // The first lambda fills the record from the boxes; the second writes its bytes as the file's
    // first record.
    const Status written = saveTable(
        team.AdminRecs, {path},
        [&](AdminRecord& a) {
            // An empty box reads as 0 and "7" as 7.
            a.Innings = leadingNumber(v.Innings);
            a.Team = trimBlanks(v.Team);
            a.HomeTown = trimBlanks(v.HomeTown);
            a.HomeField = trimBlanks(v.HomeField);
            a.League = trimBlanks(v.League);
            a.HeadCoach = trimBlanks(v.HeadCoach);
            a.HeadCoachPhone = trimBlanks(v.HeadCoachPhone);
            a.HeadCoachEmail = trimBlanks(v.HeadCoachEmail);
            a.AssistCoach1Email = trimBlanks(v.AssistCoach1Email);
            a.AssistCoach2Email = trimBlanks(v.AssistCoach2Email);
            a.AssistCoach1 = trimBlanks(v.AssistCoach1);
            a.AssistCoach1Phone = trimBlanks(v.AssistCoach1Phone);
            a.AssistCoach2 = trimBlanks(v.AssistCoach2);
            a.AssistCoach2Phone = trimBlanks(v.AssistCoach2Phone);
            a.AllowFloat = v.AllowFloat ? 1 : 0;
        },
        [&](const AdminRecord& a) { return withFirstRecord(path, a.encode()); });
    if (!written)
        return Status::failure(failed(QStringLiteral("The team information could not be saved."), written));
    // Readers of InningsPerGame compute with it; an unset value counts as 9
    // here as it does after a load.
    team.InningsPerGame = team.AdminRecs.inningsPerGame();
    return Status::success();
}

RosterResult SaveNewPlayer(TeamStore& team, const PlayerValues& values) {
    // Checked before any write, so a full team changes no file.
    if (team.LastPlayerId >= kLastPossiblePlayerId) {
        return {Status::failure(QStringLiteral("No more players can be added to this team: "
                                               "every player number has been given out.")),
                0};
    }

    // The id reaches the disk before any record carries it, so it is never
    // given out twice even when the roster write that follows fails.
    const QString counterPath = team.file(kPlayerCounterFile);
    const Status counted = saveTable(
        team.PlayerCounterRecs, {counterPath},
        [&](PlayerCounterRecord& c) { c.LastId = qint16(team.LastPlayerId + 1); },
        [&](const PlayerCounterRecord& c) { return withFirstRecord(counterPath, c.encode()); });
    if (!counted)
        return {Status::failure(failed(QStringLiteral("The new player could not be saved."), counted)), 0};
    // The in-memory counter follows the record just written, so the next new player gets the id
    // after this one.
    team.LastPlayerId = team.PlayerCounterRecs.LastId;

    const Status written =
        saveRecords(team.Players, {team.file(kRosterFile)}, [&](std::vector<PlayerRecord>& roster) {
            PlayerRecord p;
            fillPlayer(p, values, false);
            p.PlayerId = team.LastPlayerId;
            roster.push_back(p);
            // Sorting may place the new player on any row, hence the lookup by id below: a new
            // "ADAMS" added to BAKER and COLE lands on row 1.
            sortRoster(roster);
        });
    if (!written)
        return {Status::failure(failed(QStringLiteral("The new player could not be saved."), written)), 0};
    return {Status::success(), rowOfId(team.Players, team.LastPlayerId)};
}

RosterResult SavePlayer(TeamStore& team, int row, const PlayerValues& values) {
    // Rows are 1-based. An out-of-range row returns the default result, which is success with row
    // 0.
    if (row < 1 || row > team.PlayerCount())
        return {};
    // The id is read before the sort so the player can be found again once the rows have moved.
    const qint16 id = team.Players[std::size_t(row - 1)].PlayerId;
    const Status written =
        saveRecords(team.Players, {team.file(kRosterFile)}, [&](std::vector<PlayerRecord>& roster) {
            fillPlayer(roster[std::size_t(row - 1)], values, true);
            sortRoster(roster);
        });
    if (!written)
        return {Status::failure(failed(QStringLiteral("The player could not be saved."), written)), 0};
    return {Status::success(), rowOfId(team.Players, id)};
}

Status RemovePlayer(TeamStore& team, int row) {
    if (row < 1 || row > team.PlayerCount())
        return Status::success();
    // The remaining roster goes to a fresh teammem0.dax, which is then
    // renamed over teammem.dax: the old roster stays whole until the new one
    // is complete, and no record of an earlier file survives past the count.
    const Status done = saveRecords(team.Players, {team.file(kRosterFile), team.file(kRosterTempFile)},
                                    [&](std::vector<PlayerRecord>& roster) {
                                        // The last player overwrites the removed one and the
                                        // vector shrinks by one; the sort restores name order.
                                        // Removing row 2 of A, B, C, D first gives A, D, C, then
                                        // A, C, D.
                                        roster[std::size_t(row - 1)] = roster.back();
                                        roster.pop_back();
                                        sortRoster(roster);
                                    });
    if (!done)
        return Status::failure(
            failed(QStringLiteral("The player could not be removed; the roster is unchanged."), done));
    return Status::success();
}

} // namespace dv
