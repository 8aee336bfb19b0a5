/*
 * Exercises the roster and admin record writers against a temporary team folder. Each test seeds
 * files through TempTeam, loads them into a TeamStore with LoadTeam, calls SaveNewPlayer,
 * SavePlayer, RemovePlayer or SaveAdminRecord, and then compares the in-memory table with what
 * RecordFile reads back from disk. Together the tests pin down the writers' rules: player ids come
 * from a counter file and are never given out twice, and the roster stays sorted by last name.
 * Texts are trimmed and cut to their record widths, rows are 1-based and rows off the roster
 * change nothing, and a failed write leaves both memory and files as they were.
 */
#include "core/common/Names.h"
#include "core/common/Sorting.h"
#include "core/store/LoadTeam.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"
#include "core/team/TeamRecords.h"
#include "support/Builders.h"
#include "support/TempTeam.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace dv;
using dv::test::aPlayer;
using dv::test::DiskFull;
using dv::test::TempTeam;

namespace {

// Loads the folder into a fresh TeamStore at a fixed date, so every test sees the same clock; a
// failed load fails the test but still returns the store.
TeamStore load(const TempTeam& t) {
    TeamStore team;
    team.TeamFolder = t.folder();
    EXPECT_TRUE(LoadTeam(team, QDateTime(QDate(2004, 6, 10), QTime(12, 0))));
    return team;
}

PlayerValues named(const QString& first, const QString& last) {
    PlayerValues v;
    v.FirstName = first;
    v.LastName = last;
    return v;
}

std::vector<PlayerRecord> onDisk(const TempTeam& t) {
    // Reads every player record back from the roster file, independent of the loaded TeamStore.
    return RecordFile<PlayerRecord>::readAll(t.file(kRosterFile), CountRule::Nearest).records;
}

QStringList lastNames(const std::vector<PlayerRecord>& players) {
    QStringList out;
    for (const auto& p : players)
        out << p.LastName.trimmed();
    return out;
}

qint16 lastIdOnDisk(const TempTeam& t) {
    const QByteArray b = t.bytes(kPlayerCounterFile);
    // A counter file shorter than two bytes reads as id 0.
    return b.size() >= 2 ? PlayerCounterRecord::decode(b).LastId : 0;
}

} // namespace

TEST(TeamRecords, FirstIdIsOneAndIdsAreNeverGivenOutAgain) {
    TempTeam t;
    TeamStore team = load(t);
    // Rows are 1-based; the first player ever gets id 1, and the counter file is written with it.
    EXPECT_EQ(SaveNewPlayer(team, named("Ann", "Lee")).row, 1);
    EXPECT_EQ(team.Players[0].PlayerId, 1);
    EXPECT_EQ(lastIdOnDisk(t), 1);
    ASSERT_TRUE(SaveNewPlayer(team, named("Bo", "Kim")).status);
    ASSERT_TRUE(RemovePlayer(team, 2).ok()); // Lee, the newest id is 2 (Kim)
    // Removing a player does not take the counter back.
    EXPECT_EQ(lastIdOnDisk(t), 2);

    TeamStore reloaded = load(t);
    ASSERT_TRUE(SaveNewPlayer(reloaded, named("Cy", "Ash")).status);
    // The reloaded counter gives id 3, and Ash sorts to row 1.
    EXPECT_EQ(reloaded.Players[0].PlayerId, 3);
    EXPECT_EQ(reloaded.LastPlayerId, 3);
    EXPECT_EQ(lastIdOnDisk(t), 3);
}

TEST(TeamRecords, CounterKeepsItsReservedHalfAndLaterBytes) {
    TempTeam t;
    // The id is followed by a reserved half and two further bytes; a save must raise only the id
    // and write the rest back unchanged.
    t.withFile(kPlayerCounterFile, QByteArray::fromHex("0500abcd" "ffff"));
    TeamStore team = load(t);
    ASSERT_TRUE(SaveNewPlayer(team, named("Ann", "Lee")).status);
    EXPECT_EQ(t.bytes(kPlayerCounterFile), QByteArray::fromHex("0600abcd" "ffff"));
}

