#pragma once

#include "core/base/Status.h"

#include <QString>

namespace dv {

inline const QString kTeamsIni = QStringLiteral("Teams.ini");

// Where the program keeps its files. The program folder holds the team
// folders and Teams.ini; a settings file named without a folder lives in the
// settings folder.
class AppPaths {
public:
    AppPaths(QString programFolder, QString settingsFolder);

    // $DUGVANE_HOME when set; else $XDG_DATA_HOME/dugvane and
    // $XDG_CONFIG_HOME/dugvane (with the usual defaults below $HOME).
    static AppPaths fromEnvironment();

    // Without a closing "/".
    const QString& programFolder() const { return m_programFolder; }
    const QString& settingsFolder() const { return m_settingsFolder; }

    // The program folder's Teams.ini.
    QString teamsIni() const;

    // Creates the program folder when it is missing; fails with
    // "Cannot use <folder>: <cause>".
    Status ensureProgramFolder() const;

private:
    QString m_programFolder;
    QString m_settingsFolder;
};

} // namespace dv
