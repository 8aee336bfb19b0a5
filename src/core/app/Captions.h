#pragma once

#include <QString>

namespace dv {

// The main window's caption once a team is known; the last team follows it.
inline const QString kVersionCaption = QStringLiteral("Baseball Dugvane Version 6.531");
// The caption the main window is created with, kept until a team is chosen.
inline const QString kStartCaption = QStringLiteral("Baseball Dugvane Version 6.052");

// At start-up the stored setting ("\Hawks\") follows the version directly.
inline QString startupCaption(const QString& teamSetting) {
    return kVersionCaption + teamSetting;
}
// The Teams dialog puts one blank between the version and the team.
inline QString appliedCaption(const QString& teamSetting) {
    return kVersionCaption + QLatin1Char(' ') + teamSetting;
}
// After a team was deleted no team is shown.
inline QString deletedCaption() {
    return kVersionCaption + QLatin1Char(' ');
}

} // namespace dv
