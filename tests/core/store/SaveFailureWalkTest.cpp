// Every save walked through each of its failure points: the nth write,
// fsync, rename or unlink fails as the system would. After each, every file
// is whole (as before the save or as after it), the tables in memory are
// what the files hold, and the message says what happened and why.
#include "../stats/StatsTestGrid.h"

#include "core/backup/TeamTransfer.h"
#include "core/lineup/LineupFile.h"
#include "core/schedule/ScheduleStore.h"
#include "core/stats/LoadGameStats.h"
#include "core/stats/StatsFile.h"
#include "core/store/FileCalls.h"
#include "core/store/LoadTeam.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"
#include "core/team/TeamRecords.h"
#include "support/Builders.h"
#include "support/FailingFileCall.h"
#include "support/TempTeam.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>

namespace dv {
namespace {

const QDateTime kNow(QDate(2004, 6, 10), QTime(12, 0));
const QString kLineup = GameLineupFile(2);

// Three players, three games; game 2 has statistics and a lineup file.
struct World {
    test::TempTeam folder;
    TeamStore team;
    Session session;
    test::TestGrid grid{3};
    ScheduleStore schedule{team};

    World() {
        folder.withPlayers({test::aPlayer().named("Ann", "Adams").id(1),
                            test::aPlayer().named("Bo", "Brown").id(2),
                            test::aPlayer().named("Cy", "Cole").id(3)});
        folder.withSchedule({test::aGame(1).on(2004, 4, 5).against("Owls"),
                             test::aGame(2).on(2004, 4, 12).against("Jays"),
                             test::aGame(3).on(2004, 4, 19).against("Hawks")});
        GameStatsRecord stats;
        stats.GameNumber = 2;
        stats.PlayerId = {1, 2, 3};
        stats.AtBats = {3, 4, 2};
        folder.withStats({stats});
        folder.withFile(kLineup, QByteArray(64, 'L'));
        team.TeamFolder = folder.folder();
        EXPECT_TRUE(LoadTeam(team, kNow));
    }

