/*
 * Tests the schedule store against real files in a temporary team folder. Builders write schedule,
 * stats and lineup files, `LoadedTeam` reads them into a `TeamStore`, and `ScheduleStore` changes
 * both that table and the files. The tests cover how score boxes and editor input become records,
 * how new and existing entries are sorted in and numbered, and how deletion cleans up stats and
 * lineups. Injected faults (`DiskFull`, `FailingFileCall`, the file fault hook) show that a failed
 * call leaves memory and disk as they were, or reports what the disk now holds. A last test covers
 * the pick lists.
 */
#include "core/schedule/ScheduleStore.h"

#include "core/lineup/LineupFile.h"

#include "core/store/FileCalls.h"
#include "core/store/LoadTeam.h"
#include "core/store/OleDate.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"
#include "support/Builders.h"
#include "support/FailingFileCall.h"
#include "support/TempTeam.h"

#include <QFileInfo>

#include <cerrno>

#include <gtest/gtest.h>

using namespace dv;
using namespace dv::test;

namespace {

// Fills in the fields every save needs, so each test sets only the date and what it checks.
ScheduleEditorInput gameOn(const QString& date, const QString& opponent = QStringLiteral("Eagles")) {
    ScheduleEditorInput in;
    in.team = QStringLiteral("Hawks");
    in.opponent = opponent;
    in.dateText = date;
    in.entryType = 2;
    in.home = true;
    return in;
}

struct LoadedTeam {
    // Loads with a fixed current time, so results do not depend on the day the tests run.
    explicit LoadedTeam(TempTeam& folder) {
        team.TeamFolder = folder.folder();
        EXPECT_TRUE(LoadTeam(team, QDateTime(QDate(2004, 6, 10), QTime(12, 0))));
    }
    std::vector<ScheduleRecord> onDisk() const {
        return RecordFile<ScheduleRecord>::readAll(team.file(kScheduleFile), CountRule::RoundUp).records;
    }
    // Game numbers in table order, which is the order the store has sorted the entries into.
    std::vector<qint16> numbers() const {
        std::vector<qint16> n;
        for (const auto& r : team.ScheduleRecs)
            n.push_back(r.GameNumber);
        return n;
    }
    TeamStore team;
    // Only the delete tests use this; `deleteEntry` reads and may clear its current game number.
    Session session;
};

} // namespace

