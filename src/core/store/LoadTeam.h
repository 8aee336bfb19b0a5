#pragma once

#include "core/store/TeamStore.h"

#include <QDate>
#include <QString>

#include <optional>

namespace dv {

// Loads the team whose folder is team.TeamFolder into the store. Returns
// false, with NoTeam 1 and TeamFolder "", when the folder's schedule cannot
// be opened (above all: the folder is gone). Later failures are passed over.
// Missing record files are created empty.
bool LoadTeam(TeamStore& team, const QDateTime& now);

// Age in whole years on `today` from a birth date text ("June 10, 1990");
// nothing when the text does not read as a date. A birthday that falls today
// counts as completed.
std::optional<int> ComputeAge(const QString& birthDate, QDate today);

// The age as the roster's two-character text: left-aligned, cut after two.
QString ageText(int age);

// Reads a birth date in the calendar's form "mmmm dd, yyyy", and the other
// usual month-name and numeric forms, in English whatever the locale. A
// fixed reader: the load reads one per player.
QDate parseBirthDate(const QString& text);

} // namespace dv
