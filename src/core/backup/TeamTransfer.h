#pragma once

#include "core/base/Status.h"
#include "core/store/AtomicFile.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dv {

class AppContext;
class Asker;

// Texts of the backup and restore dialogs.
inline const QString kDiskFullTitle = QStringLiteral("Disk Full ");
inline const QString kDiskFullText =
    QStringLiteral("Disk Full - Please insert a blank formatted disk into Drive A: and try again..");
inline const QString kOperationFailed = QStringLiteral("Operation Failed");
inline const QString kNoDataFound = QStringLiteral("No Data Found..");
inline const QString kRestoreTitle = QStringLiteral("Dugvane Restore Utility");
inline const QString kRestoreQuestion = QStringLiteral("Are you sure you want to restore from ");

// The folders under `folder` that hold a team: each holds admin.dax (matched
// without regard to case, since a backup on another file system may hold
// ADMIN.DAX) and is not named "BACKUP" or "Long" (exact case). Names are
// trimmed of blanks; a name that would not be a plain folder name after
// trimming is left out. Sorted by name without regard to case.
QStringList listTeamFolders(const QString& folder);

// The folder a team's backup goes below when the user chose `chosen`: the
// chosen folder itself, or its parent when the chosen folder carries the name
// of a listed team (exact case), so that a backup aimed at a team's own
// backup folder lands beside it. A volume root has no parent.
QString backupBaseFolder(const QString& chosen, const QStringList& listedTeams);

// base + "/" + team + "/", with one "/" between when base is a root.
QString teamTargetFolder(const QString& base, const QString& team);

// The same folder on disk (symbolic links resolved); false when either is
// missing.
bool isSameFolder(const QString& a, const QString& b);

enum class TeamCopy { Copied, SameFolder, Failed };

// Every plain, visible file of the team folder `source` (no subfolders, no
// hidden files) into `target`, which is made when missing (one level only,
// as makeFolderLike makes it); files of the same name are replaced. The
// temporary files of an earlier backup into `target` that was cut off are
// removed first, and of them only the user's own plain files, as the team
// load removes a save's. Stops at the first failure, whose cause goes to
// `why` when given.
TeamCopy backupTeamFolder(const QString& source, const QString& target, QString* why = nullptr);

// Every file of `source` whose name ends in ".dax", in any case, into
// `target` under its name in lower case, the name the program opens; when
// the source holds a name in both cases, the lower-case file wins. `target`
// is made when missing, as makeFolderLike makes it, but never for a source
// that is not there. Files only the target holds are kept. Stops at the
// first failure, whose cause goes to `why` when given.
TeamCopy restoreTeamFolder(const QString& source, const QString& target, QString* why = nullptr);

// What a running transfer tells its window.
class TransferProgress {
public:
    virtual ~TransferProgress() = default;
    // Item `item` of `count` is reached, selected or not: the bar grows.
    virtual void advance(int item, int count) = 0;
    // The item becomes the current item of the list.
    virtual void current(int item) = 0;
    virtual void status(const QString& text) = 0;
};

struct TransferRequest {
    QString folder;             // backup: the destination chosen; restore: the source
    QStringList items;          // the list's texts, in order
    std::vector<bool> selected; // one per item
};

// Backs up the selected teams of the program folder. Sets the session's
// LastBackupFolder for each team it copies. A team whose target is its own
// folder is skipped with a message; a failed copy ends the run with the
// Disk Full box naming the team and the cause (false). Files copied before
// stay whole.
bool runBackup(AppContext& context, const Asker& asker, const TransferRequest& request,
               TransferProgress& progress);

// Restores the selected teams into the program folder; every failed team
// shows "Operation Failed", with the cause below it, and the run goes on. An
// empty list gives "No Data Found..". No team counts as loaded afterwards,
// and when a team's files went into the folder of the loaded team, that team
// is forgotten (TeamStore::unload) so that no manager can write the old
// tables back over the restored files.
void runRestore(AppContext& context, const Asker& asker, const TransferRequest& request,
                TransferProgress& progress);

// The folder both dialogs open on next (LASE of Teams.ini); empty when not
// set.
QString readLastTransferFolder(const AppContext& context);
void writeLastTransferFolder(const AppContext& context, const QString& folder);

// Where a dialog opens: the remembered folder when it still exists, else
// the fallback.
QString openingFolder(const AppContext& context, const QString& fallback);

} // namespace dv