    void showGame(qint16 number) {
        const auto game = std::find_if(team.ScheduleRecs.begin(), team.ScheduleRecs.end(),
                                       [&](const ScheduleRecord& r) { return r.GameNumber == number; });
        ShowGameInGrid(*grid, team, number, game->GameDate, game->GameTime);
        grid->LoadedStatsIndex = -1;
        for (int k = 0; k < team.StatsRecordCount(); ++k) {
            if (team.StatsRecords()[std::size_t(k)].GameNumber == number)
                grid->LoadedStatsIndex = k;
        }
    }
    int rowOf(qint16 number) const {
        for (int k = 0; k < team.ScheduleCount(); ++k) {
            if (team.ScheduleRecs[std::size_t(k)].GameNumber == number)
                return k;
        }
        return -1;
    }
};

const QStringList kFiles = {kAdminFile, kPlayerCounterFile, kRosterFile, kScheduleFile, kStatsFile, kLineup};

// Each file's bytes; nothing for a file that is not there.
using Snapshot = std::map<QString, std::optional<QByteArray>>;

Snapshot snapshot(const test::TempTeam& folder) {
    Snapshot s;
    for (const QString& name : kFiles) {
        if (QFileInfo::exists(folder.file(name)))
            s[name] = folder.bytes(name);
        else
            s[name] = std::nullopt;
    }
    return s;
}

Snapshot snapshot(const World& w) {
    return snapshot(w.folder);
}

// Puts the files back as the snapshot has them.
void putBack(test::TempTeam& folder, const Snapshot& s) {
    for (const auto& [name, bytes] : s) {
        if (bytes)
            folder.withFile(name, *bytes);
        else
            QFile::remove(folder.file(name));
    }
}

template <typename T> QByteArray table(const std::vector<T>& records) {
    return RecordFile<T>::encodeAll(records);
}

// The tables in memory against the files, through the record codecs.
void expectMemoryMatchesDisk(const World& w, bool statsMayBeOrphaned) {
    const auto disk = [&](const QString& name) { return w.folder.bytes(name); };
    EXPECT_EQ(table(w.team.ScheduleRecs), disk(kScheduleFile)) << "schedule";
    EXPECT_EQ(table(w.team.Players), disk(kRosterFile)) << "roster";
    EXPECT_EQ(w.team.AdminRecs.encode(), disk(kAdminFile).left(AdminRecord::Size)) << "admin";
    EXPECT_EQ(w.team.PlayerCounterRecs.encode(), disk(kPlayerCounterFile).left(PlayerCounterRecord::Size))
        << "counter";
    if (!statsMayBeOrphaned) {
        EXPECT_EQ(table(w.team.StatsRecords()), disk(kStatsFile)) << "stats";
    }
    // A game in the schedule never lacks the statistics it had.
    for (const ScheduleRecord& g : w.team.ScheduleRecs) {
        const bool inMemory =
            std::any_of(w.team.StatsRecords().begin(), w.team.StatsRecords().end(),
                        [&](const GameStatsRecord& r) { return r.GameNumber == g.GameNumber; });
        const auto onDisk = RecordFile<GameStatsRecord>::decodeAll(disk(kStatsFile), CountRule::Nearest);
        const bool inFile = std::any_of(onDisk.begin(), onDisk.end(), [&](const GameStatsRecord& r) {
            return r.GameNumber == g.GameNumber;
        });
        EXPECT_EQ(inMemory, g.GameNumber == 2) << "game " << g.GameNumber;
        EXPECT_EQ(inFile, g.GameNumber == 2) << "game " << g.GameNumber;
    }
}

struct Operation {
    const char* name;
    std::function<void(World&)> prepare;
    std::function<Status(World&)> save;
    // What the message starts with when nothing was saved, and when the save
    // went through in part (the deletion of a game); empty when it cannot.
    QString failed;
    QString partly = {};
    bool statsMayBeOrphaned = false;
};

PlayerValues playerNamed(const char* first, const char* last) {
    PlayerValues v;
    v.FirstName = QString::fromUtf8(first);
    v.LastName = QString::fromUtf8(last);
    return v;
}

ScheduleEditorInput gameOn(const char* date) {
    ScheduleEditorInput in;
    in.team = QStringLiteral("Hawks");
    in.opponent = QStringLiteral("Wrens");
    in.dateText = QString::fromLatin1(date);
    in.entryType = 2;
    return in;
}

const QString kStatsNotSaved = QStringLiteral("The statistics of the game against ");

// The files a save writes on its way to the coach's file; a message never
// names them, nor the writer's temporary files.
const QStringList kOnTheWay = {kRosterTempFile, kStatsRemovalFile, kScheduleTempFile, kStatsTempFile,
                               QStringLiteral(".dugvane-")};

void expectNamesNoFileOnTheWay(const Status& saved) {
    for (const QString& name : kOnTheWay)
        EXPECT_FALSE(saved.error().contains(name)) << saved.error().toStdString();
}

const std::vector<Operation> kOperations = {
    {"admin",
     {},
     [](World& w) {
         AdminValues v;
         v.Team = QStringLiteral("Falcons");
         v.Innings = QStringLiteral("7");
         return SaveAdminRecord(w.team, v);
     },
     QStringLiteral("The team information could not be saved.\n")},
    {"new player",
     {},
     [](World& w) { return SaveNewPlayer(w.team, playerNamed("Di", "Dunn")).status; },
     QStringLiteral("The new player could not be saved.\n")},
    {"player",
     {},
     [](World& w) { return SavePlayer(w.team, 2, playerNamed("Bo", "Zed")).status; },
     QStringLiteral("The player could not be saved.\n")},
    {"remove player",
     {},
     [](World& w) { return RemovePlayer(w.team, 1); },
     QStringLiteral("The player could not be removed; the roster is unchanged.\n")},
    {"new game",
     {},
     [](World& w) { return w.schedule.saveNewEntry(gameOn("Apr. 26, 2004")).status; },
     QStringLiteral("The schedule could not be saved.\n")},
    {"game",
     {},
     [](World& w) { return w.schedule.saveExistingEntry(0, gameOn("May 01, 2004")).status; },
     QStringLiteral("The schedule could not be saved.\n")},
    {"delete a game with statistics and lineup",
     {},
     [](World& w) { return w.schedule.deleteEntry(w.rowOf(2), w.session); },
     QStringLiteral("The game could not be deleted.\n"),
     QStringLiteral("The game was deleted, but its ")},
    {"delete the last game",
     [](World& w) {
         EXPECT_TRUE(w.schedule.deleteEntry(w.rowOf(1), w.session));
         EXPECT_TRUE(w.schedule.deleteEntry(w.rowOf(3), w.session));
     },
     [](World& w) { return w.schedule.deleteEntry(0, w.session); },
     QStringLiteral("The game could not be deleted.\n"), QStringLiteral("The "), true},
    {"first statistics",
     [](World& w) {
         w.showGame(1);
         w.grid.type(StatCol::T3, 1, QStringLiteral("4"));
     },
     [](World& w) { return AppendStatsRecord(*w.grid, w.team); }, kStatsNotSaved},
    {"statistics",
     [](World& w) {
         w.showGame(2);
         w.grid.type(StatCol::T3, 2, QStringLiteral("5"));
     },
     [](World& w) { return UpdateStatsRecord(*w.grid, w.team); }, kStatsNotSaved},
    {"delete statistics", [](World& w) { w.showGame(2); },
     [](World& w) { return DeleteStatsRecord(*w.grid, w.team, 0); }, kStatsNotSaved},
    {"lineup",
     {},
     [](World& w) {
         LineupRecord inning;
         inning.GameNumber = 2;
         inning.Inning = 1;
         inning.BenchName[0] = QStringLiteral("Ann Adams");
         std::vector<LineupRecord> table;
         return saveLineupFile(w.folder.file(kLineup), table, [&](auto& recs) { recs = {inning}; });
     },
     QStringLiteral("Cannot ")},
    {"delete lineup",
     {},
     [](World& w) { return deleteLineupFile(w.folder.file(kLineup)); },
     QStringLiteral("Cannot delete ")},
};

TEST(SaveFailureWalk, EveryFailurePointLeavesWholeFilesAndSaysWhy) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        Snapshot before;
        Snapshot after;
        int calls = 0;
        {
            World w;
            if (op.prepare)
                op.prepare(w);
            before = snapshot(w);
            test::FailingFileCall counting;
            ASSERT_TRUE(op.save(w));
            calls = counting.calls();
            after = snapshot(w);
        }
        ASSERT_GT(calls, 0);
        for (int n = 1; n <= calls; ++n) {
            SCOPED_TRACE(n);
            World w;
            if (op.prepare)
                op.prepare(w);
            Status saved = Status::success();
            QString reason;
            {
                test::FailingFileCall failing(n);
                saved = op.save(w);
                ASSERT_TRUE(failing.fired());
                reason = failing.reason();
            }
            ASSERT_FALSE(saved.ok()) << "a failure passed for a save";
            EXPECT_TRUE(saved.error().contains(reason)) << saved.error().toStdString();

            const Snapshot now = snapshot(w);
            bool anyNew = false;
            for (const QString& name : kFiles) {
                // A file emptied on its way out holds what its removal would.
                const bool emptiedForRemoval = !after.at(name) && now.at(name) && now.at(name)->isEmpty();
                EXPECT_TRUE(now.at(name) == before.at(name) || now.at(name) == after.at(name) ||
                            emptiedForRemoval)
                    << name.toStdString();
                anyNew = anyNew || (now.at(name) != before.at(name) && name != kPlayerCounterFile);
            }
            const bool scheduleReplaced = now.at(kScheduleFile) != before.at(kScheduleFile);
            const QString& expected = scheduleReplaced && !op.partly.isEmpty() ? op.partly : op.failed;
            EXPECT_TRUE(saved.error().startsWith(expected)) << saved.error().toStdString();
            expectNamesNoFileOnTheWay(saved);
            if (op.partly.isEmpty()) {
                EXPECT_FALSE(anyNew) << "a failed save changed a file";
            }
            expectMemoryMatchesDisk(w, op.statsMayBeOrphaned);
        }
    }
}

