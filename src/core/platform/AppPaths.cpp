/*
 * Finds the program and settings folders from the environment and creates the program folder with
 * POSIX calls, so a failure carries the system's own cause through errno. Both folders are cleaned
 * on construction, so teamsIni joins names to them with one "/".
 */
#include "core/platform/AppPaths.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace dv {

namespace {

// A set, non-empty variable wins; with XDG_CONFIG_HOME unset this gives $HOME/.config.
QString envFolder(const char* name, const QString& fallbackBelowHome) {
    const QString v = qEnvironmentVariable(name);
    if (!v.isEmpty())
        return v;
    return QDir::homePath() + QLatin1Char('/') + fallbackBelowHome;
}

QString withoutClosingSlash(QString path) {
    // cleanPath drops a closing slash and doubled separators, so "/a//b/" becomes "/a/b".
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

Status AppPaths::ensureProgramFolder() const {
    const auto failed = [this](int error) {
        return Status::failure(
            QStringLiteral("Cannot use %1: %2")
                .arg(m_programFolder, QString::fromStdString(std::generic_category().message(error))));
    };
    // Each folder on the way is made in turn, so that the one the system
    // refuses gives its own cause (a read-only parent, a file in the way).
    const QByteArray path = QFile::encodeName(m_programFolder);
    // Each "/" and the path's end mark a level, so "/a/b" tries "/", "/a", then "/a/b"; a level
    // that already exists fails only with EEXIST.
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/')
            continue;
        if (::mkdir(path.left(end).constData(), 0777) != 0 && errno != EEXIST)
            return failed(errno);
    }
    struct stat info {};
    // A file in place of the last folder also fails mkdir with EEXIST, so stat checks that the
    // result is a directory.
    if (::stat(path.constData(), &info) != 0)
        return failed(errno);
    if (!S_ISDIR(info.st_mode))
        return failed(ENOTDIR);
    return Status::success();
}

} // namespace dv
