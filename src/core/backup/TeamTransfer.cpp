/*
 * Copies team folders between the program folder and a backup location in either direction, and
 * remembers the folder that was last used. runBackup and runRestore walk the selected items of a
 * dialog, report each step through TransferProgress, and hand each team to backupTeamFolder or
 * restoreTeamFolder. Those two check the source, make the target, refuse a copy of a folder onto
 * itself, and then copy one file at a time with copyFileAtomically. The last folder is kept as one
 * key of Teams.ini, read and written through the context's settings object.
 */
#include "core/backup/TeamTransfer.h"

#include "core/backup/FolderBrowsing.h"
#include "core/session/AppContext.h"
#include "core/store/AtomicFile.h"
#include "core/store/FixedText.h"
#include "core/store/TeamFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <optional>

namespace dv {

namespace {

// The section and key under which the last transfer folder is kept in Teams.ini.
const QString kTransferSection = QStringLiteral("LOCO");
const QString kTransferKey = QStringLiteral("LASE");
const QString kDaxSuffix = QStringLiteral(".dax");

bool hasAdminFile(const QString& folder) {
    // Hidden and system files are listed too, so an admin file with those attributes still marks
    // the folder as a team.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& f : files) {
        if (f.compare(kAdminFile, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Returns Failed so a caller can end with a single return; when why is null, the reason is
// dropped.
TeamCopy failedCopy(QString* why, const QString& reason) {
    if (why)
        *why = reason;
    return TeamCopy::Failed;
}

// The writer's temporary file of a file a backup copies (every visible file
// of the team folder): what a backup cut off by a pulled stick or a power
// cut leaves in the backup's team folder, where no load ever sweeps.
bool isBackupLeftover(const QString& name) {
    const std::optional<QString> target = temporaryTargetName(name);
    return target && !target->startsWith(QLatin1Char('.'));
}

} // namespace

QStringList listTeamFolders(const QString& folder) {
    QStringList out;
    for (const QString& sub : listSubfolders(folder)) {
        // The trimmed name is the one that is listed and checked, but the admin file is looked for
        // under the untrimmed name, which is the one on disk.
        const QString name = trimBlanks(sub);
        if (name == QLatin1String("BACKUP") || name == QLatin1String("Long") || !isPlainFolderName(name))
            continue;
        if (hasAdminFile(joinPath(folder, sub)))
            out << name;
    }
    return out;
}

QString backupBaseFolder(const QString& chosen, const QStringList& listedTeams) {
    const QFileInfo info(QDir::cleanPath(chosen));
    const QString path = info.filePath();
    // A root is returned as it is. For any other folder, "/media/stick/TeamA" gives "/media/stick"
    // when TeamA is listed, and otherwise the chosen path itself.
    if (QDir(path).isRoot())
        return path;
    if (listedTeams.contains(info.fileName(), Qt::CaseSensitive))
        return info.path();
    return path;
}

QString teamTargetFolder(const QString& base, const QString& team) {
    return joinPath(base, team) + QLatin1Char('/');
}

bool isSameFolder(const QString& a, const QString& b) {
    // canonicalFilePath is empty for a path that does not exist, so two missing folders never
    // count as the same.
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

TeamCopy backupTeamFolder(const QString& source, const QString& target, QString* why) {
    const QDir from(source);
    if (!from.exists())
        return failedCopy(why, QStringLiteral("The folder %1 is not there.").arg(source));
    (void)makeFolderLike(target, source); // a missing destination shows as the first copy failing
    // This is checked after the target is made, because canonical paths need both folders to
    // exist; a backup into the team's own folder copies nothing.
    if (isSameFolder(source, target))
        return TeamCopy::SameFolder;
    // Temporary files left by an earlier, cut-off backup are cleared before new files are written.
    removeLeftoversIn(target, isBackupLeftover);
    // Files are copied in case-insensitive name order. The first failure ends the copy, and the
    // files copied before it stay in place.
    for (const QString& name : from.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (Status s = copyFileAtomically(from.filePath(name), joinPath(target, name)); !s)
            return failedCopy(why, s.error());
    }
    return TeamCopy::Copied;
}

TeamCopy restoreTeamFolder(const QString& source, const QString& target, QString* why) {
    // The source first: a folder made for it takes its bits, and none is
    // made for a source that is gone.
    const QDir from(source);
    if (!from.exists())
        return failedCopy(why, QStringLiteral("The folder %1 is not there.").arg(source));
    // Unlike a backup, a restore fails at once when its target folder cannot be made.
    if (!makeFolderLike(target, source))
        return failedCopy(why, QStringLiteral("The folder %1 could not be made.").arg(target));
    if (isSameFolder(source, target))
        return TeamCopy::SameFolder;
    // Keyed by the lower-case name. The first spelling met is kept, unless a later one is already
    // all lower case, so with ADMIN.DAX and admin.dax both present, admin.dax is the one copied to
    // admin.dax.
    std::map<QString, QString> byTargetName; // target name -> source name
    for (const QString& name : from.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (!name.endsWith(kDaxSuffix, Qt::CaseInsensitive))
            continue;
        const QString lower = name.toLower();
        auto it = byTargetName.find(lower);
        if (it == byTargetName.end())
            byTargetName.emplace(lower, name);
        else if (name == lower)
            it->second = name;
    }
    // The map runs in target-name order; a failed file ends the restore of this team.
    for (const auto& [targetName, sourceName] : byTargetName) {
        if (Status s = copyFileAtomically(from.filePath(sourceName), joinPath(target, targetName)); !s)
            return failedCopy(why, s.error());
    }
    return TeamCopy::Copied;
}

bool runBackup(AppContext& context, const Asker& asker, const TransferRequest& request,
               TransferProgress& progress) {
    const int count = int(request.items.size());
    for (int i = 0; i < count; ++i) {
        // The bar moves on for every item, selected or not, so it reaches its end whatever was
        // chosen.
        progress.advance(i, count);
        // An item that has no selected flag counts as not selected.
        if (i >= int(request.selected.size()) || !request.selected[size_t(i)])
            continue;
        progress.current(i);
        const QString& item = request.items[i];
        // A folder named BACKUP is never itself backed up.
        if (trimBlanks(item) == QLatin1String("BACKUP"))
            continue;
        progress.status(QStringLiteral("  Copying  ") + item);
        // The base depends only on the request, so every team of the run lands beside the others,
        // even when the chosen folder is a listed team's folder.
        const QString base = backupBaseFolder(request.folder, request.items);
        // The folder is recorded before the copy is tried, so it is set even when this team's copy
        // fails.
        context.session.LastBackupFolder = base;
        const QString source = teamFolderPath(context.paths.programFolder(), item);
        QString why;
        // A SameFolder result only informs the user and the run goes on. A Failed result beeps,
        // shows the Disk Full box with the team and its cause, and returns false, so no later team
        // is tried.
        switch (backupTeamFolder(source, teamTargetFolder(base, item), &why)) {
        case TeamCopy::Copied:
            break;
        case TeamCopy::SameFolder:
            context.prompts().tell(
                asker, Prompts::Icon::Information, QString(),
                QStringLiteral("%1 was not backed up: the destination is the team's own folder.").arg(item));
            break;
        case TeamCopy::Failed:
            context.prompts().beep();
            context.prompts().tell(
                asker, Prompts::Icon::Question, kDiskFullTitle,
                kDiskFullText + QStringLiteral("\n\nThe backup stopped at the team %1.\n%2").arg(item, why));
            return false;
        }
    }
    return true;
}

namespace {

bool isLoadedTeamFolder(const TeamStore& team, const QString& folder) {
    if (team.TeamFolder.isEmpty())
        return false;
    // Cleaned paths are compared first, then the folders on disk, so a link or another spelling of
    // the loaded team's folder still matches. An empty TeamFolder means no team is loaded.
    return QDir::cleanPath(folder) == QDir::cleanPath(team.TeamFolder) ||
           isSameFolder(folder, team.TeamFolder);
}

} // namespace

void runRestore(AppContext& context, const Asker& asker, const TransferRequest& request,
                TransferProgress& progress) {
    const int count = int(request.items.size());
    // The warning for an empty list does not return early, so NoTeam is still set below, as after
    // any restore.
    if (count == 0) {
        context.prompts().beep();
        context.prompts().tell(asker, Prompts::Icon::Question, QString(), kNoDataFound);
    }
    for (int i = 0; i < count; ++i) {
        progress.advance(i, count);
        // Unlike a backup, the current item also moves onto items that are not selected.
        progress.current(i);
        if (i >= int(request.selected.size()) || !request.selected[size_t(i)])
            continue;
        const QString& item = request.items[i];
        const QString team = trimBlanks(item);
        if (team == QLatin1String("BACKUP"))
            continue;
        progress.status(QStringLiteral("  Copying from ") + request.folder + QLatin1Char(' ') + item);
        TeamCopy result = TeamCopy::Failed;
        QString why;
        // A name that is not a plain folder name is never copied: result stays Failed and the box
        // shows no cause.
        if (isPlainFolderName(team)) {
            const QString target = teamFolderPath(context.paths.programFolder(), team);
            // The check is made before the copy and again after it, because the target may only
            // exist, and so only match on disk, once restoreTeamFolder has made it.
            const bool intoLoadedTeam = isLoadedTeamFolder(context.team, target);
            result = restoreTeamFolder(joinPath(request.folder, team), target, &why);
            // Even a failed copy may have replaced some of the files.
            if (result != TeamCopy::SameFolder &&
                (intoLoadedTeam || isLoadedTeamFolder(context.team, target)))
                context.team.unload();
        }
        if (result == TeamCopy::Failed)
            context.prompts().tell(asker, Prompts::Icon::None, QString(),
                                   why.isEmpty() ? kOperationFailed
                                                 : kOperationFailed + QStringLiteral("\n\n") + why);
        else if (result == TeamCopy::SameFolder)
            context.prompts().tell(
                asker, Prompts::Icon::Information, QString(),
                QStringLiteral("%1 was not restored: its source is the team's own folder.").arg(team));
    }
    // This is set whatever the outcome, so no team counts as loaded after a restore run.
    context.team.NoTeam = 1;
}

QString readLastTransferFolder(const AppContext& context) {
    const QString v = context.settings.ReadIni(context.paths.teamsIni(), kTransferSection, kTransferKey);
    // The kNotSet marker reads as no folder.
    return v == kNotSet ? QString() : v;
}

void writeLastTransferFolder(const AppContext& context, const QString& folder) {
    context.settings.WriteIni(kTransferSection, kTransferKey, folder, context.paths.teamsIni());
}

QString openingFolder(const AppContext& context, const QString& fallback) {
    const QString folder = readLastTransferFolder(context);
    // A remembered folder that is gone or unreadable gives the fallback; a folder that is kept is
    // returned in cleaned form.
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && QFileInfo(folder).isReadable())
        return QDir::cleanPath(folder);
    return fallback;
}

} // namespace dv