// Every save onto record files the user made read-only: nothing is replaced,
// each file keeps its bytes and its mode, and the message gives the system's
// cause, as a write into the file itself would. (Deleting a game's lineup
// file is a removal, which a file's own permission does not govern.)
TEST(SaveFailureWalk, RecordFilesMadeReadOnlyStayAsTheyAre) {
    for (const Operation& op : kOperations) {
        if (QLatin1String(op.name) == QLatin1String("delete lineup"))
            continue;
        SCOPED_TRACE(op.name);
        World w;
        if (op.prepare)
            op.prepare(w);
        for (const QString& name : kFiles)
            (void)QFile::setPermissions(w.folder.file(name), QFile::ReadOwner | QFile::ReadGroup);
        const Snapshot before = snapshot(w);

        const Status saved = op.save(w);
        ASSERT_FALSE(saved.ok()) << "a read-only file was replaced";
        EXPECT_TRUE(saved.error().startsWith(op.failed)) << saved.error().toStdString();
        EXPECT_TRUE(saved.error().endsWith(QStringLiteral(": Permission denied")))
            << saved.error().toStdString();
        EXPECT_EQ(snapshot(w), before);
        for (const QString& name : kFiles) {
            if (before.at(name)) {
                EXPECT_EQ(QFile::permissions(w.folder.file(name)) & 0x7077,
                          QFile::ReadOwner | QFile::ReadGroup)
                    << name.toStdString();
            }
        }
        expectMemoryMatchesDisk(w, op.statsMayBeOrphaned);
    }
}

// Refuses every change in the team folder with "Permission denied", as a
// read-only folder does. Its mode refuses nothing to root, so the file calls
// refuse as well; for another user the folder is made read-only too.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(folder) {
        setFileFaultHook(
            [folder](FileCall, const QString& path) { return path.startsWith(folder) ? EACCES : 0; });
        (void)QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    ~ReadOnlyFolder() {
        (void)QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                  QFile::ExeOther);
        setFileFaultHook({});
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString m_folder;
};

