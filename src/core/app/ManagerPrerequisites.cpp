/*
 * Turns the team in memory into what a manager command needs before it opens: whether the Teams
 * dialog takes over, which manager and HTML menu captions to set, and which message refuses the
 * item.
 */
#include "core/app/ManagerPrerequisites.h"

#include "core/store/FixedText.h"

#include <algorithm>

namespace dv {

bool noTeamOpensTeamsDialog(TeamStore& team) {
    // A loaded team lets the command go on untouched; NoTeam is changed only on the path that
    // returns true.
    if (team.loaded())
        return false;
    team.NoTeam = 0;
    return true;
}

ManagerMenuState managerMenuState(ManagerItem item) {
    // Schedule, Lineup and Stats set activeManager 2, 3 and 4; Lineup keeps the HTML menu hidden
    // and so leaves both captions empty.
    switch (item) {
    case ManagerItem::Schedule:
        return {2, true, QStringLiteral("Save/View Schedule as htm"), QStringLiteral("email Schedule")};
    case ManagerItem::Lineup:
        return {3, false, {}, {}};
    case ManagerItem::Stats:
        return {4, true, QStringLiteral("Save/View Stats  as htm"),
                QStringLiteral("email current stat screen data")};
    }
    // Reached only with a value outside the enum: manager 0 and a hidden menu.
    return {};
}

bool hasTeamName(const TeamStore& team) {
    const QString name = trimBlanks(team.AdminRecs.Team.str());
    // A never-written name of all NULs trims to itself, its front is a NUL, and so it counts as no
    // name.
    return !name.isEmpty() && name.front() != QChar(0);
}

bool hasPlayer(const TeamStore& team) {
    return team.PlayerCount() != 0;
}

bool hasGame(const TeamStore& team) {
    // An empty schedule has no game; one non-practice record among any number of practices is
    // enough.
    return std::any_of(team.ScheduleRecs.begin(), team.ScheduleRecs.end(),
                       [](const ScheduleRecord& r) { return r.EntryType != 1; });
}

std::optional<QString> managerRefusal(ManagerItem item, const TeamStore& team) {
    // Read once for all three items; only Lineup and Stats also need a player and a game, tested
    // in that order.
    const bool name = hasTeamName(team);
    switch (item) {
    case ManagerItem::Schedule:
        if (name)
            return std::nullopt;
        return QStringLiteral(
            "You must enter a team name before making a schedule...Select Team Manager from the main menu..");
    case ManagerItem::Lineup:
        if (name && hasPlayer(team) && hasGame(team))
            return std::nullopt;
        return QStringLiteral(
            "You must enter a team name, at least one player name in the Team Manager and at "
            "least one game in the Schedule Manager before making a lineup....");
    case ManagerItem::Stats:
        if (name && hasPlayer(team) && hasGame(team))
            return std::nullopt;
        return QStringLiteral(
            "You must enter a team name, at least one player name in the Team Manager and at "
            "least one game in the Schedule Manager before entering Stats...");
    }
    return std::nullopt;
}

} // namespace dv
