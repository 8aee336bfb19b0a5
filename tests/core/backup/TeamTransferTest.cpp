/*
 * Tests team backup and restore. runBackup copies each selected team's visible files from the
 * program folder into a chosen destination; runRestore copies only record files back and then
 * leaves no team loaded. The Transfer fixture keeps a program folder and a destination side by
 * side in one temporary root. The fake platform's prompts must each be expected in advance with
 * their icon, title and text, and beeps are counted. RecordedProgress keeps every advance, current
 * and status call, so tests can check their counts and order. Listing, destination rules, atomic
 * copy, folder browsing, and the permission bits of made files and folders under various umasks
 * are checked as well.
 */
#include "core/backup/FolderBrowsing.h"
#include "core/backup/TeamTransfer.h"
#include "core/session/AppContext.h"
#include "core/store/TeamFolders.h"
#include "support/FailingFileCall.h"
#include "support/FakePlatform.h"
#include "support/FolderEntries.h"
#include "support/TempTeam.h"
#include "support/Umask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace dv;
using dv::test::FakePlatform;

namespace {

// Truncate makes a second put replace a file rather than overwrite only its start. The ASSERT ends
// only this helper when the open fails.
void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    // A missing file reads as <missing>, so a failed comparison shows that rather than an empty
    // array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The permission bits of a file, in octal.
QString modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    // Masking with 07777 keeps the setuid, setgid and sticky bits along with the permissions, so a
    // sticky copy would show. The result has no leading zero: 0644 prints as 644.
    return QString::number(info.st_mode & 07777, 8);
}