// With the team folder read-only, every save is refused, and its message
// names the coach's file that stays as it was, with the system's cause:
// never a file the save would only have written on its way to it.
TEST(SaveFailureWalk, AReadOnlyFolderIsNamedByTheFileTheCoachKeeps) {
    const std::map<std::string, QString> kept = {
        {"admin", kAdminFile},
        {"new player", kPlayerCounterFile},
        {"player", kRosterFile},
        {"remove player", kRosterFile},
        {"new game", kScheduleFile},
        {"game", kScheduleFile},
        {"delete a game with statistics and lineup", kStatsFile},
        {"delete the last game", kScheduleFile},
        {"first statistics", kStatsFile},
        {"statistics", kStatsFile},
        {"delete statistics", kStatsFile},
        {"lineup", kLineup},
        {"delete lineup", kLineup},
    };
    ASSERT_EQ(kept.size(), kOperations.size());
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        World w;
        if (op.prepare)
            op.prepare(w);
        const Snapshot before = snapshot(w);
        Status saved = Status::success();
        {
            ReadOnlyFolder readOnly(w.folder.folder());
            saved = op.save(w);
        }
        ASSERT_FALSE(saved.ok());
        EXPECT_TRUE(saved.error().startsWith(op.failed)) << saved.error().toStdString();
        const QString named = w.folder.file(kept.at(op.name)) + QStringLiteral(": Permission denied");
        EXPECT_TRUE(saved.error().endsWith(named)) << saved.error().toStdString();
        expectNamesNoFileOnTheWay(saved);
        EXPECT_EQ(snapshot(w), before);
    }
}

TEST(SaveFailureWalk, ABackupOrRestoreCutOffAnywhereLeavesEveryFileWhole) {
    for (const bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "restore" : "backup");
        World source;
        test::TempTeam target;
        target.withFile(kRosterFile, QByteArray(PlayerRecord::Size, 'o'));
        const auto copy = [&] {
            return restore ? restoreTeamFolder(source.folder.folder(), target.folder())
                           : backupTeamFolder(source.folder.folder(), target.folder());
        };
        const Snapshot old = snapshot(target);
        int calls = 0;
        {
            test::FailingFileCall counting;
            ASSERT_EQ(copy(), TeamCopy::Copied);
            calls = counting.calls();
        }
        for (int n = 1; n <= calls; ++n) {
            SCOPED_TRACE(n);
            putBack(target, old);
            {
                test::FailingFileCall failing(n);
                EXPECT_EQ(copy(), TeamCopy::Failed);
            }
            const Snapshot now = snapshot(target);
            for (const QString& name : kFiles)
                EXPECT_TRUE(now.at(name) == old.at(name) || now.at(name) == source.folder.bytes(name))
                    << name.toStdString();
        }
    }
}

// The hidden names in a folder: the writer's temporary files.
QStringList hiddenNames(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".*")},
                                  QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot);
}

// A backup killed anywhere (a pulled stick, a power cut) leaves the files of
// the backup whole, old or new, and the writer's temporary file beside them;
// the next backup there leaves every file new and no such file behind.
TEST(SaveFailureWalk, ABackupKilledAnywhereLeavesWholeFilesAndTheNextOneNoLeftover) {
    World source;
    test::TempTeam target;
    target.withFile(kRosterFile, QByteArray(PlayerRecord::Size, 'o'));
    const auto backup = [&] { return backupTeamFolder(source.folder.folder(), target.folder()); };
    const Snapshot old = snapshot(target);
    const Snapshot copied = snapshot(source);
    int calls = 0;
    {
        test::FailingFileCall counting;
        ASSERT_EQ(backup(), TeamCopy::Copied);
        calls = counting.calls();
    }
    ASSERT_GT(calls, 0);
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE(n);
        putBack(target, old);
        {
            test::CutOff killed(n);
            (void)backup();
            ASSERT_TRUE(killed.fired());
        }
        EXPECT_EQ(hiddenNames(target.folder()).size(), 1) << "the kill left no temporary file to sweep";
        const Snapshot now = snapshot(target);
        for (const QString& name : kFiles)
            EXPECT_TRUE(now.at(name) == old.at(name) || now.at(name) == copied.at(name))
                << name.toStdString();

        ASSERT_EQ(backup(), TeamCopy::Copied);
        EXPECT_EQ(hiddenNames(target.folder()), QStringList());
        EXPECT_EQ(snapshot(target), copied);
    }
}

} // namespace
} // namespace dv
