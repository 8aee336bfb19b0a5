/*
 * Covers LoadTeam filling a TeamStore from a team folder: creating missing files, turning each
 * file's length into a record count by its own rule, taking settings from the first admin record,
 * computing ages on the load's day and finding the largest game number among schedule, statistics
 * and lineup file names. MigrateLegacyData is checked moving an older layout's record files into a
 * team folder named by its admin record, keeping bits, refusing unusable or taken names and
 * finishing on a later run after a failure. The TeamFolders name helpers are checked last.
 * TempTeam builds each folder and loaded() runs a load that is expected to succeed.
 */
#include "core/store/LoadTeam.h"
#include "core/store/MigrateLegacyData.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"
#include "support/Builders.h"
#include "support/TempTeam.h"
#include "support/Umask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace dv;
using namespace dv::test;

namespace {

// The moment of every load here; ages are counted from it and a new team's CalendarDate equals it.
const QDateTime kJune10(QDate(2004, 6, 10), QTime(12, 0));

// EXPECT rather than ASSERT, so a failed load is reported but the store is still returned for the
// caller's own checks.
TeamStore loaded(const TempTeam& t) {
    TeamStore store;
    store.TeamFolder = t.folder();
    EXPECT_TRUE(LoadTeam(store, kJune10));
    return store;
}

} // namespace

// A folder holding only an empty admin file loads as an empty team with defaults (9 innings, a
// name of 50 NULs, the load's moment as date), and the load creates the other five files, all left
// at zero bytes.
TEST(LoadTeam, NewTeamLoadsEmptyAndCreatesItsSixFiles) {
    TempTeam t;
    QDir(t.folder()).removeRecursively();
    QDir().mkpath(t.folder());
    QFile(t.file(kAdminFile)).open(QIODevice::WriteOnly);

    const TeamStore s = loaded(t);
    EXPECT_EQ(s.ScheduleCount() + s.StatsRecordCount() + s.PlayerCount() + s.FieldNameCount(), 0);
    EXPECT_EQ(s.LastGameId, 0);
    EXPECT_EQ(s.LastPlayerId, 0);
    EXPECT_EQ(s.InningsPerGame, 9);
    EXPECT_EQ(s.FloatAllowed, 0);
    EXPECT_EQ(s.TeamName, QString(50, QChar(0)));
    EXPECT_EQ(s.CalendarDate, kJune10);
    for (const QString& f : {kScheduleFile, kStatsFile, kRosterFile, kFieldsFile, kAdminFile, kPlayerCounterFile}) {
        EXPECT_TRUE(QFileInfo::exists(t.file(f))) << f.toStdString();
        EXPECT_EQ(QFileInfo(t.file(f)).size(), 0) << f.toStdString();
    }
}

// A team folder that does not exist fails the load, resets the store, and is not created by it.
TEST(LoadTeam, MissingFolderLoadsNothingAndCreatesNothing) {
    TempTeam t;
    TeamStore s;
    s.TeamFolder = t.programFolder() + QStringLiteral("/Gone/");
    EXPECT_FALSE(LoadTeam(s, kJune10));
    EXPECT_EQ(s.NoTeam, 1);
    EXPECT_TRUE(s.TeamFolder.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(t.programFolder() + QStringLiteral("/Gone")));
}

