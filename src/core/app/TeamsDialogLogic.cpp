/*
 * Carries out the Teams dialog's actions on disk and in the settings: listing team folders, making
 * one for a typed name, loading one as the current team and deleting one. A team is a folder
 * directly below the program folder that holds the admin record file. applyTeam writes the teams
 * setting only after LoadTeam succeeded, while deleteTeam always clears it and leaves no team
 * loaded.
 */
#include "core/app/TeamsDialogLogic.h"

#include "core/store/AtomicFile.h"
#include "core/store/FixedText.h"
#include "core/store/LoadTeam.h"
#include "core/store/RegularFile.h"
#include "core/store/TeamFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dv {

QStringList listTeams(const QString& programFolder) {
    QStringList teams;
    const QDir program(programFolder);
    // Sorted by name ignoring case; only folders holding the admin file count, so an empty or
    // unrelated folder is never offered.
    const auto folders = program.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : folders) {
        if (QFileInfo(program.filePath(name) + QLatin1Char('/') + kAdminFile).isFile())
            teams << name;
    }
    return teams;
}

QString teamPathOf(const QString& programFolder, const QString& name) {
    // No trimming or checks here: addTeamFolder passes the trimmed name, deleteTeam the name as
    // listed.
    return QDir(programFolder).filePath(name);
}

Status addTeamFolder(const QString& programFolder, const QString& typedName) {
    const QString name = trimBlanks(typedName);
    // Tested after trimming, so "  Hawks " becomes the folder Hawks.
    if (!isPlainFolderName(name))
        return Status::failure(
            QStringLiteral("\"%1\" cannot be a team name: a team name becomes a folder, so it "
                           "may not be \".\" or \"..\" and may not hold \"/\", \"\\\" or "
                           "control characters.")
                .arg(name));
    const QString folder = teamPathOf(programFolder, name);
    // An existing folder is reused, so adding a team whose folder already stands only makes sure
    // its admin file exists.
    if (!QFileInfo(folder).isDir() && !QDir(programFolder).mkdir(name))
        return Status::failure(
            QStringLiteral(
                "The folder of the team \"%1\" could not be made. The name may be too long or hold "
                "characters the disk does not accept.")
                .arg(name));
    // Without the admin file the folder would never be listed as a team, so it is taken away
    // again.
    if (!createIfMissing(folder + QLatin1Char('/') + kAdminFile)) {
        QDir(programFolder).rmdir(name); // only when it is still empty
        return Status::failure(QStringLiteral("The files of the team \"%1\" could not be made.").arg(name));
    }
    return Status::success();
}

Status applyTeam(AppContext& context, const QString& name) {
    TeamStore& team = context.team;
    const QString trimmed = trimBlanks(name);
    team.TeamFolder =
        isPlainFolderName(trimmed) ? teamFolderPath(context.paths.programFolder(), trimmed) : QString();
    // On failure the setting and NoTeam stay as they were.
    if (Status loaded = LoadTeam(team, context.clock().now()); !loaded)
        return Status::failure(couldNotOpen(trimmed, loaded.error()));
    context.settings.WriteIni(kTeamsSection, kTeamNameKey, teamSettingValue(trimmed),
                              context.paths.teamsIni());
    team.NoTeam = 0;
    return Status::success();
}

void deleteTeam(AppContext& context, const QString& name) {
    // The folder as listed, blanks and all: trimmed, " Hawks" would name the
    // folder of another team, Hawks, and delete its files.
    if (isPlainFolderName(name)) {
        const QString folder = teamPathOf(context.paths.programFolder(), name);
        // Only the folder's own files; a link named like a record file is
        // removed as a link, never followed.
        const QDir dir(folder);
        // Files only, hidden and system ones included; subfolders are never entered.
        const auto files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString& file : files) {
            // Only .dax files, in any letter case, are removed; any other file keeps the folder
            // non-empty, so the rmdir below leaves it standing.
            if (file.endsWith(QLatin1String(".dax"), Qt::CaseInsensitive))
                QFile::remove(dir.filePath(file));
        }
        QDir(context.paths.programFolder()).rmdir(name);
    }
    // Cleared even when the name was refused, so the dialog always ends with no team chosen.
    context.settings.WriteIni(kTeamsSection, kTeamNameKey, QString(), context.paths.teamsIni());
    context.team.NoTeam = 1;
    context.team.TeamFolder.clear();
}

} // namespace dv
