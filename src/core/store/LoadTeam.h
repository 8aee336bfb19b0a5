#pragma once

#include "core/base/Status.h"
#include "core/store/TeamStore.h"

#include <QDate>
#include <QString>

#include <optional>

namespace dv {

// Why a team did not load when its folder is gone.
inline const QString kTeamFolderGone = QStringLiteral("its folder is no longer there.");

// Loads the team whose folder is team.TeamFolder into the store, after
// removing the temporary files of interrupted saves. Fails, with NoTeam 1,
// TeamFolder "" and every table empty, when the folder is gone, its schedule
// cannot be read, or a record file is no record file (a folder, pipe or
// device in its place, a link out of the team folder, more bytes than its
// table can hold); the failure says why, naming the file. A record file
// other than the schedule that cannot be opened is passed over. Missing
// record files are created empty, never through a link. LastGameId is the
// largest game number of the schedule, of the statistics and of the lineup
// files.
Status LoadTeam(TeamStore& team, const QDateTime& now);

// What the user is told when a team did not load.
QString couldNotOpen(const QString& teamName, const QString& reason);

// Age in whole years on `today` from a birth date text ("June 10, 1990");
// nothing when the text does not read as a date. A birthday that falls today
// counts as completed.
std::optional<int> ComputeAge(QStringView birthDate, QDate today);

// The age as the roster's two-character text: left-aligned, cut after two.
QString ageText(int age);

// Reads a birth date in the calendar's form "mmmm dd, yyyy", and the other
// usual month-name and numeric forms, in English whatever the locale. A
// fixed reader: the load reads one per player.
QDate parseBirthDate(QStringView text);

} // namespace dv