// LastGameId is the largest game number, 9, not the last one read, and the negative -5 does not
// lower it.
TEST(LoadTeam, ScheduleShortBySixBytesStillCountsLastRecordAndLastGameIdIsTheLargest) {
    TempTeam t;
    t.withSchedule({aGame(2).on(2004, 4, 1), aGame(9).on(2004, 4, 2), aGame(3).on(2004, 4, 3),
                    aGame(-5).on(2004, 4, 4), aGame(4).on(2004, 4, 5)});
    // Five schedule records of 393 bytes each: 5 × 393 = 1965.
    EXPECT_EQ(t.bytes(kScheduleFile).size(), 1965);
    EXPECT_EQ(loaded(t).ScheduleCount(), 5);
    EXPECT_EQ(loaded(t).LastGameId, 9);

    // 1959 bytes is 4.98 records; the schedule rounds up, so the fifth record still counts, and
    // its game number and date lie outside the six missing bytes.
    t.withFile(kScheduleFile, t.bytes(kScheduleFile).left(1959));
    const TeamStore s = loaded(t);
    ASSERT_EQ(s.ScheduleCount(), 5);
    EXPECT_EQ(s.ScheduleRecs[4].GameNumber, 4);
    EXPECT_EQ(s.ScheduleRecs[4].GameDate, dateToOle(QDate(2004, 4, 5)));
}

