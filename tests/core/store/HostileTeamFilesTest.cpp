// Team folders and settings files that are not what they should be: the
// load never hangs, never reads without bound, never creates anything
// outside the folder, and says why the team did not open.
#include "core/app/StartUp.h"
#include "core/app/TeamsDialogLogic.h"
#include "core/common/IniFile.h"
#include "core/store/LoadTeam.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"
#include "support/Builders.h"
#include "support/FailingFileCall.h"
#include "support/FakePlatform.h"
#include "support/FolderEntries.h"
#include "support/TempTeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace dv {
namespace {

// A fixed moment handed to LoadTeam as the time of the load, so every case loads as of the same
// day.
const QDateTime kNow(QDate(2004, 6, 10), QTime(12, 0));

// Removes whatever file is at the path first, since mkfifo fails when the name is taken. The
// ASSERT ends only this helper, not the calling test, on failure.
void replaceWithFifo(const QString& path) {
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
}

// A folder takes the record file's name; mkpath also makes any parents, though here the team
// folder already exists.
void replaceWithFolder(const QString& path) {
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
}

// QFile::link makes a symbolic link at path pointing to target. The target may be absolute, such
// as /dev/zero, or relative to the link's own folder, as with "games.dax" below.
void replaceWithLink(const QString& path, const QString& target) {
    QFile::remove(path);
    ASSERT_TRUE(QFile::link(target, path));
}

// resize extends the file without writing data, so a file one byte past the format's limit costs
// little real disk space.
void replaceWithSparseFile(const QString& path, qint64 size) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(f.resize(size));
}

// One broken team: make breaks it, file is the name whose full path starts the expected reason,
// and says is the rest of that reason.
struct Hostile {
    const char* what;
    QString file;
    std::function<void(const test::TempTeam&, const QString& outside)> make;
    QString says; // the end of the reason, after the file's path
};

// Each case must fail with the exact reason and leave the store as "no team": NoTeam set, folder
// cleared, every table empty, and no new file beside the link targets.
TEST(HostileTeamFiles, TheLoadRefusesAFileThatIsNoRecordFileAndSaysWhy) {
    const std::vector<Hostile> cases = {
        {"pipe schedule", kScheduleFile, [](auto& t, auto&) { replaceWithFifo(t.file(kScheduleFile)); },
         " is a pipe, not a record file."},
        {"pipe roster", kRosterFile, [](auto& t, auto&) { replaceWithFifo(t.file(kRosterFile)); },
         " is a pipe, not a record file."},
        {"pipe counter", kPlayerCounterFile,
         [](auto& t, auto&) { replaceWithFifo(t.file(kPlayerCounterFile)); },
         " is a pipe, not a record file."},
        {"folder schedule", kScheduleFile, [](auto& t, auto&) { replaceWithFolder(t.file(kScheduleFile)); },
         " is a folder, not a record file."},
        {"folder admin", kAdminFile, [](auto& t, auto&) { replaceWithFolder(t.file(kAdminFile)); },
         " is a folder, not a record file."},
        {"endless stats", kStatsFile,
         [](auto& t, auto&) { replaceWithLink(t.file(kStatsFile), "/dev/zero"); },
         " is a link that leads out of the team folder."},
        {"huge stats", kStatsFile,
         [](auto& t, auto&) {
             // MaxBytes + 1 is the smallest size over the limit; the expected reason then shows
             // both numbers, the size and MaxBytes.
             replaceWithSparseFile(t.file(kStatsFile), RecordFile<GameStatsRecord>::MaxBytes + 1);
         },
         QStringLiteral(" is larger than its format can hold (%1 bytes; at most %2).")
             .arg(RecordFile<GameStatsRecord>::MaxBytes + 1)
             .arg(RecordFile<GameStatsRecord>::MaxBytes)},
        {"dangling roster link", kRosterFile,
         [](auto& t, auto& outside) { replaceWithLink(t.file(kRosterFile), outside + "/made.dax"); },
         " is a link to a file that is not there."},
        {"roster link out", kRosterFile,
         [](auto& t, auto& outside) {
             // Unlike the dangling case, the target exists here, so the refusal must come from
             // where the link leads rather than from a missing file.
             QFile f(outside + "/made.dax");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             replaceWithLink(t.file(kRosterFile), outside + "/made.dax");
         },
         " is a link that leads out of the team folder."},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempTeam t;
        QTemporaryDir outside;
        c.make(t, outside.path());
        // Counted before the load, so a file made by writing through a link shows up as a larger
        // count after it.
        const qint64 outsideBefore = QDir(outside.path()).entryList(QDir::Files).size();

        TeamStore team;
        team.TeamFolder = t.folder();
        // Tables left from an earlier team; the failed load must empty them rather than keep them.
        team.Players.resize(3); // from the team loaded before
        const Status loaded = LoadTeam(team, kNow);
        ASSERT_FALSE(loaded);
        // The whole message is compared, so the path must be the team folder's path of the named
        // file followed directly by the suffix.
        EXPECT_EQ(loaded.error().toStdString(), (t.file(c.file) + c.says).toStdString());
        EXPECT_EQ(team.NoTeam, 1);
        EXPECT_TRUE(team.TeamFolder.isEmpty());
        EXPECT_EQ(team.PlayerCount() + team.ScheduleCount() + team.StatsRecordCount(), 0);
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files).size(), outsideBefore);
    }
}

