#pragma once

#include "core/store/TeamStore.h"

#include <QString>

#include <optional>

namespace dv {

// The first step of every command that opens a manager, or a page or
// printout drawn from the team's tables: with no team loaded (no folder, or
// NoTeam 1) the Teams dialog is to open instead, without a message, and
// NoTeam returns to 0 for it. True when the command stops there.
bool noTeamOpensTeamsDialog(TeamStore& team);

// The three managers of the Window menu that need a team with content.
enum class ManagerItem { Schedule, Lineup, Stats };

inline const QString kPrerequisiteTitle = QStringLiteral("Dugvane");

// What a manager command sets before it tests anything: the manager in
// front and the HTML menu that acts on it.
struct ManagerMenuState {
    qint16 activeManager = 0;
    bool htmlMenuVisible = false;
    QString saveCaption;  // mnusshtm; empty when the menu stays hidden
    QString emailCaption; // mnuemailsch
};
ManagerMenuState managerMenuState(ManagerItem item);

// The tests read the team in memory, not the screens. A team name that was
// never written is all NULs, which trimming blanks does not remove: it counts
// as missing, as does a name of blanks.
bool hasTeamName(const TeamStore& team);
bool hasPlayer(const TeamStore& team);
// A practice (entry type 1) is no game; every other type, 0 included, is.
bool hasGame(const TeamStore& team);

// The message to show when the item may not open; nothing when it may.
std::optional<QString> managerRefusal(ManagerItem item, const TeamStore& team);

} // namespace dv