// Loaded on June 10, 2004: a birthday on the load's day counts (14), one a day later does not
// (13), a future birth gives -1, and 103 keeps only its first two characters. A blank or
// unreadable date leaves the stored age.
TEST(LoadTeam, AgesAreComputedOnTheDayOfTheLoad) {
    struct Case {
        const char* born;
        const char* age;
    };
    const Case cases[] = {
        {"June 10, 1990", "14"}, {"June 11, 1990", "13"}, {"July 9, 1990", "13"},
        {"June 10, 2005", "-1"}, {"June 10, 1901", "10"}, // 103 cut to two characters
        {"", "7 "},              {"not a date", "7 "},    // kept as stored
    };
    std::vector<PlayerRecord> players;
    for (const Case& c : cases) {
        PlayerRecord p = aPlayer().named("A", "B").born(QString::fromLatin1(c.born));
        // Stored as "7", read back as "7 ": the age field is padded with a blank to two
        // characters.
        p.Age = "7";
        players.push_back(p);
    }
    TempTeam t;
    t.withPlayers(players);
    const TeamStore s = loaded(t);
    ASSERT_EQ(s.PlayerCount(), int(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(s.Players[i].Age.str(), QString::fromLatin1(cases[i].age)) << cases[i].born;
    // Ages change in memory only.
    EXPECT_EQ(RecordFile<PlayerRecord>::readAll(t.file(kRosterFile), CountRule::Nearest).records[0].Age.str(),
              QStringLiteral("7 "));
}

// An innings value of 0 becomes the default 9, while 7 is kept. The team name has its blanks
// trimmed, and only the first of two admin records is used.
TEST(LoadTeam, AdminRecordGivesTheTeamSettings) {
    struct Case {
        qint16 innings;
        qint16 expected;
    };
    for (const Case c : {Case{0, 9}, Case{7, 7}}) {
        TempTeam t;
        AdminRecord a;
        a.Innings = c.innings;
        a.Team = "  Hawks ";
        a.AllowFloat = 1;
        AdminRecord second;
        second.Team = "Owls";
        t.withFile(kAdminFile, a.encode() + second.encode());
        const TeamStore s = loaded(t);
        EXPECT_EQ(s.InningsPerGame, c.expected);
        EXPECT_EQ(s.TeamName, QStringLiteral("Hawks")) << "record 1 of two";
        EXPECT_EQ(s.FloatAllowed, 1);
    }
}

// Three statistics records cut to 2.5 records round half to even, to 2. The counter file's second
// two bytes are kept in Reserved instead of being dropped. 1980 bytes, just under half a record,
// counts as none.
TEST(LoadTeam, StatsCountRoundsHalfToEvenAndCounterKeepsItsReservedWord) {
    TempTeam t;
    t.withStats({statsFor(1), statsFor(2), statsFor(3)});
    t.withFile(kStatsFile, t.bytes(kStatsFile).left(3962 * 2 + 1981));
    t.withFile(kPlayerCounterFile, QByteArray::fromHex("0c000700"));
    TeamStore s = loaded(t);
    EXPECT_EQ(s.StatsRecordCount(), 2);
    EXPECT_EQ(s.LastPlayerId, 12);
    EXPECT_EQ(s.PlayerCounterRecs.Reserved, 7);

    t.withFile(kStatsFile, QByteArray(1980, '\1'));
    EXPECT_EQ(loaded(t).StatsRecordCount(), 0);
}

// A second load into the same store replaces every table and recomputes LastGameId, which falls
// back to 0 rather than keeping the first load's value.
TEST(LoadTeam, ReloadReplacesEveryTable) {
    TempTeam t;
    t.withSchedule({aGame(1).on(2004, 4, 1)}).withPlayers({aPlayer().named("A", "B").id(1)});
    TeamStore s = loaded(t);
    t.withSchedule({}).withPlayers({});
    s.TeamFolder = t.folder();
    ASSERT_TRUE(LoadTeam(s, kJune10));
    EXPECT_EQ(s.ScheduleCount(), 0);
    EXPECT_EQ(s.PlayerCount(), 0);
    EXPECT_EQ(s.LastGameId, 0);
}

// A team named "Existing" already exists in the program folder. That same folder is also where the
// older layout's files are written, beside the team folders.
class Migration : public ::testing::Test {
protected:
    // The program folder doubles as the folder of the older layout.
    TempTeam program{QStringLiteral("Existing")};
    QString legacy = program.programFolder();
    TeamStore store;

    // Writes raw bytes under a name in the older layout; a failed open ends only this helper.
    void writeLegacy(const QString& name, const QByteArray& bytes) {
        QFile f(legacy + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The admin record's team name is what migration uses to choose the target team folder.
    void writeLegacyAdmin(const QString& team) {
        AdminRecord a;
        a.Team = team;
        writeLegacy(kAdminFile, a.encode());
    }
    bool inLegacy(const QString& name) const { return QFileInfo::exists(legacy + QLatin1Char('/') + name); }
};

// Record files and the lineup of game 3 move into the Hawks folder, while the unrelated notes file
// stays. The moved folder then loads as a team.
TEST_F(Migration, MovesRecordFilesIntoTheTeamFolderAndLeavesOtherFiles) {
    writeLegacyAdmin(QStringLiteral("Hawks"));
    writeLegacy(kScheduleFile, aGame(3).on(2004, 4, 1).build().encode());
    writeLegacy(kStatsFile, statsFor(3).encode());
    writeLegacy(GameLineupFile(3), "lineup");
    writeLegacy(QStringLiteral("notes.txt"), "keep me");

    MigrateLegacyData(store, program.programFolder(), legacy);

    // The path is joined directly to file names below, so it ends with a separator.
    const QString hawks = teamFolderPath(program.programFolder(), QStringLiteral("Hawks"));
    for (const QString& f : {kAdminFile, kScheduleFile, kStatsFile, GameLineupFile(3)}) {
        EXPECT_TRUE(QFileInfo::exists(hawks + f)) << f.toStdString();
        EXPECT_FALSE(inLegacy(f)) << f.toStdString();
    }
    EXPECT_TRUE(inLegacy(QStringLiteral("notes.txt")));
    EXPECT_EQ(trimBlanks(store.LegacyTeamName), QStringLiteral("Hawks"));
    TeamStore moved;
    moved.TeamFolder = hawks;
    ASSERT_TRUE(LoadTeam(moved, kJune10));
    EXPECT_EQ(moved.ScheduleCount(), 1);
}

// A move takes the files' bits along: a roster kept private in the old
// layout is not left readable by everyone in its new folder.
TEST_F(Migration, MovedFilesKeepTheirBits) {
    // With umask 022 a new file gets 0644. The roster set to 0600 must still be 0600 after the
    // move, while the admin file shows the ordinary 0644.
    const test::Umask mask(022);
    writeLegacyAdmin(QStringLiteral("Hawks"));
    writeLegacy(kRosterFile, aPlayer().named("Ann", "Lee").build().encode());
    ASSERT_EQ(::chmod(QFile::encodeName(legacy + QLatin1Char('/') + kRosterFile).constData(), 0600), 0);
    MigrateLegacyData(store, program.programFolder(), legacy);
    const QString hawks = teamFolderPath(program.programFolder(), QStringLiteral("Hawks"));
    const auto bits = [](const QString& path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };
    EXPECT_EQ(bits(hawks + kRosterFile), 0600);
    EXPECT_EQ(bits(hawks + kAdminFile), 0644);
}

// An empty admin file names no team: it is deleted and the schedule is not moved.
TEST_F(Migration, EmptyAdminFileIsDeletedAndNothingMoves) {
    writeLegacy(kAdminFile, {});
    writeLegacy(kScheduleFile, "x");
    MigrateLegacyData(store, program.programFolder(), legacy);
    EXPECT_FALSE(inLegacy(kAdminFile));
    EXPECT_TRUE(inLegacy(kScheduleFile));
}

// Each name is unusable: blank, "..", containing a slash, an existing team's, or an all-NUL
// record. Every run rewrites the legacy files and checks that nothing moved.
TEST_F(Migration, UnusableNamesAndExistingTeamsLeaveEverythingInPlace) {
    for (const QString& name : {QStringLiteral("   "), QStringLiteral(".."), QStringLiteral("a/b"),
                                QStringLiteral("Existing"), QString()}) {
        if (name.isNull()) {
            // 810 zero bytes is one whole admin record whose name is all NULs.
            writeLegacy(kAdminFile, QByteArray(810, '\0')); // never written: NUL name
        } else {
            writeLegacyAdmin(name);
        }
        writeLegacy(kScheduleFile, "x");
        // The existing team's admin bytes are read before each run, so any overwrite by migration
        // shows as a difference.
        const QByteArray existingAdmin = program.bytes(kAdminFile);
        MigrateLegacyData(store, program.programFolder(), legacy);
        EXPECT_TRUE(inLegacy(kAdminFile)) << name.toStdString();
        EXPECT_TRUE(inLegacy(kScheduleFile)) << name.toStdString();
        EXPECT_EQ(program.bytes(kAdminFile), existingAdmin) << "never copied over an existing team";
    }
}

// Under a full disk, migration keeps both source files and writes no admin file into the target,
// so that folder is not yet a team. A later run with space completes the move.
TEST_F(Migration, FailedCopyKeepsTheSourceAndTheTargetIsNoTeamYet) {
    writeLegacyAdmin(QStringLiteral("Hawks"));
    writeLegacy(kScheduleFile, aGame(3).on(2004, 4, 1).build().encode());
    {
        DiskFull full;
        MigrateLegacyData(store, program.programFolder(), legacy);
    }
    EXPECT_TRUE(inLegacy(kAdminFile));
    EXPECT_TRUE(inLegacy(kScheduleFile));
    const QString hawks = teamFolderPath(program.programFolder(), QStringLiteral("Hawks"));
    EXPECT_FALSE(QFileInfo::exists(hawks + kAdminFile));

    // The next start finishes the move.
    MigrateLegacyData(store, program.programFolder(), legacy);
    EXPECT_FALSE(inLegacy(kAdminFile));
    EXPECT_TRUE(QFileInfo::exists(hawks + kScheduleFile));
}

// GameLineupFile prefixes a blank and keeps a minus sign. Plain folder names reject empty,
// blank-only, dot and dot-dot, slashes, backslashes, tabs and NUL, but "..." passes. Settings wrap
// a trimmed name in backslashes, and reading one back rejects a name that is not plain.
TEST(TeamFolders, NamesAndSettings) {
    EXPECT_EQ(GameLineupFile(12), QStringLiteral(" 12.dax"));
    EXPECT_EQ(GameLineupFile(-3), QStringLiteral(" -3.dax"));
    struct Case {
        QString name;
        bool plain;
    };
    const Case cases[] = {
        {QStringLiteral("Hawks"), true},  {QStringLiteral(" Blue Jays "), true}, {QString(), false},
        {QStringLiteral("  "), false},    {QStringLiteral("."), false},          {QStringLiteral(".."), false},
        {QStringLiteral("a/b"), false},   {QStringLiteral("a\\b"), false},       {QStringLiteral("a\tb"), false},
        {QString(QChar(0)), false},       {QStringLiteral("..."), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPlainFolderName(c.name), c.plain) << c.name.toStdString();
    EXPECT_EQ(teamSettingValue(QStringLiteral(" Hawks ")), QStringLiteral("\\Hawks\\"));
    EXPECT_EQ(teamNameFromSetting(QStringLiteral("\\Hawks\\")), QStringLiteral("Hawks"));
    EXPECT_EQ(teamNameFromSetting(QStringLiteral("\\..\\")), QString());
    EXPECT_EQ(teamNameFromSetting(QStringLiteral("\\a/b\\")), QString());
}

// Statistics for game 9 with no schedule entry still raise LastGameId to 9.
TEST(LoadTeam, StatisticsWithoutTheirGameKeepTheirNumberFromBeingGivenOutAgain) {
    TempTeam t;
    t.withSchedule({aGame(2).on(2004, 5, 1)});
    GameStatsRecord orphan;
    orphan.GameNumber = 9;
    t.withStats({orphan});
    EXPECT_EQ(loaded(t).LastGameId, 9);
}

// A lineup file whose game is gone does too, named as the program names
// the file of a game; a name it would never look for a lineup under does not.
TEST(LoadTeam, LineupFilesWithoutTheirGameKeepTheirNumberFromBeingGivenOutAgain) {
    // Only the exact form of a blank, a canonical positive number within qint16 and ".dax" counts.
    // A leading zero, plus or minus sign, missing or extra blank, other case, suffix, inner blank,
    // empty number, or 99999 (over 32767) leaves 2. " 1.dax" counts but is smaller than 2.
    struct Case {
        const char* name;
        qint16 lastGameId;
    };
    const Case cases[] = {
        {" 9.dax", 9}, {" 32767.dax", 32767}, {" 1.dax", 2},  {" 09.dax", 2}, {" +9.dax", 2},
        {"9.dax", 2},  {"  9.dax", 2},        {" 9.DAX", 2},  {" 9.dax~", 2}, {" 9 .dax", 2},
        {" .dax", 2},  {" 99999.dax", 2},     {" -9.dax", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempTeam t;
        t.withSchedule({aGame(2).on(2004, 5, 1)});
        t.withFile(QString::fromLatin1(c.name), "lineup");
        EXPECT_EQ(loaded(t).LastGameId, c.lastGameId);
    }
    TempTeam folderInPlace;
    folderInPlace.withSchedule({aGame(2).on(2004, 5, 1)});
    // A folder under a lineup's name still raises the number: only the name is judged.
    ASSERT_TRUE(QDir().mkpath(folderInPlace.file(GameLineupFile(12))));
    EXPECT_EQ(loaded(folderInPlace).LastGameId, 12) << "the lineup of game 12 could not be shown either";
}

// The statistics become records only when first used, from the bytes the
// load read: a file changed on disk after the load does not reach them.
TEST(LoadTeam, StatisticsFirstUsedAreTheFileAsLoaded) {
    TempTeam t;
    t.withStats({statsFor(4), statsFor(12)});
    // 3962 + 1982 bytes: the second part is past half a record (1981 bytes), so it counts as a
    // record with game 12.
    t.withFile(kStatsFile, t.bytes(kStatsFile).left(3962 + 1982)); // a short second record that counts
    TeamStore s = loaded(t);
    EXPECT_EQ(s.LastGameId, 12);
    // The file is rewritten after the load; the statistics, decoded on first use, must still come
    // from the bytes the load read.
    t.withStats({statsFor(30)});
    ASSERT_EQ(s.StatsRecordCount(), 2);
    EXPECT_EQ(s.StatsRecords()[1].GameNumber, 12);
}