TEST(TeamRecords, NoIdAfterTheLastPossibleOne) {
    TempTeam t;
    // The counter already stands at kLastPossiblePlayerId, so the next save must refuse rather
    // than give out another id.
    t.withFile(kPlayerCounterFile, PlayerCounterRecord{kLastPossiblePlayerId, 0}.encode());
    TeamStore team = load(t);
    const RosterResult r = SaveNewPlayer(team, named("Ann", "Lee"));
    EXPECT_FALSE(r.status.ok());
    EXPECT_FALSE(r.status.error().isEmpty());
    EXPECT_EQ(r.row, 0);
    EXPECT_EQ(team.PlayerCount(), 0);
    EXPECT_EQ(team.LastPlayerId, kLastPossiblePlayerId);
    EXPECT_EQ(lastIdOnDisk(t), kLastPossiblePlayerId);
    // The refusal comes before any roster write, so the file stays empty and the counter keeps its
    // value.
    EXPECT_TRUE(t.bytes(kRosterFile).isEmpty());
}

TEST(TeamRecords, ExchangeSortOrderAndItsSwapOfEqualKeys) {
    struct E {
        QString key;
        int tag;
    };
    std::vector<E> table{{"B", 1}, {"B", 2}, {"A", 3}};
    // Traced from the expected result: A3 comes first, then the two B entries end reversed, so
    // equal keys do not keep their order under ExchangeSort.
    ExchangeSort(table, [](const E& a, const E& b) { return a.key < b.key; });
    EXPECT_EQ(table[0].tag, 3);
    EXPECT_EQ(table[1].tag, 2);
    EXPECT_EQ(table[2].tag, 1);
}

TEST(TeamRecords, RosterIsSortedByPaddedUpperCasedLastName) {
    TempTeam t;
    t.withPlayers({aPlayer().named("A", "Smithers").id(1), aPlayer().named("B", "Baker").id(2)});
    TeamStore team = load(t);
    // Smith must sort before Smithers: with last names padded with blanks, the blank after "Smith"
    // compares below the E of "Smithers".
    ASSERT_TRUE(SaveNewPlayer(team, named("C", "Smith")).status);
    // "adams" sorts before "Baker" only because the keys are upper-cased; by raw code units a
    // lower-case a would follow B.
    ASSERT_TRUE(SaveNewPlayer(team, named("D", "adams")).status);
    const RosterResult empty = SaveNewPlayer(team, named("E", ""));
    EXPECT_EQ(empty.row, 1); // an empty last name sorts first
    EXPECT_EQ(lastNames(team.Players), QStringList({"", "adams", "Baker", "Smith", "Smithers"}));
    // The file holds the same order as memory.
    EXPECT_EQ(lastNames(onDisk(t)), lastNames(team.Players));
    EXPECT_EQ(team.Players[1].LastName.trimmed(), QStringLiteral("adams")); // stored case kept
}

TEST(TeamRecords, NewPlayerSortingFirstMovesEveryoneDown) {
    TempTeam t;
    t.withPlayers({aPlayer().named("A", "Cole").id(1), aPlayer().named("B", "Dunn").id(2)});
    TeamStore team = load(t);
    // Abel sorts ahead of both existing players, so it takes row 1 and the others shift down,
    // while it still gets the next id, 3.
    const RosterResult r = SaveNewPlayer(team, named("Z", "Abel"));
    EXPECT_EQ(r.row, 1);
    const auto disk = onDisk(t);
    ASSERT_EQ(disk.size(), 3u);
    EXPECT_EQ(disk[0].PlayerId, 3);
    EXPECT_EQ(lastNames(disk), QStringList({"Abel", "Cole", "Dunn"}));
}

TEST(TeamRecords, SavedPlayerKeepsIdAndReportsItsNewRow) {
    TempTeam t;
    t.withPlayers({aPlayer().named("A", "Abel").id(4), aPlayer().named("B", "Cole").id(9)});
    TeamStore team = load(t);
    PlayerValues v = named("", "Zane");
    // Row 1 (Abel, id 4) renamed Zane now sorts after Cole, so the save reports row 2 and the
    // player keeps id 4.
    const RosterResult r = SavePlayer(team, 1, v);
    EXPECT_EQ(r.row, 2);
    EXPECT_EQ(team.Players[1].PlayerId, 4);
    // An empty first name still leaves the two-blank separator in the display name.
    EXPECT_EQ(PlayerDisplayName(team.Players[1].FirstName, team.Players[1].LastName), QStringLiteral("  Zane"));
    EXPECT_EQ(lastNames(onDisk(t)), QStringList({"Cole", "Zane"}));
}

