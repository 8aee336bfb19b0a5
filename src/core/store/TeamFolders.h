#pragma once

#include <QString>

namespace dv {

// Record file names of a team folder.
inline const QString kAdminFile = QStringLiteral("admin.dax");
inline const QString kRosterFile = QStringLiteral("teammem.dax");
inline const QString kPlayerCounterFile = QStringLiteral("playercnt.dax");
inline const QString kScheduleFile = QStringLiteral("schedule.dax");
inline const QString kStatsFile = QStringLiteral("stats.dax");
inline const QString kFieldsFile = QStringLiteral("fields.dax");

// The lineup file of one game: a blank, the game number, ".dax".
QString GameLineupFile(qint16 gameNumber);

// A name that may become a team folder: one plain folder name, not empty
// after trimming blanks, not "." or "..", without "/", "\", NUL or any
// control character. Anything else could leave the program folder or name
// no folder at all.
bool isPlainFolderName(const QString& name);

// The folder of a team below the program folder, ending in "/".
QString teamFolderPath(const QString& programFolder, const QString& teamName);

// The last-team setting holds the name between backslashes ("\Hawks\").
QString teamSettingValue(const QString& teamName);
// The team name of such a setting, trimmed; empty when it is no usable name.
QString teamNameFromSetting(const QString& value);

} // namespace dv