TEST(ScheduleScoreBox, ReadsTheLeadingNumberRoundedToEven) {
    struct Case {
        const char* text;
        std::optional<qint16> value;
    };
    // Fractions of exactly .5 round to the even neighbour; text with no leading number gives 0;
    // anything outside the qint16 range gives no value, including "32767.5", which rounds to
    // 32768.
    const Case cases[] = {
        {"7abc", 7},
        {"2.5", 2},
        {"3.5", 4},
        {"  12", 12},
        {"abc", 0},
        {"", 0},
        {"-4", -4},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"1e9", std::nullopt},
        {"32767.5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseScoreBox(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(ScheduleEntryBuild, ScoresFromTheTwoBoxes) {
    struct Case {
        const char* team;
        const char* opponent;
        qint16 teamScore;
        qint16 opponentScore;
    };
    // When both boxes are empty, both scores become 1000; when only one is empty, that score is 0.
    const Case cases[] = {{"", "", 1000, 1000}, {"5", "", 5, 0}, {"", "3", 0, 3}, {"7abc", "2.5", 7, 2}};
    for (const Case& c : cases) {
        ScheduleEditorInput in = gameOn(QStringLiteral("Jun. 05, 2004"));
        in.teamScoreText = QString::fromLatin1(c.team);
        in.opponentScoreText = QString::fromLatin1(c.opponent);
        ScheduleRecord r;
        ASSERT_TRUE(buildEntry(in, r).ok());
        EXPECT_EQ(r.TeamScore, c.teamScore) << c.team << "/" << c.opponent;
        EXPECT_EQ(r.OpponentScore, c.opponentScore) << c.team << "/" << c.opponent;
    }
}

TEST(ScheduleEntryBuild, FieldsCutToTheirWidthsAndDefaultsExclusive) {
    // The 45-character opponent, 50-character team and 41-character location are each cut to 40
    // characters, and the time is cut to 10, so "12:00 noon sharp" becomes "12:00 noon".
    ScheduleEditorInput in = gameOn(QStringLiteral("Jun. 05, 2004"), QString(45, QLatin1Char('o')));
    in.team = QString(50, QLatin1Char('t'));
    in.time = QStringLiteral("12:00 noon sharp");
    in.location = QString(41, QLatin1Char('l'));
    in.defaultWin = true;
    in.defaultLoss = true;
    in.home = false;
    in.entryType = 0;
    ScheduleRecord r;
    ASSERT_TRUE(buildEntry(in, r).ok());
    EXPECT_EQ(r.Team.str(), QString(40, QLatin1Char('t')));
    EXPECT_EQ(r.Opponent.str(), QString(40, QLatin1Char('o')));
    EXPECT_EQ(r.Location.str(), QString(40, QLatin1Char('l')));
    EXPECT_EQ(r.GameTime.str(), QStringLiteral("12:00 noon"));
    // When both defaults are ticked, the default win is kept and the default loss is cleared.
    EXPECT_EQ(r.DefaultWin, 1);
    EXPECT_EQ(r.DefaultLoss, 0);
    EXPECT_EQ(r.HomeGame, 0);
    EXPECT_EQ(r.EntryType, 0);
    EXPECT_EQ(oleToDate(r.GameDate), QDate(2004, 6, 5));
    EXPECT_EQ(r.GameDateType, kOleDateTypeCode);
}

TEST(ScheduleStoreSave, NewEntryIsSortedInAndWrittenAsWholeSlots) {
    TempTeam folder;
    folder.withSchedule({aGame(1).on(2004, 5, 1).against("A"), aGame(2).on(2004, 7, 1).against("B")});
    LoadedTeam t(folder);
    ScheduleStore store(t.team);

    // April 1 sorts before May 1 and July 1, so the entry lands at row 0 and takes `LastGameId` +
    // 1 = 3.
    const auto out = store.saveNewEntry(gameOn(QStringLiteral("Apr. 01, 2004")));
    ASSERT_TRUE(out.status.ok()) << out.status.error().toStdString();
    EXPECT_EQ(out.row, 0);
    EXPECT_EQ(t.numbers(), (std::vector<qint16>{3, 1, 2}));
    EXPECT_EQ(t.team.LastGameId, 3);

    const QByteArray bytes = folder.bytes(kScheduleFile);
    // The file holds exactly three fixed-size slots. Each slot carries six zero bytes right after
    // `DataSize`, and 200 blanks starting at byte 154.
    ASSERT_EQ(bytes.size(), 3 * ScheduleRecord::Size);
    EXPECT_EQ(bytes.mid(ScheduleRecord::DataSize, 6), QByteArray(6, '\0'));
    EXPECT_EQ(bytes.mid(154, 200), QByteArray(200, ' '));
    EXPECT_EQ(t.onDisk().front().GameNumber, 3);
}

TEST(ScheduleStoreSave, NewEntryRefusedWithoutDateOrWithBadScoreOrNoNumberLeft) {
    TempTeam folder;
    folder.withSchedule({aGame(1).on(2004, 5, 1)});
    LoadedTeam t(folder);
    const QByteArray before = folder.bytes(kScheduleFile);
    ScheduleStore store(t.team);

    // Each refusal below must leave the count, `LastGameId` and the file bytes exactly as they
    // were, which the checks at the end confirm.
    auto out = store.saveNewEntry(gameOn(QString()));
    EXPECT_EQ(out.status.error(), kNoDateMessage);

    ScheduleEditorInput bad = gameOn(QStringLiteral("Jun. 05, 2004"));
    // 40000 is past the qint16 limit of 32767, so the opponent's score box is rejected.
    bad.opponentScoreText = QStringLiteral("40000");
    out = store.saveNewEntry(bad);
    EXPECT_FALSE(out.status.ok());
    EXPECT_TRUE(out.status.error().contains(QStringLiteral("opponent's score")));

    // With 32767 already used, the next number would overflow, so no new game can be numbered.
    t.team.LastGameId = 32767;
    out = store.saveNewEntry(gameOn(QStringLiteral("Jun. 05, 2004")));
    EXPECT_FALSE(out.status.ok());
    EXPECT_EQ(t.team.LastGameId, 32767);

    EXPECT_EQ(t.team.ScheduleCount(), 1);
    EXPECT_EQ(folder.bytes(kScheduleFile), before);
}

TEST(ScheduleStoreSave, UnchangedExistingSaveKeepsNumberAndReservedBytes) {
    TempTeam folder;
    ScheduleRecord r = aGame(4).on(2004, 5, 1).against("Eagles").team("Hawks").at("6 pm", "Park").home();
    // These bytes are marked so the test can see whether they survive a save that changes no
    // field.
    r.raw[2] = 'x';
    r.raw[360] = 'y';
    r.raw[384] = 'z';
    folder.withSchedule({r, aGame(5).on(2004, 6, 1)});
    LoadedTeam t(folder);
    ScheduleStore store(t.team);

    ScheduleEditorInput in = gameOn(QStringLiteral("May. 01, 2004"));
    in.opponent = r.Opponent;
    in.location = r.Location;
    in.time = r.GameTime;
    const auto out = store.saveExistingEntry(0, in);
    ASSERT_TRUE(out.status.ok());
    EXPECT_EQ(out.row, 0);
    const QByteArray bytes = folder.bytes(kScheduleFile);
    // Saving the same values must re-encode the first slot byte for byte, keeping game number 4
    // and the marked bytes.
    EXPECT_EQ(bytes.left(ScheduleRecord::Size), r.encode());
}

TEST(ScheduleStoreSave, ExistingSaveFollowsItsEntryAndIgnoresNoSelection) {
    TempTeam folder;
    folder.withSchedule({aGame(1).on(2004, 5, 1), aGame(2).on(2004, 6, 1)});
    LoadedTeam t(folder);
    ScheduleStore store(t.team);
    const QByteArray before = folder.bytes(kScheduleFile);

    // Index -1, and index 2 with only two entries, both mean nothing is selected: the save reports
    // success with row -1 and writes nothing.
    for (int index : {-1, 2}) {
        const auto out = store.saveExistingEntry(index, gameOn(QStringLiteral("Jul. 01, 2004")));
        EXPECT_TRUE(out.status.ok());
        EXPECT_EQ(out.row, -1);
    }
    EXPECT_EQ(folder.bytes(kScheduleFile), before);

    // Moving game 1 to July 1 sorts it after game 2, so it ends up at row 1 and the numbers read
    // {2, 1}.
    const auto out = store.saveExistingEntry(0, gameOn(QStringLiteral("Jul. 01, 2004")));
    EXPECT_EQ(out.row, 1);
    EXPECT_EQ(t.numbers(), (std::vector<qint16>{2, 1}));
}

TEST(ScheduleStoreSave, WriteFailureKeepsTableAndFile) {
    TempTeam folder;
    folder.withSchedule({aGame(1).on(2004, 5, 1)});
    LoadedTeam t(folder);
    ScheduleStore store(t.team);
    const QByteArray before = folder.bytes(kScheduleFile);
    {
        // The disk failure lasts only for this scope, so the checks after it read the real files.
        DiskFull full;
        EXPECT_FALSE(store.saveNewEntry(gameOn(QStringLiteral("Jun. 05, 2004"))).status.ok());
        EXPECT_FALSE(store.saveExistingEntry(0, gameOn(QStringLiteral("Jun. 05, 2004"))).status.ok());
    }
    EXPECT_EQ(t.team.ScheduleCount(), 1);
    EXPECT_EQ(oleToDate(t.team.ScheduleRecs[0].GameDate), QDate(2004, 5, 1));
    EXPECT_EQ(t.team.LastGameId, 1);
    EXPECT_EQ(folder.bytes(kScheduleFile), before);
}

TEST(ScheduleStoreDelete, RemovesStatsRecordAndLineupAndKeepsNumbersRising) {
    TempTeam folder;
    folder.withSchedule({aGame(1).on(2004, 5, 1), aGame(2).on(2004, 6, 1), aGame(3).on(2004, 7, 1)})
        .withStats({statsFor(3), statsFor(2), statsFor(1)})
        .withFile(GameLineupFile(3), "lineup");
    LoadedTeam t(folder);
    t.session.CurrentGameNo = 2;
    ScheduleStore store(t.team);

    // Row 2 is game 3, whose stats record sits first in the stats file; the last stats record,
    // game 1's, moves into that gap.
    ASSERT_TRUE(store.deleteEntry(2, t.session).ok());
    EXPECT_EQ(t.numbers(), (std::vector<qint16>{1, 2}));
    ASSERT_EQ(t.team.StatsRecordCount(), 2);
    EXPECT_EQ(t.team.StatsRecords()[0].GameNumber, 1); // the last record moved into the gap
    EXPECT_EQ(folder.bytes(kStatsFile).size(), 2 * GameStatsRecord::Size);
    EXPECT_EQ(t.onDisk().size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(folder.file(GameLineupFile(3))));
    // Neither `schedule.dap` nor `statso.dap` may be left in the folder after the deletion.
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("schedule.dap"))));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("statso.dap"))));
    // The current game was 2, not the deleted 3, so it stays.
    EXPECT_EQ(t.session.CurrentGameNo, 2);

    const auto out = store.saveNewEntry(gameOn(QStringLiteral("Aug. 01, 2004")));
    // The new game gets 4 rather than reusing the freed 3.
    EXPECT_EQ(t.team.ScheduleRecs[std::size_t(out.row)].GameNumber, 4);
}