TEST(TeamRecords, RowsNotOnTheRosterTouchNothing) {
    TempTeam t;
    t.withPlayers({aPlayer().named("A", "Abel").id(1)});
    TeamStore team = load(t);
    const QByteArray before = t.bytes(kRosterFile);
    // With one player, rows 0, -1 and 2 all lie outside the 1-based range: SavePlayer reports row
    // 0, and RemovePlayer returns success without touching anything.
    for (int row : {0, -1, 2}) {
        EXPECT_EQ(SavePlayer(team, row, named("X", "Y")).row, 0) << row;
        EXPECT_TRUE(RemovePlayer(team, row).ok()) << row;
    }
    EXPECT_EQ(team.PlayerCount(), 1);
    EXPECT_EQ(team.Players[0].FirstName.trimmed(), QStringLiteral("A"));
    EXPECT_EQ(t.bytes(kRosterFile), before);
}

TEST(TeamRecords, TextsAreTrimmedAndCutAtTheirWidths) {
    TempTeam t;
    TeamStore team = load(t);
    PlayerValues v = named("  Ann ", " Lee");
    v.Notes = QString(250, QLatin1Char('n'));
    v.Email = QString(60, QLatin1Char('e'));
    v.BirthDate = QStringLiteral("June 10, 1990");
    v.Age = QStringLiteral("14");
    v.PostalCode = QStringLiteral("  12345");
    v.GloveIssued = true;
    ASSERT_TRUE(SaveNewPlayer(team, v).status);
    PlayerRecord p = onDisk(t).at(0);
    // Stored texts are trimmed and padded with blanks to their width, 25 for a first name; Notes
    // are cut from 250 to 200 characters and Email from 60 to 50.
    EXPECT_EQ(p.FirstName.str(), QStringLiteral("Ann").leftJustified(25));
    EXPECT_EQ(p.Notes.str(), QString(200, QLatin1Char('n')));
    EXPECT_EQ(p.Email.str(), QString(50, QLatin1Char('e')));
    EXPECT_EQ(p.Age.str(), QStringLiteral("14"));
    // A true box is stored as -1 and a false one as 0.
    EXPECT_EQ(p.GloveIssued, -1);
    EXPECT_EQ(p.JerseyIssued, 0);
    // A new player's postal code is trimmed; an existing player's is stored
    // as typed.
    EXPECT_EQ(p.PostalCode.trimmed(), QStringLiteral("12345"));
    ASSERT_TRUE(SavePlayer(team, 1, v).status);
    // Row 1 saved again keeps the leading blanks and is padded to 20.
    EXPECT_EQ(onDisk(t).at(0).PostalCode.str(), QStringLiteral("  12345").leftJustified(20));
}

// A character outside the code page is stored as "?"; memory must say the
// same, or the player's name differs from what a restart reads back.
TEST(TeamRecords, AShownNameIsWhatTheFileHoldsBeforeAndAfterAReload) {
    TempTeam t;
    TeamStore team = load(t);
    // By the expected names below, Ł and ś become "?" while ë is kept; the jersey "Ω1" is checked
    // only for memory matching the reload.
    ASSERT_TRUE(SaveNewPlayer(team, named(QStringLiteral("Łukasz"), QStringLiteral("Nowak"))).status);
    PlayerValues changed = named(QStringLiteral("Zoë"), QStringLiteral("Wiśniewska"));
    changed.JerseyNumber = QStringLiteral("Ω1");
    ASSERT_TRUE(SaveNewPlayer(team, changed).status);
    // Saving row 2 again converts the same values once more and must give the same stored text as
    // the new save did.
    ASSERT_TRUE(SavePlayer(team, 2, changed).status);
    const TeamStore reloaded = load(t);
    ASSERT_EQ(team.PlayerCount(), 2);
    ASSERT_EQ(reloaded.PlayerCount(), 2);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(team.Players[k].FirstName.str(), reloaded.Players[k].FirstName.str()) << k;
        EXPECT_EQ(team.Players[k].LastName.str(), reloaded.Players[k].LastName.str()) << k;
        EXPECT_EQ(team.Players[k].JerseyNumber.str(), reloaded.Players[k].JerseyNumber.str()) << k;
    }
    EXPECT_EQ(PlayerDisplayName(team.Players[0].FirstName, team.Players[0].LastName),
              QStringLiteral("?ukasz  Nowak"));
    EXPECT_EQ(PlayerDisplayName(team.Players[1].FirstName, team.Players[1].LastName),
              QStringLiteral("Zoë  Wi?niewska"));
}

