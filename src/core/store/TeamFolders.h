#pragma once

#include <QString>

#include <optional>

namespace dv {

// Record file names of a team folder.
inline const QString kAdminFile = QStringLiteral("admin.dax");
inline const QString kRosterFile = QStringLiteral("teammem.dax");
inline const QString kPlayerCounterFile = QStringLiteral("playercnt.dax");
inline const QString kScheduleFile = QStringLiteral("schedule.dax");
inline const QString kStatsFile = QStringLiteral("stats.dax");
inline const QString kFieldsFile = QStringLiteral("fields.dax");

// The files a deletion writes the remaining records to before it renames
// them over the originals.
inline const QString kRosterTempFile = QStringLiteral("teammem0.dax");
inline const QString kStatsRemovalFile = QStringLiteral("stats0.dax");
inline const QString kScheduleTempFile = QStringLiteral("schedule.dap");
inline const QString kStatsTempFile = QStringLiteral("statso.dap");

// True for a name the program's own saves leave behind only when they are
// cut off: one of the names above, or the atomic writer's temporary name of a
// record file.
bool isLeftoverTempFile(const QString& name);

// The lineup file of one game: a blank, the game number, ".dax".
QString GameLineupFile(qint16 gameNumber);
// The game whose lineup file the name is, as GameLineupFile names it;
// nothing for any other name.
std::optional<qint16> lineupFileGame(const QString& name);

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