TEST(ScheduleStoreDelete, WithoutStatsRecordLeavesStatsFileAlone) {
    TempTeam folder;
    folder.withSchedule({aGame(1).on(2004, 5, 1), aGame(2).on(2004, 6, 1)}).withStats({statsFor(1)});
    LoadedTeam t(folder);
    const QByteArray stats = folder.bytes(kStatsFile);
    ScheduleStore store(t.team);

    ASSERT_TRUE(store.deleteEntry(1, t.session).ok()); // no lineup file: no failure either
    // Game 2 has no stats record, so the stats file is not rewritten at all.
    EXPECT_EQ(folder.bytes(kStatsFile), stats);
    EXPECT_EQ(t.numbers(), (std::vector<qint16>{1}));
}

TEST(ScheduleStoreDelete, LastEntryDeletesBothFilesAndForgetsTheLineupGame) {
    TempTeam folder;
    // The stats file also holds a record for game 9, which is not on the schedule, yet deleting
    // the only game still removes the whole file.
    folder.withSchedule({aGame(1).on(2004, 5, 1)}).withStats({statsFor(1), statsFor(9)});
    LoadedTeam t(folder);
    t.session.CurrentGameNo = 1;
    ScheduleStore store(t.team);

    ASSERT_TRUE(store.deleteEntry(0, t.session).ok());
    EXPECT_EQ(t.team.ScheduleCount(), 0);
    EXPECT_EQ(t.team.StatsRecordCount(), 0);
    // The current game was the one deleted, so it is reset to 0.
    EXPECT_EQ(t.session.CurrentGameNo, 0);
    EXPECT_FALSE(QFileInfo::exists(folder.file(kScheduleFile)));
    EXPECT_FALSE(QFileInfo::exists(folder.file(kStatsFile)));
}