// The schedule becomes a relative link to a file beside it, so it resolves inside the team folder
// and is read. The statistics file is removed, so the load must create it.
TEST(HostileTeamFiles, ALinkThatStaysInTheFolderIsReadAndAMissingFileIsCreatedPlain) {
    test::TempTeam t;
    t.withSchedule({test::aGame(1).on(2004, 5, 1)});
    ASSERT_TRUE(QFile::rename(t.file(kScheduleFile), t.file("games.dax")));
    ASSERT_TRUE(QFile::link("games.dax", t.file(kScheduleFile)));
    QFile::remove(t.file(kStatsFile));

    TeamStore team;
    team.TeamFolder = t.folder();
    ASSERT_TRUE(LoadTeam(team, kNow));
    EXPECT_EQ(team.ScheduleCount(), 1);
    const QFileInfo stats(t.file(kStatsFile));
    // isFile follows links, so isSymLink is checked too: the created file must be a plain file,
    // not a link.
    EXPECT_TRUE(stats.isFile() && !stats.isSymLink());
}

// The load deletes what cut-off saves left: the writer's temporary files of
// record files and the fixed names a deletion writes through, but only as
// the plain files the program made; a look-alike, or an earlier version's
// shape, stays, and no link, folder, pipe or second name is deleted.
TEST(HostileTeamFiles, TheLoadRemovesTheProgramsOwnLeftoversAndNothingElse) {
    using test::EntryKind;
    test::TempTeam t;
    QTemporaryDir elsewhere;
    const QString outsideFile = elsewhere.filePath("notes.txt");
    ASSERT_TRUE(test::makeEntry(outsideFile, EntryKind::File, {}));

    // Leftovers of two kinds: writer temporaries left by cut-off writes of three record files (one
    // a game lineup), and the fixed temporary names written as plain files.
    QStringList leftovers;
    for (const QString& name : {kStatsFile, kScheduleFile, GameLineupFile(12)}) {
        leftovers << test::leaveCutOffWrite(t.file(name), "cut off");
        ASSERT_TRUE(QFileInfo(leftovers.back()).isFile()) << name.toStdString();
    }
    for (const QString& name : {kRosterTempFile, kScheduleTempFile}) {
        t.withFile(name, "x");
        leftovers << t.file(name);
    }
    struct Kept {
        QString name;
        EntryKind kind;
        QString outside = {};
    };
    // Each entry differs from a leftover in one way: the name lacks the marker, has a short suffix
    // or lacks the leading dot, or the name fits but the entry is a link, folder, pipe or second
    // name of an outside file.
    const std::vector<Kept> kept = {
        {".stats.dax.Ab12Cd", EntryKind::File},
        {".stats.dax.dugvane-Ab12C", EntryKind::File},
        {".notes.txt.dugvane-Ab12Cd", EntryKind::File},
        {"stats.dax.dugvane-Ab12Cd", EntryKind::File},
        {"teammem1.dax", EntryKind::File},
        {"Schedule.dap", EntryKind::File},
        {".admin.dax.dugvane-linked", EntryKind::LinkToFile, outsideFile},
        {".roster.dax.dugvane-folder", EntryKind::Folder},
        {".pipe.dax.dugvane-abcdef", EntryKind::Fifo},
        {".twice.dax.dugvane-abcdef", EntryKind::SecondName, outsideFile},
        // The fixed names too are the program's only as plain files.
        {kStatsRemovalFile, EntryKind::Fifo},
        {kStatsTempFile, EntryKind::LinkToFile, outsideFile},
    };
    for (const Kept& k : kept)
        ASSERT_TRUE(test::makeEntry(t.file(k.name), k.kind, k.outside)) << k.name.toStdString();

    TeamStore team;
    team.TeamFolder = t.folder();
    // The sweep runs as part of a successful load; nothing else is called between making the
    // entries and checking them.
    ASSERT_TRUE(LoadTeam(team, kNow));
    for (const QString& path : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const Kept& k : kept)
        EXPECT_TRUE(test::isEntry(t.file(k.name), k.kind, k.outside))
            << k.name.toStdString() << " (" << test::kindName(k.kind) << ")";
    // The outside file must survive, so neither the link to it nor its second name was followed
    // when deleting.
    EXPECT_TRUE(QFileInfo(outsideFile).isFile());
}

// A pipe and a link to an endless device both read as no value. The test only finishes if neither
// read blocks or runs without end.
TEST(HostileTeamFiles, APipeOrDeviceInPlaceOfASettingsFileReadsAsNoValue) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("Teams.ini");
    replaceWithFifo(pipe);
    EXPECT_FALSE(IniFile(pipe).value("TEAMS", "TEAMNAME").has_value());
    const QString endless = dir.filePath("vanedug.ini");
    replaceWithLink(endless, "/dev/zero");
    EXPECT_FALSE(IniFile(endless).value("dELTA", "ddir").has_value());
}

// Both start-up and the teams dialog must put LoadTeam's reason after the same sentence naming the
// team.
TEST(HostileTeamFiles, StartUpAndTheTeamsDialogSayWhyTheTeamDidNotOpen) {
    test::TempTeam t;
    replaceWithFolder(t.file(kScheduleFile));
    test::FakePlatform fakes;
    AppContext context{AppPaths(t.programFolder(), t.programFolder()), fakes.platform()};
    // The last team is stored wrapped in backslashes, the form teamSettingValue produces.
    context.settings.WriteIni(kTeamsSection, kTeamNameKey, "\\Hawks\\", context.paths.teamsIni());

    const QString why =
        QStringLiteral("The team \"Hawks\" could not be opened: %1 is a folder, not a record file.")
            .arg(t.file(kScheduleFile));
    const StartupTeam start = loadLastTeam(context);
    EXPECT_FALSE(start.loaded);
    EXPECT_EQ(start.problem, why);
    const Status applied = applyTeam(context, "Hawks");
    EXPECT_EQ(applied.error(), why);
}

} // namespace
} // namespace dv
