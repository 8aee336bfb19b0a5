#pragma once

#include "core/base/Status.h"
#include "core/session/AppContext.h"

#include <QString>
#include <QStringList>

namespace dv {

// The last-team setting of Teams.ini.
inline const QString kTeamsSection = QStringLiteral("TEAMS");
inline const QString kTeamNameKey = QStringLiteral("TEAMNAME");

inline const QString kTeamsDialogTitle = QStringLiteral("Teams");

// The teams below the program folder: each subfolder that holds an
// admin.dax, by name, in alphabetical order.
QStringList listTeams(const QString& programFolder);

// The path of a listed team's folder, without a closing "/".
QString teamPathOf(const QString& programFolder, const QString& name);

// Makes the folder of a new team with an empty admin.dax; a folder or an
// admin.dax that exists already is used as it is. Fails, with a text for the
// user and nothing made, when the name is no plain folder name or the file
// system refuses it. The name must not be empty after trimming.
Status addTeamFolder(const QString& programFolder, const QString& typedName);

// Loads the named team as the current one and remembers it as the last team.
// A folder that vanished since the list was built loads nothing: the failure
// says so, no team is loaded and the setting is left as it was.
Status applyTeam(AppContext& context, const QString& name);

// Removes a team, named as the list shows it (untrimmed): the ".dax" files
// directly in its folder, then the folder
// when nothing else is left in it. Never recursive, never outside the folder.
// Afterwards no team is loaded and the last-team setting is empty, whichever
// team was deleted.
void deleteTeam(AppContext& context, const QString& name);

} // namespace dv