// Deleting the last game, cut off at each file call in turn: a message that
// says the statistics stay is true of the disk, and one that does not is too.
TEST(ScheduleStoreDelete, LastEntryFailuresSayWhatTheDiskHolds) {
    // A first, unfailed run counts the file calls the deletion makes, so the loop can fail each of
    // them in turn.
    int calls = 0;
    {
        TempTeam folder;
        folder.withSchedule({aGame(1).on(2004, 5, 1)}).withStats({statsFor(1)});
        LoadedTeam t(folder);
        FailingFileCall counting;
        ASSERT_TRUE(ScheduleStore(t.team).deleteEntry(0, t.session).ok());
        calls = counting.calls();
    }
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE(n);
        TempTeam folder;
        folder.withSchedule({aGame(1).on(2004, 5, 1)}).withStats({statsFor(1)});
        LoadedTeam t(folder);
        Status deleted = Status::success();
        {
            FailingFileCall failing(n);
            deleted = ScheduleStore(t.team).deleteEntry(0, t.session);
        }
        ASSERT_FALSE(deleted.ok());
        // The statistics count as kept only if the stats file still exists and holds exactly one
        // record.
        const bool statsOnDisk = QFileInfo::exists(folder.file(kStatsFile)) &&
                                 folder.bytes(kStatsFile).size() == GameStatsRecord::Size;
        const bool saysTheyStay = deleted.error().contains(QStringLiteral("stay"));
        EXPECT_EQ(saysTheyStay, statsOnDisk && t.team.ScheduleCount() == 0) << deleted.error().toStdString();
    }
}

