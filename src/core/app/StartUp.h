#pragma once

#include "core/session/AppContext.h"

#include <QString>

#include <optional>

namespace dv {

inline const QString kScreenWarning =
    QStringLiteral("Dugvane requires a minimum screen area setting of 800 X 600 for proper operation.");

// The warning for a screen too narrow for the windows' layout, or nothing.
std::optional<QString> screenSizeWarning(int screenWidthPixels);

struct StartupTeam {
    bool loaded = false;
    // The main window's caption when a team was loaded.
    QString caption;
    // Why the last team did not load, for the user; empty when it loaded or
    // its folder is simply gone.
    QString problem;
};

// The start-up's work on the team: reads the last team of Teams.ini, moves a
// team kept in the older single-team layout into a folder of its own and
// loads the last team. A setting that names no usable folder, or a folder
// that is gone, leaves no team loaded (NoTeam 1, TeamFolder "") and says
// nothing; a team whose files are no record files says why it did not load.
StartupTeam loadLastTeam(AppContext& context);

} // namespace dv