void chmodTo(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

QStringList filesIn(const QString& folder) {
    // Hidden entries and folders are included, so a test sees anything a run leaves behind, sorted
    // by name.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Records the window side of a run.
class RecordedProgress : public TransferProgress {
public:
    void advance(int item, int count) override { advanced.push_back({item, count}); }
    void current(int item) override { currents.push_back(item); }
    void status(const QString& text) override { statuses << text; }
    std::vector<std::pair<int, int>> advanced;
    std::vector<int> currents;
    QStringList statuses;
};

// A program folder with teams in it and a destination beside it.
class Transfer : public ::testing::Test {
protected:
    // The program folder is given as both AppPaths folders. Both folders are made up front, so
    // each test starts with an empty destination.
    Transfer() : context(AppPaths(root.path() + "/prog", root.path() + "/prog"), fakes.platform()) {
        QDir().mkpath(program());
        QDir().mkpath(dest());
    }
    QString program() const { return root.path() + "/prog"; }
    QString dest() const { return root.path() + "/dest"; }
    void team(const QString& name, const QByteArray& admin = "admin") {
        put(program() + "/" + name + "/admin.dax", admin);
        put(program() + "/" + name + "/schedule.dax", "sched-" + name.toUtf8());
    }
    TransferRequest request(const QString& folder, const QStringList& items, std::vector<bool> selected) {
        return TransferRequest{folder, items, std::move(selected)};
    }
    // One team backed up into dest(), or restored from there.
    bool backUp(const QString& name) {
        // An empty Asker and one selected item: the team is read from and copied into dest(), in
        // the direction of the call.
        return runBackup(context, Asker{}, request(dest(), {name}, {true}), progress);
    }
    void restore(const QString& name) {
        runRestore(context, Asker{}, request(dest(), {name}, {true}), progress);
    }

    QTemporaryDir root;
    FakePlatform fakes;
    AppContext context;
    RecordedProgress progress;
};

} // namespace

TEST(TeamListing, LeavesOutBackupLongAndFoldersWithoutAdminFile) {
    QTemporaryDir dir;
    for (const char* name : {"Eagles", "BACKUP", "Long", "backup", ".hidden"})
        put(dir.path() + "/" + name + "/admin.dax", "a");
    put(dir.path() + "/Hawks/ADMIN.DAX", "a"); // from a disk of another file system
    put(dir.path() + "/NoAdmin/schedule.dax", "s");
    QDir().mkpath(dir.path() + "/Empty");
    put(dir.path() + "/Owls/admin.dax/x", "a"); // a folder named like the file does not count

    // BACKUP and Long are left out by exact name, while lower-case backup stays. Upper-case
    // ADMIN.DAX counts, a folder named admin.dax does not, and hidden folders are skipped. backup
    // sorting before Eagles shows that the order ignores case.
    EXPECT_EQ(listTeamFolders(dir.path()), (QStringList{"backup", "Eagles", "Hawks"}));
}

TEST(DestinationRule, ChosenFolderOrItsParentWhenNamedLikeAListedTeam) {
    const QStringList listed{"Eagles", "Hawks"};
    struct Case {
        const char* chosen;
        const char* base;
        const char* target;
    };
    const Case cases[] = {
        {"/", "/", "/Eagles/"},                                        // a root has no parent
        {"/media/usb", "/media/usb", "/media/usb/Eagles/"},           // a plain folder
        {"/home/c/Backups", "/home/c/Backups", "/home/c/Backups/Eagles/"},
        {"/home/c/Backups/Hawks", "/home/c/Backups", "/home/c/Backups/Eagles/"}, // lands beside it
        {"/home/c/Backups/Hawks/", "/home/c/Backups", "/home/c/Backups/Eagles/"},
        {"/home/c/Backups/eagles", "/home/c/Backups/eagles", "/home/c/Backups/eagles/Eagles/"}, // case counts
        {"/Eagles", "/", "/Eagles/"},
    };
    // backupBaseFolder steps up to the parent only when the chosen folder's last name matches a
    // listed team exactly and a parent exists; teamTargetFolder then appends the team and a slash.
    // For example, /home/c/Backups/Hawks gives /home/c/Backups, then /home/c/Backups/Eagles/.
    // eagles matches nothing, so it stays.
    for (const Case& c : cases) {
        const QString base = backupBaseFolder(c.chosen, listed);
        EXPECT_EQ(base, QString(c.base)) << c.chosen;
        EXPECT_EQ(teamTargetFolder(base, "Eagles"), QString(c.target)) << c.chosen;
    }
}

// Only visible plain files at the top level are copied: .hidden and the sub folder stay behind.
// The old schedule is replaced, extra.dax in the destination is kept, a single status line with
// two leading spaces is shown, and the destination is remembered as LastBackupFolder.
TEST_F(Transfer, BackupCopiesVisibleFilesOnlyAndReplacesExistingOnes) {
    team("Eagles");
    put(program() + "/Eagles/ 3.dax", "lineup");
    put(program() + "/Eagles/notes.txt", "notes");
    put(program() + "/Eagles/.hidden", "secret");
    put(program() + "/Eagles/sub/inner.dax", "inner");
    put(dest() + "/Eagles/schedule.dax", "old schedule");
    put(dest() + "/Eagles/extra.dax", "kept");

    EXPECT_TRUE(backUp("Eagles"));

    EXPECT_EQ(filesIn(dest() + "/Eagles"),
              (QStringList{" 3.dax", "admin.dax", "extra.dax", "notes.txt", "schedule.dax"}));
    EXPECT_EQ(bytesOf(dest() + "/Eagles/schedule.dax"), "sched-Eagles");
    EXPECT_EQ(progress.statuses, QStringList{"  Copying  Eagles"});
    EXPECT_EQ(context.session.LastBackupFolder, dest());
}

TEST_F(Transfer, BackupSkipsUnselectedTeamsAndBackupFolderButAdvancesForEveryItem) {
    team("Bears");
    team("Owls");
    // Bears is unselected and BACKUP is never copied even though selected, yet advance fires for
    // all three items. current gets the indexes of the selected items, 1 and 2, BACKUP included.
    EXPECT_TRUE(runBackup(context, Asker{}, request(dest(), {"Bears", "BACKUP", "Owls"}, {false, true, true}),
                          progress));

    EXPECT_FALSE(QFileInfo::exists(dest() + "/Bears"));
    EXPECT_FALSE(QFileInfo::exists(dest() + "/BACKUP"));
    EXPECT_TRUE(QFileInfo::exists(dest() + "/Owls/admin.dax"));
    EXPECT_EQ(progress.advanced.size(), 3u);
    EXPECT_EQ(progress.currents, (std::vector<int>{1, 2}));
}

// With nothing selected, no folder is made, no prompt is shown and LastBackupFolder stays empty.
TEST_F(Transfer, BackupWithNothingSelectedCopiesNothingAndSaysNothing) {
    team("Bears");
    EXPECT_TRUE(runBackup(context, Asker{}, request(dest(), {"Bears"}, {false}), progress));
    EXPECT_TRUE(filesIn(dest()).isEmpty());
    EXPECT_TRUE(context.session.LastBackupFolder.isEmpty());
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(Transfer, BackupIntoTheProgramFolderIsRefusedPerTeam) {
    team("Eagles");
    team("Hawks");
    // The program folder through a link still is the program folder.
    ASSERT_TRUE(QFile::link(program(), root.path() + "/link"));
    fakes.prompts->expect(Prompts::Icon::Information, "",
                          "Eagles was not backed up: the destination is the team's own folder.");
    fakes.prompts->expect(Prompts::Icon::Information, "",
                          "Hawks was not backed up: the destination is the team's own folder.");

    // The destination is given through the link. Each team gets its own information prompt, the
    // run still returns true, and the team's files are left unchanged.
    EXPECT_TRUE(runBackup(context, Asker{}, request(root.path() + "/link", {"Eagles", "Hawks"}, {true, true}),
                          progress));
    EXPECT_EQ(bytesOf(program() + "/Eagles/schedule.dax"), "sched-Eagles");
    EXPECT_EQ(filesIn(program() + "/Eagles"), (QStringList{"admin.dax", "schedule.dax"}));
}

TEST_F(Transfer, BackupFailureStopsWithDiskFullNamingTheTeamAndKeepsEarlierTeams) {
    team("Bears");
    team("Hawks");
    team("Owls");
    // A file named Hawks blocks that team's folder. The Question prompt joins the fixed disk-full
    // text, the team it stopped at and the write error.
    put(dest() + "/Hawks", "a file where the team folder should go");
    fakes.prompts->expect(Prompts::Icon::Question, "Disk Full ",
                          "Disk Full - Please insert a blank formatted disk into Drive A: and try again.."
                          "\n\nThe backup stopped at the team Hawks.\nCannot write " +
                              dest() + "/Hawks/admin.dax: Not a directory");

    // The run returns false after one beep. Bears, copied before, stays, and Owls is never
    // started.
    EXPECT_FALSE(runBackup(context, Asker{}, request(dest(), {"Bears", "Hawks", "Owls"}, {true, true, true}),
                           progress));
    EXPECT_EQ(bytesOf(dest() + "/Bears/schedule.dax"), "sched-Bears");
    EXPECT_FALSE(QFileInfo::exists(dest() + "/Owls"));
    EXPECT_EQ(fakes.prompts->beeps, 1);
}

// A backup cut off by a pulled stick or a power cut leaves the writer's
// temporary files, whole or partial copies of the roster, in the backup's
// team folder; the next backup of the team removes them there. Nothing else
// goes: not a look-alike, not a file the backup never writes (a hidden one,
// a deletion's file of its own name), not a leftover beside the team's
// folder or in another team's, and no link, folder, pipe or second name of
// the writer's shape, none of which is followed.
TEST_F(Transfer, BackupRemovesWhatACutOffBackupLeftAndNothingElse) {
    using dv::test::EntryKind;
    team("Eagles");
    put(program() + "/Eagles/teammem.dax", "phones");
    put(program() + "/Eagles/notes.txt", "notes");
    const QString backup = dest() + "/Eagles/";
    QTemporaryDir elsewhere;
    const QString outsideFile = elsewhere.filePath("teammem.dax");
    const QString outsideFolder = elsewhere.filePath("Eagles");
    ASSERT_TRUE(dv::test::makeEntry(outsideFile, EntryKind::File, {}));
    ASSERT_TRUE(QDir().mkdir(outsideFolder));
    ASSERT_TRUE(QDir().mkpath(backup) && QDir().mkpath(dest() + "/Hawks"));

    // leaveCutOffWrite leaves a writer's temporary beside each named file and returns its path.
    // These are the files the backup must remove, whether they stand for a record file or for
    // notes.txt.
    QStringList gone;
    for (const QString& name : {kRosterFile, kStatsFile, GameLineupFile(3), QStringLiteral("notes.txt")}) {
        gone << dv::test::leaveCutOffWrite(backup + name, "cut off");
        ASSERT_TRUE(QFileInfo(gone.back()).isFile()) << name.toStdString();
    }
    struct Kept {
        QString path;
        EntryKind kind;
        QString outside = {};
    };
    // Each kept entry differs from a removable temporary in one way: it lacks the dot, its tail is
    // short or extended, it is hidden by name, it is the roster's own temporary name, it is a
    // link, folder, pipe or second name, or it lies outside the Eagles backup folder.
    const std::vector<Kept> kept = {
        {backup + ".teammem.dax.Ab12Cd", EntryKind::File},
        {backup + ".teammem.dax.dugvane-Ab12C", EntryKind::File},
        {backup + ".teammem.dax.dugvane-Ab12Cd.x", EntryKind::File},
        {backup + "teammem.dax.dugvane-Ab12Cd", EntryKind::File},
        {backup + "..hidden.dugvane-Ab12Cd", EntryKind::File},
        {backup + kRosterTempFile, EntryKind::File},
        {backup + ".admin.dax.dugvane-Lnk123", EntryKind::LinkToFile, outsideFile},
        {backup + ".stats.dax.dugvane-Lnk456", EntryKind::LinkToFolder, outsideFolder},
        {backup + ".schedule.dax.dugvane-Fold12", EntryKind::Folder},
        {backup + ".fields.dax.dugvane-Pipe12", EntryKind::Fifo},
        {backup + ".teammem.dax.dugvane-Twice1", EntryKind::SecondName, outsideFile},
        {dest() + "/.admin.dax.dugvane-Ab12Cd", EntryKind::File},
        {dest() + "/Hawks/.admin.dax.dugvane-Ab12Cd", EntryKind::File},
    };
    for (const Kept& k : kept)
        ASSERT_TRUE(dv::test::makeEntry(k.path, k.kind, k.outside)) << k.path.toStdString();

    ASSERT_TRUE(backUp("Eagles"));
    for (const QString& path : gone)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const Kept& k : kept)
        EXPECT_TRUE(dv::test::isEntry(k.path, k.kind, k.outside))
            << k.path.toStdString() << " (" << dv::test::kindName(k.kind) << ")";
    // The outside file still reads theirs, so neither the link to it nor its second name was
    // written through or removed.
    EXPECT_EQ(bytesOf(outsideFile), "theirs");
    // The roster in the backup holds the program folder's phones, not the cut-off content left
    // there.
    EXPECT_EQ(bytesOf(backup + kRosterFile), "phones");
    EXPECT_EQ(bytesOf(backup + "notes.txt"), "notes");
}

TEST(AtomicCopy, FailedCopyLeavesTheOldTargetWholeAndNoTemporaryFile) {
    QTemporaryDir dir;
    put(dir.path() + "/src/admin.dax", QByteArray(5000, 'n'));
    put(dir.path() + "/dst/admin.dax", "old");
    {
        // DiskFull is scoped to this block, so only the first copy fails. It must leave the old
        // target whole and no temporary file beside it.
        dv::test::DiskFull full;
        EXPECT_FALSE(copyFileAtomically(dir.path() + "/src/admin.dax", dir.path() + "/dst/admin.dax").ok());
    }
    EXPECT_EQ(bytesOf(dir.path() + "/dst/admin.dax"), "old");
    EXPECT_EQ(filesIn(dir.path() + "/dst"), QStringList{"admin.dax"});

    // Once the block has closed, the same copy succeeds with all 5000 bytes, and a missing source
    // still fails.
    EXPECT_TRUE(copyFileAtomically(dir.path() + "/src/admin.dax", dir.path() + "/dst/admin.dax").ok());
    EXPECT_EQ(bytesOf(dir.path() + "/dst/admin.dax"), QByteArray(5000, 'n'));
    EXPECT_FALSE(copyFileAtomically(dir.path() + "/src/missing.dax", dir.path() + "/dst/missing.dax").ok());
}

// The roster holds phones, addresses and birth dates: a team kept private
// stays private in its backup and when it is restored as a new team, as cp
// would keep it. A file the copy replaces keeps its own bits.
TEST_F(Transfer, BackupAndRestoreMadeNewTakeTheSourcesBitsAndReplacedFilesKeepTheirOwn) {
    // Under umask 022 a new file would usually be 0644, so 0600 and 0640 coming through show that
    // the copy takes the source's bits.
    const dv::test::Umask mask(022);
    const QStringList files{"admin.dax", "schedule.dax", "teammem.dax"};
    for (const mode_t mode : {0600, 0640, 0644}) {
        SCOPED_TRACE(QString::number(mode, 8).toStdString());
        // The root is emptied each round, so the backup and the restore both make their files new.
        QDir(root.path()).removeRecursively();
        QDir().mkpath(dest());
        team("Eagles");
        put(program() + "/Eagles/teammem.dax", "phones");
        for (const QString& name : files)
            chmodTo(program() + "/Eagles/" + name, mode);

        ASSERT_TRUE(backUp("Eagles"));
        QDir(program() + "/Eagles").removeRecursively();
        restore("Eagles");

        for (const QString& name : files) {
            EXPECT_EQ(modeOf(dest() + "/Eagles/" + name), QString::number(mode, 8))
                << "backup of " << name.toStdString();
            EXPECT_EQ(modeOf(program() + "/Eagles/" + name), QString::number(mode, 8))
                << "restored " << name.toStdString();
        }
    }

    // The team's files made 0644 again: a backup and a restore over files
    // of 0600 leave them 0600.
    for (const QString& name : files)
        chmodTo(program() + "/Eagles/" + name, 0644);
    // The backup copy is made 0600 while the source is 0644. Replacing it must keep 0600, and the
    // restore below checks the same in the other direction.
    chmodTo(dest() + "/Eagles/teammem.dax", 0600);
    put(program() + "/Eagles/teammem.dax", "changed phones");
    ASSERT_TRUE(backUp("Eagles"));
    EXPECT_EQ(bytesOf(dest() + "/Eagles/teammem.dax"), "changed phones");
    EXPECT_EQ(modeOf(dest() + "/Eagles/teammem.dax"), "600");
    chmodTo(program() + "/Eagles/teammem.dax", 0600);
    chmodTo(dest() + "/Eagles/teammem.dax", 0644);
    restore("Eagles");
    EXPECT_EQ(modeOf(program() + "/Eagles/teammem.dax"), "600");
    EXPECT_TRUE(fakes.prompts->allShown());
}

// A team folder made new for a backup or a restore is as private as the
// folder it copies, names included, as cp -r makes it: its bits less the
// umask, but always its owner's to list and write, since the copies go into
// it and a restored team is saved in it. One already there keeps its own.
TEST_F(Transfer, TeamFoldersMadeNewTakeTheSourceFoldersBitsLessTheUmask) {
    struct Case {
        mode_t source;
        mode_t umask;
        mode_t there; // the bits of the folder already there; 0: none is
        mode_t after;
    };
    // The result is the source's bits less the umask, with owner read, write and list always added
    // and the sticky bit dropped. For example, 0555 under 022 stays 0555, then gains owner write
    // and becomes 0755; 0755 under 077 gives 0700.
    const Case cases[] = {
        {0700, 022, 0, 0700},    // a private team's names stay private
        {0750, 022, 0, 0750},    // so do its group's
        {0777, 022, 0, 0755},    // the umask still counts
        {0755, 077, 0, 0700},    // the stricter umask too
        {0555, 022, 0, 0755},    // a backup on a read-only disk: the owner still writes
        {01777, 000, 0, 0777},   // nobody asked a copy to be sticky
        {0700, 022, 0751, 0751}, // not made new
    };
    const auto makeThere = [](const Case& c, const QString& folder) {
        // A folder already there is chmodded explicitly, so its c.there bits do not depend on the
        // umask.
        if (c.there) {
            ASSERT_TRUE(QDir().mkdir(folder));
            chmodTo(folder, c.there);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 under umask %2 over %3")
                         .arg(c.source, 0, 8)
                         .arg(c.umask, 0, 8)
                         .arg(c.there, 0, 8)
                         .toStdString());
        QDir(root.path()).removeRecursively();
        QDir().mkpath(dest());
        team("Eagles");
        makeThere(c, dest() + "/Eagles");
        // The umask is set before the copies, so the folder the backup makes is subject to it.
        const dv::test::Umask mask(c.umask);
        chmodTo(program() + "/Eagles", c.source);
        ASSERT_TRUE(backUp("Eagles"));
        EXPECT_EQ(modeOf(dest() + "/Eagles"), QString::number(c.after, 8)) << "backup";

        // Made 0700 first, so removal works even when c.source left the folder unwritable, as 0555
        // does.
        chmodTo(program() + "/Eagles", 0700);
        QDir(program() + "/Eagles").removeRecursively();
        makeThere(c, program() + "/Eagles");
        // The case's source bits are moved to the backup folder, so the restore copies them back
        // into a newly made team folder.
        chmodTo(dest() + "/Eagles", c.source);
        restore("Eagles");
        EXPECT_EQ(modeOf(program() + "/Eagles"), QString::number(c.after, 8)) << "restore";
        EXPECT_EQ(bytesOf(program() + "/Eagles/schedule.dax"), "sched-Eagles");
        // Reset, so the next round can remove the root and everything in it.
        chmodTo(dest() + "/Eagles", 0700);
    }
    EXPECT_TRUE(fakes.prompts->allShown());
}

TEST_F(Transfer, RestoreCopiesOnlyRecordFilesIntoACreatedFolderAndKeepsExtraFiles) {
    put(dest() + "/Eagles/ADMIN.DAX", "upper admin");
    put(dest() + "/Eagles/schedule.dax", "new schedule");
    put(dest() + "/Eagles/Stats.Dax", "stats");
    put(dest() + "/Eagles/notes.txt", "not a record file");
    put(dest() + "/Hawks/admin.dax", "lower wins");
    put(dest() + "/Hawks/ADMIN.DAX", "upper loses");
    put(dest() + "/Owls/admin.dax", "not selected");
    put(program() + "/Eagles/ 4.dax", "lineup only here");
    put(program() + "/Eagles/schedule.dax", "old schedule");
    context.team.NoTeam = 0;

    // Owls is listed but unselected.
    runRestore(context, Asker{}, request(dest(), {"Eagles", "Hawks", "Owls"}, {true, true, false}), progress);

    // Record files are matched whatever their case and written lower-case, so ADMIN.DAX becomes
    // admin.dax and Stats.Dax becomes stats.dax. notes.txt is skipped, and " 4.dax", found only in
    // the program folder, stays.
    EXPECT_EQ(filesIn(program() + "/Eagles"), (QStringList{" 4.dax", "admin.dax", "schedule.dax", "stats.dax"}));
    EXPECT_EQ(bytesOf(program() + "/Eagles/admin.dax"), "upper admin");
    EXPECT_EQ(bytesOf(program() + "/Eagles/schedule.dax"), "new schedule");
    // Where both cases exist, the lower-case file wins.
    EXPECT_EQ(bytesOf(program() + "/Hawks/admin.dax"), "lower wins");
    EXPECT_FALSE(QFileInfo::exists(program() + "/Owls"));
    EXPECT_EQ(progress.statuses.front(), "  Copying from " + dest() + " Eagles");
    // Unlike backup, current is given for every item, unselected Owls included, and NoTeam ends at
    // 1 after the restore.
    EXPECT_EQ(progress.currents, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(context.team.NoTeam, 1);
}

TEST_F(Transfer, RestoreReportsEveryFailedTeamAndGoesOn) {
    put(dest() + "/Bears/admin.dax", "bears");
    put(dest() + "/Owls/admin.dax", "owls");
    // A file at the Bears folder's place makes that folder impossible to create.
    put(program() + "/Bears", "a file where the team folder should go");
    fakes.prompts->expect(Prompts::Icon::None, "",
                          "Operation Failed\n\nThe folder " + program() + "/Bears/ could not be made.");
    fakes.prompts->expect(Prompts::Icon::None, "", "Operation Failed\n\nThe folder " + dest() + "/Gone is not there.");

    // Gone is a team whose source vanished after it was listed.
    runRestore(context, Asker{}, request(dest(), {"Bears", "Gone", "Owls"}, {true, true, true}), progress);

    EXPECT_FALSE(QFileInfo::exists(program() + "/Gone"));
    // Each failure gets its own prompt and the run goes on, so Owls is still restored.
    EXPECT_EQ(bytesOf(program() + "/Owls/admin.dax"), "owls");
    EXPECT_EQ(context.team.NoTeam, 1);
}

TEST_F(Transfer, RestoreFromTheProgramFolderIsRefusedPerTeam) {
    team("Eagles");
    fakes.prompts->expect(Prompts::Icon::Information, "",
                          "Eagles was not restored: its source is the team's own folder.");
    // A source that is the program folder is refused with an information prompt, and the team's
    // files stay unchanged.
    runRestore(context, Asker{}, request(program(), {"Eagles"}, {true}), progress);
    EXPECT_EQ(bytesOf(program() + "/Eagles/schedule.dax"), "sched-Eagles");
    EXPECT_EQ(context.team.NoTeam, 1);
}

TEST_F(Transfer, RestoreOfAnEmptyListSaysNoDataFound) {
    // An empty list shows a Question prompt with one beep and copies nothing.
    fakes.prompts->expect(Prompts::Icon::Question, "", "No Data Found..");
    runRestore(context, Asker{}, request(dest(), {}, {}), progress);
    EXPECT_EQ(fakes.prompts->beeps, 1);
    EXPECT_EQ(context.team.NoTeam, 1);
}

TEST_F(Transfer, OpeningFolderIsTheRememberedOneWhileItExists) {
    // The fallback is returned while no folder is remembered or while the remembered one no longer
    // exists.
    EXPECT_EQ(openingFolder(context, "/fallback"), "/fallback"); // not set
    writeLastTransferFolder(context, dest());
    EXPECT_EQ(readLastTransferFolder(context), dest());
    EXPECT_EQ(openingFolder(context, "/fallback"), dest());
    writeLastTransferFolder(context, dest() + "/gone");
    EXPECT_EQ(openingFolder(context, "/fallback"), "/fallback");
}

TEST(FolderList, AncestorsFromTheRootThenSubfolders) {
    QTemporaryDir dir;
    for (const char* sub : {"a/b/c", "a/b/D", "a/b/.h", "a/x"})
        QDir().mkpath(dir.path() + "/" + sub);
    // Entries run from the root folder, labelled with its full path, down to the chosen folder;
    // each is open and its depth grows by one. The chosen folder's visible subfolders follow, one
    // level deeper and not open. The hidden .h and the sibling x are left out, and c before D
    // shows that the order ignores case.
    const auto entries = folderListEntries(dir.path(), dir.path() + "/a/b");
    std::vector<std::tuple<QString, int, bool>> got;
    for (const auto& e : entries)
        got.emplace_back(e.label, e.depth, e.open);
    const std::vector<std::tuple<QString, int, bool>> want{
        {dir.path(), 0, true}, {"a", 1, true}, {"b", 2, true}, {"c", 3, false}, {"D", 3, false}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(entries.back().path, dir.path() + "/a/b/D");
}

TEST(FolderList, VolumeOfAFolderIsTheLongestMatchingRoot) {
    const std::vector<Volume> volumes{{"/", "/", true}, {"/media/usb", "usb", true}, {"/media/usb2", "u2", false}};
    // The longest root wins, but only at a path boundary: /media/usb22/x does not fall under
    // /media/usb2 and gets /.
    EXPECT_EQ(volumeRootOf(volumes, "/media/usb/Eagles"), "/media/usb");
    EXPECT_EQ(volumeRootOf(volumes, "/media/usb2"), "/media/usb2");
    EXPECT_EQ(volumeRootOf(volumes, "/media/usb22/x"), "/");
    EXPECT_EQ(volumeRootOf(volumes, "/home"), "/");
}

TEST_F(Transfer, RestoreIntoTheLoadedTeamsFolderForgetsItsTables) {
    struct Case {
        const char* what;
        QStringList restored;
        QStringList failing; // teams whose copy fails part-way
        bool forgotten;
    };
    const Case cases[] = {
        {"the loaded team restored", {"Eagles"}, {}, true},
        {"the loaded team among others", {"Hawks", "Eagles"}, {}, true},
        {"a failed copy may have replaced some files", {"Eagles"}, {"Eagles"}, true},
        {"only another team restored", {"Hawks"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(root.path()).removeRecursively();
        team("Eagles", "old admin");
        put(dest() + "/Eagles/admin.dax", "restored admin");
        put(dest() + "/Eagles/stats.dax", "restored stats");
        put(dest() + "/Hawks/admin.dax", "hawks");
        // A folder where stats.dax should go makes the Eagles copy fail part-way.
        for (const QString& name : c.failing)
            put(program() + "/" + name + "/stats.dax/in-the-way", "a folder where a file should go");
        for (const QString& name : c.failing)
            fakes.prompts->expect(Prompts::Icon::None, "",
                                  "Operation Failed\n\nCannot replace " + program() + "/" + name +
                                      "/stats.dax: Is a directory");
        // The store is filled as if Eagles were loaded, with two players and one schedule record,
        // so a reset can be seen.
        context.team = TeamStore();
        context.team.TeamFolder = program() + "/Eagles/";
        context.team.Players.resize(2);
        context.team.ScheduleRecs.resize(1);
        context.team.AdminRecs.Team = QStringLiteral("Eagles");
        context.team.TeamName = QStringLiteral("Eagles");

        runRestore(context, Asker{},
                   request(dest(), c.restored, std::vector<bool>(size_t(c.restored.size()), true)), progress);

        // Whatever was restored, NoTeam is 1 and loaded() is false afterwards. The tables and
        // TeamFolder are cleared only when the loaded team's folder was restored, even if that
        // copy failed.
        EXPECT_EQ(context.team.NoTeam, 1);
        EXPECT_FALSE(context.team.loaded());
        if (c.forgotten) {
            EXPECT_EQ(context.team.TeamFolder, QString());
            EXPECT_EQ(context.team.PlayerCount(), 0);
            EXPECT_EQ(context.team.ScheduleCount(), 0);
            EXPECT_EQ(context.team.AdminRecs.encode(), AdminRecord().encode());
            EXPECT_EQ(context.team.TeamName, QString());
        } else {
            EXPECT_EQ(context.team.TeamFolder, program() + "/Eagles/");
            EXPECT_EQ(context.team.PlayerCount(), 2);
        }
        EXPECT_TRUE(fakes.prompts->allShown());
    }
}