TEST(TeamRecords, RemovingRowTwoOfFiveMovesTheLastIntoTheGapThenSorts) {
    TempTeam t;
    t.withPlayers({aPlayer().named("1", "A").id(1), aPlayer().named("2", "B").id(2), aPlayer().named("3", "C").id(3),
                   aPlayer().named("4", "D").id(4), aPlayer().named("5", "E").id(5)});
    // Left over from an interrupted removal: none of it may reach the roster.
    t.withFile(kRosterTempFile, QByteArray(PlayerRecord::Size * 9, 'x'));
    TeamStore team = load(t);
    // Removing row 2 (B) of five: the file shrinks to four records, still sorted, and the
    // temporary file used on the way is gone.
    ASSERT_TRUE(RemovePlayer(team, 2).ok());
    EXPECT_EQ(lastNames(team.Players), QStringList({"A", "C", "D", "E"}));
    EXPECT_EQ(t.bytes(kRosterFile).size(), 4 * PlayerRecord::Size);
    EXPECT_EQ(lastNames(onDisk(t)), lastNames(team.Players));
    EXPECT_FALSE(QFile::exists(t.file(kRosterTempFile)));
    // The counter keeps the highest id handed out, 5.
    EXPECT_EQ(lastIdOnDisk(t), 5);
}

TEST(TeamRecords, RemovingTheOnlyPlayerLeavesAnEmptyFileAndTheCounter) {
    TempTeam t;
    t.withPlayers({aPlayer().named("A", "Abel").id(7)});
    TeamStore team = load(t);
    ASSERT_TRUE(RemovePlayer(team, 1).ok());
    EXPECT_EQ(team.PlayerCount(), 0);
    // The roster file stays in place but empty, and the counter still reads 7.
    EXPECT_TRUE(QFile::exists(t.file(kRosterFile)));
    EXPECT_EQ(t.bytes(kRosterFile).size(), 0);
    EXPECT_EQ(team.LastPlayerId, 7);
    EXPECT_EQ(lastIdOnDisk(t), 7);
    EXPECT_TRUE(RemovePlayer(team, 1).ok()); // an empty roster: nothing to do
}

TEST(TeamRecords, AdminRecordStoresTrimmedBoxesAndKeepsTheRest) {
    TempTeam t;
    AdminRecord second;
    second.Team = QStringLiteral("second");
    // The first admin record has a reserved byte set at offset 400, and a second record follows
    // it; a save may rewrite only the first record's fields.
    t.withFile(kAdminFile, [] {
        AdminRecord a;
        a.raw[400] = 'R'; // reserved
        return a.encode();
    }() + second.encode());
    TeamStore team = load(t);
    AdminValues v;
    v.Team = QStringLiteral("  Hawks ");
    v.HeadCoachEmail = QString(60, QLatin1Char('m'));
    v.AssistCoach2Phone = QStringLiteral("555-1234");
    // Innings are parsed from the box text; the case table below covers what is kept.
    v.Innings = QStringLiteral("7");
    v.AllowFloat = true;
    ASSERT_TRUE(SaveAdminRecord(team, v).ok());
    EXPECT_EQ(team.InningsPerGame, 7);
    const QByteArray bytes = t.bytes(kAdminFile);
    ASSERT_EQ(bytes.size(), 2 * AdminRecord::Size);
    const AdminRecord a = AdminRecord::decode(bytes.left(AdminRecord::Size));
    EXPECT_EQ(a.Innings, 7);
    EXPECT_EQ(a.Team.str(), QStringLiteral("Hawks").leftJustified(50));
    EXPECT_EQ(a.HeadCoachEmail.str(), QString(50, QLatin1Char('m')));
    EXPECT_EQ(a.AssistCoach2Phone.trimmed(), QStringLiteral("555-1234"));
    // League, never typed, is stored as 50 blanks.
    EXPECT_EQ(a.League.str(), QString(50, QLatin1Char(' ')));
    EXPECT_EQ(a.AllowFloat, 1);
    EXPECT_EQ(bytes[400], 'R');
    // The second record is written back byte for byte.
    EXPECT_EQ(bytes.mid(AdminRecord::Size), second.encode());
}

