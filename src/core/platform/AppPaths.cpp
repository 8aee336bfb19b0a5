#include "core/platform/AppPaths.h"

#include <QDir>

namespace dv {

namespace {

QString envFolder(const char* name, const QString& fallbackBelowHome) {
    const QString v = qEnvironmentVariable(name);
    if (!v.isEmpty())
        return v;
    return QDir::homePath() + QLatin1Char('/') + fallbackBelowHome;
}

QString withoutClosingSlash(QString path) {
    path = QDir::cleanPath(path);
    return path;
}

} // namespace

AppPaths::AppPaths(QString programFolder, QString settingsFolder)
    : m_programFolder(withoutClosingSlash(std::move(programFolder))),
      m_settingsFolder(withoutClosingSlash(std::move(settingsFolder))) {}

AppPaths AppPaths::fromEnvironment() {
    const QString home = qEnvironmentVariable("DUGVANE_HOME");
    if (!home.isEmpty())
        return AppPaths(QDir(home).absolutePath(), QDir(home).absolutePath());
    return AppPaths(envFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/dugvane"),
                    envFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/dugvane"));
}

QString AppPaths::teamsIni() const {
    return m_programFolder + QLatin1Char('/') + kTeamsIni;
}

bool AppPaths::ensureProgramFolder() const { return QDir().mkpath(m_programFolder); }

} // namespace dv