// A deletion that leaves the game's lineup file behind, because its removal
// failed or the program stopped after the schedule was replaced: after a
// restart the next new game does not take the number, and its lineup is
// empty.
TEST(ScheduleStoreDelete, ALineupLeftBehindPassesToNoNewGame) {
    LineupRecord inning;
    // Game 3's lineup holds one inning, so the test can see whether that content ever reaches a
    // new game.
    inning.GameNumber = 3;
    inning.Inning = 1;
    inning.BenchName[0] = QStringLiteral("Ann Adams");
    for (const bool removalFails : {true, false}) {
        SCOPED_TRACE(removalFails ? "the removal failed" : "stopped before the removal");
        TempTeam folder;
        folder.withSchedule({aGame(1).on(2004, 5, 1), aGame(2).on(2004, 6, 1), aGame(3).on(2004, 7, 1)})
            .withStats({statsFor(3)})
            .withFile(GameLineupFile(3), inning.encode());
        if (removalFails) {
            LoadedTeam t(folder);
            const QString lineup = t.team.file(GameLineupFile(3));
            // Only the removal of game 3's lineup file fails; every other file call goes through.
            setFileFaultHook([&](FileCall call, const QString& path) {
                return call == FileCall::Unlink && path == lineup ? EACCES : 0;
            });
            const Status deleted = ScheduleStore(t.team).deleteEntry(2, t.session);
            setFileFaultHook({});
            ASSERT_FALSE(deleted.ok());
            EXPECT_TRUE(deleted.error().startsWith(
                QStringLiteral("The game was deleted, but its lineup file could not be removed.\n")))
                << deleted.error().toStdString();
            EXPECT_EQ(t.numbers(), (std::vector<qint16>{1, 2}));
        } else {
            // The schedule and the statistics already without the game.
            folder.withSchedule({aGame(1).on(2004, 5, 1), aGame(2).on(2004, 6, 1)}).withStats({});
        }
        // In both branches game 3's lineup file is still on disk with its inning.
        ASSERT_EQ(folder.bytes(GameLineupFile(3)), inning.encode());

        // Reloading from the folder stands for a restart: no state carries over from before.
        LoadedTeam restarted(folder);
        const ScheduleSaveOutcome added =
            ScheduleStore(restarted.team).saveNewEntry(gameOn(QStringLiteral("Aug. 01, 2004")));
        ASSERT_TRUE(added.status.ok()) << added.status.error().toStdString();
        const qint16 number = restarted.team.ScheduleRecs[std::size_t(added.row)].GameNumber;
        // The new game gets 4, not the 3 whose lineup file was left behind.
        EXPECT_EQ(number, 4);
        const LineupRead lineup = readLineupFile(restarted.team.file(GameLineupFile(number)));
        EXPECT_TRUE(lineup.status.ok());
        // The new game's lineup reads cleanly and holds no records, so the old inning did not pass
        // to it.
        EXPECT_TRUE(lineup.records.empty());
    }
}

TEST(ScheduleStoreDelete, NoSelectionTouchesNothing) {
    TempTeam folder;
    folder.withSchedule({aGame(1).on(2004, 5, 1), aGame(2).on(2004, 6, 1)});
    LoadedTeam t(folder);
    ScheduleStore store(t.team);
    // As with saves, -1 and an index equal to the count mean no selection and succeed without
    // changing anything.
    EXPECT_TRUE(store.deleteEntry(-1, t.session).ok());
    EXPECT_TRUE(store.deleteEntry(2, t.session).ok());
    EXPECT_EQ(t.numbers(), (std::vector<qint16>{1, 2}));
}

TEST(ScheduleStoreDelete, FailedWriteKeepsOldFilesOnDiskAndInMemory) {
    TempTeam folder;
    folder.withSchedule({aGame(1).on(2004, 5, 1), aGame(2).on(2004, 6, 1)}).withStats({statsFor(1)});
    LoadedTeam t(folder);
    const QByteArray schedule = folder.bytes(kScheduleFile);
    const QByteArray stats = folder.bytes(kStatsFile);
    ScheduleStore store(t.team);
    {
        // Both deletions fail on the full disk; the checks below show that the table, the stats
        // count and both files are unchanged and that no `schedule.dap` or `statso.dap` is left
        // behind.
        DiskFull full;
        EXPECT_FALSE(store.deleteEntry(0, t.session).ok());
        EXPECT_FALSE(store.deleteEntry(1, t.session).ok());
    }
    EXPECT_EQ(t.numbers(), (std::vector<qint16>{1, 2}));
    EXPECT_EQ(t.team.StatsRecordCount(), 1);
    EXPECT_EQ(folder.bytes(kScheduleFile), schedule);
    EXPECT_EQ(folder.bytes(kStatsFile), stats);
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("schedule.dap"))));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("statso.dap"))));
}

TEST(SchedulePickLists, DistinctTrimmedValuesInScheduleOrder) {
    // Values are trimmed and blanks are dropped; duplicates are matched with case, so "Eagles" and
    // "eagles" both stay; order follows the first time each value appears.
    const std::vector<ScheduleRecord> schedule = {
        aGame(1).against("Eagles").at(" 6 pm", "Park"), aGame(2).against("eagles").at("6 pm", ""),
        aGame(3).against(" Eagles ").at("", "Park "), aGame(4).against("   ").at("7 pm", "Field")};
    const SchedulePickLists lists = RefreshPickLists(schedule);
    EXPECT_EQ(lists.opponents, (QStringList{"Eagles", "eagles"}));
    EXPECT_EQ(lists.times, (QStringList{"6 pm", "7 pm"}));
    EXPECT_EQ(lists.locations, (QStringList{"Park", "Field"}));
}