TEST(TeamRecords, InningsBoxTextsAndWhatTheyStore) {
    // Stored is the parsed box value, or 0 when it does not parse; in memory, empty, "x" and "3"
    // give 9, while "7" and " 6" keep their values, so a leading blank still parses.
    struct Case {
        const char* box;
        qint16 stored;
        qint16 inMemory;
    } cases[] = {{"", 0, 9}, {"7", 7, 7}, {"x", 0, 9}, {"3", 3, 9}, {" 6", 6, 6}};
    TempTeam t;
    TeamStore team = load(t);
    for (const Case& c : cases) {
        AdminValues v;
        v.Innings = QString::fromLatin1(c.box);
        ASSERT_TRUE(SaveAdminRecord(team, v).ok());
        EXPECT_EQ(AdminRecord::decode(t.bytes(kAdminFile)).Innings, c.stored) << c.box;
        EXPECT_EQ(team.InningsPerGame, c.inMemory) << c.box;
    }
}

TEST(TeamRecords, FailedWritesLeaveFileAndTableAsTheyWere) {
    TempTeam t;
    t.withPlayers({aPlayer().named("1", "A").id(1), aPlayer().named("2", "B").id(2), aPlayer().named("3", "C").id(3)});
    TeamStore team = load(t);
    const QByteArray roster = t.bytes(kRosterFile);
    const QByteArray admin = t.bytes(kAdminFile);
    const QByteArray counter = t.bytes(kPlayerCounterFile);
    {
        // Writes fail while full is in scope, and every writer must fail and report it.
        DiskFull full;
        AdminValues v;
        v.Team = QStringLiteral("Changed");
        v.Innings = QStringLiteral("6");
        EXPECT_FALSE(SaveAdminRecord(team, v).ok());
        const RosterResult added = SaveNewPlayer(team, named("N", "New"));
        EXPECT_FALSE(added.status.ok());
        EXPECT_EQ(added.row, 0);
        EXPECT_FALSE(SavePlayer(team, 1, named("X", "Zed")).status.ok());
        const Status removed = RemovePlayer(team, 1);
        EXPECT_FALSE(removed.ok());
        // A failed removal carries a non-empty message.
        EXPECT_FALSE(removed.error().isEmpty());
    }
    // After the block, memory and all three files match what was loaded, and no temporary roster
    // file is left.
    EXPECT_EQ(team.AdminRecs.Team.trimmed(), QStringLiteral("Hawks"));
    EXPECT_EQ(team.InningsPerGame, 9);
    EXPECT_EQ(team.LastPlayerId, 3);
    EXPECT_EQ(lastNames(team.Players), QStringList({"A", "B", "C"}));
    EXPECT_EQ(t.bytes(kRosterFile), roster);
    EXPECT_EQ(t.bytes(kAdminFile), admin);
    EXPECT_EQ(t.bytes(kPlayerCounterFile), counter);
    EXPECT_FALSE(QFile::exists(t.file(kRosterTempFile)));
}

TEST(TeamRecords, IdOnDiskStaysUsedWhenTheRosterWriteFails) {
    TempTeam t;
    TeamStore team = load(t);
    // The roster file cannot be replaced while a folder stands in its place.
    QFile::remove(t.file(kRosterFile));
    QDir().mkdir(t.file(kRosterFile));
    EXPECT_FALSE(SaveNewPlayer(team, named("Ann", "Lee")).status.ok());
    EXPECT_EQ(team.PlayerCount(), 0);
    // The counter was written before the roster write failed, so id 1 stays used on disk.
    EXPECT_EQ(lastIdOnDisk(t), 1);
    QDir().rmdir(t.file(kRosterFile));
    ASSERT_TRUE(SaveNewPlayer(team, named("Ann", "Lee")).status);
    // Once the folder is gone the retry gets id 2, never the spent id 1.
    EXPECT_EQ(team.Players[0].PlayerId, 2);
}
