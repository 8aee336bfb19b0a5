#pragma once

#include "core/store/TeamStore.h"

namespace dv {

// Moves a team kept in the older single-team layout (record files directly
// in `legacyFolder`) into a team folder of its own below `programFolder`.
// A file leaves the legacy folder only after its copy is verified; a target
// that already is a team, or a legacy team name that is no plain folder
// name, leaves everything where it is. Sets team.LegacyTeamName.
void MigrateLegacyData(TeamStore& team, const QString& programFolder, const QString& legacyFolder);

// The record files of a folder: names whose last three characters are "dax".
QStringList ListLegacyFiles(const QString& folder);

} // namespace dv
