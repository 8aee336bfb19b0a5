#pragma once

#include "core/base/Status.h"
#include "core/store/TeamFolders.h"
#include "core/store/TeamStore.h"

#include <QString>

namespace dv {

// The texts of the Team Manager's administrative boxes as they stand.
struct AdminValues {
    QString Team;
    QString HomeTown;
    QString HomeField;
    QString League;
    QString HeadCoach;
    QString HeadCoachPhone;
    QString HeadCoachEmail;
    QString AssistCoach1;
    QString AssistCoach1Phone;
    QString AssistCoach1Email;
    QString AssistCoach2;
    QString AssistCoach2Phone;
    QString AssistCoach2Email;
    QString Innings; // the innings box's text
    bool AllowFloat = false;
};

// The player boxes, the birth-date and age captions and the equipment boxes.
struct PlayerValues {
    QString FirstName;
    QString LastName;
    QString JerseyNumber;
    QString Address;
    QString Phone;
    QString City;
    QString PostalCode;
    QString Email;
    QString ContactName;
    QString AltContact;
    QString AltPhone;
    QString Notes;
    QString BirthDate;
    QString Age;
    bool JerseyIssued = false;
    bool PantsIssued = false;
    bool SocksIssued = false;
    bool CapIssued = false;
    bool BatIssued = false;
    bool BallsIssued = false;
    bool GloveIssued = false;
};

// A roster write and the row (1-based, as the list shows it) that the player
// holds after the roster was sorted again; row 0 when nothing was saved.
struct [[nodiscard]] RosterResult {
    Status status = Status::success();
    int row = 0;
};

// Ids are 16-bit; once the last one is given out no player can be added.
constexpr qint16 kLastPossiblePlayerId = 32767;

// The numeric value of a text as the innings box is read: leading blanks,
// an optional sign and the digits that follow; anything else gives 0.
qint16 leadingNumber(const QString& text);

// The key the roster is ordered by: the whole last-name field, blanks
// included, upper-cased one character at a time, as its code-page bytes.
QByteArray rosterKey(const PlayerRecord& player);

// Orders the roster by rosterKey with the program's one exchange sort.
void sortRoster(std::vector<PlayerRecord>& players);

// Stores the administrative boxes in the admin record and writes it as
// record 1 of admin.dax; later records of the file stay as they are. An
// empty innings box stores 0, which counts as 9 in memory as after a load.
// On a failed write the record and InningsPerGame keep what is on disk.
Status SaveAdminRecord(TeamStore& team, const AdminValues& values);

// Gives out the next player id (on disk before any record carries it), adds
// the player and rewrites the roster. On failure the roster is as before; an
// id that reached the disk is never given out again.
RosterResult SaveNewPlayer(TeamStore& team, const PlayerValues& values);

// Overwrites the player of a roster row from the boxes (the postal code as
// typed, the id kept), sorts and rewrites the roster. A row that is not on
// the roster saves nothing. On failure the roster is as before.
RosterResult SavePlayer(TeamStore& team, int row, const PlayerValues& values);

// Removes the player of a roster row: the last player fills the gap, the
// roster is sorted and written to teammem0.dax, which then replaces
// teammem.dax. The counter and other files keep the removed player's id. A
// row that is not on the roster removes nothing. On failure the old roster
// stays on disk and in memory.
Status RemovePlayer(TeamStore& team, int row);

} // namespace dv
