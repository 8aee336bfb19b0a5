/*
 * Checks how a game's grid is written to the team's stats file. AppendStatsRecord saves a game
 * that has no record, UpdateStatsRecord saves one loaded at a known table index, and
 * DeleteStatsRecord removes one. StatsGridHasData and OtherModeHasData decide whether a save keeps
 * or removes a record. Through withRecords, each test keeps the file and the in-memory table
 * alike. It then reads the written bytes back at fixed offsets to check each field, the values the
 * grid works out, and that the mode not shown and the reserved bytes survive.
 */
#include "StatsTestGrid.h"

#include "core/stats/StatsFile.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"
#include "core/store/TeamStore.h"
#include "support/Builders.h"
#include "support/TempTeam.h"

#include <QFile>
#include <QtEndian>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::TestGrid;
using C = StatCol;
using Save = StatsGrid::SaveButton;

// Record fields are little-endian; these read one 16-bit integer or one 32-bit float at a byte
// offset.
qint16 i16At(const QByteArray& b, int offset) { return qFromLittleEndian<qint16>(b.constData() + offset); }
float f32At(const QByteArray& b, int offset) { return qFromLittleEndian<float>(b.constData() + offset); }

// A team folder with a stats file, its table in memory and a grid of the
// given players (ids 1 to n) showing game 7.
struct StatsFileFixture : ::testing::Test {
    test::TempTeam folder;
    TeamStore team;

    // Writes the records to the file and puts the same records in the table, so both start out
    // equal.
    void withRecords(std::vector<GameStatsRecord> records) {
        folder.withStats(records);
        team.StatsRecords() = std::move(records);
    }
    void SetUp() override {
        team.TeamFolder = folder.folder();
        withRecords({});
    }
    // An index of -1 means no stored record, so the grid shows Command1; otherwise it shows
    // Command4. The away name and date set here are the ones error messages quote.
    static void show(StatsGrid& g, qint16 game, int index = -1) {
        g.LoadedGameId = game;
        g.LoadedStatsIndex = index;
        g.VisibleSave = index < 0 ? Save::Command1 : Save::Command4;
        g.Laway = QStringLiteral("Tigers");
        g.Ldate = QStringLiteral("Apr. 05, 2004");
    }
    std::vector<GameStatsRecord> onFile() const {
        return RecordFile<GameStatsRecord>::readAll(team.file(kStatsFile), CountRule::Nearest).records;
    }
};

TEST_F(StatsFileFixture, FirstSaveAppendsEveryFieldAtItsOffset) {
    TestGrid g(3);
    show(*g, 7);
    // Row 2 gets 2 in T3 and 1 in T9. The checks below read these back as 2 strikeouts and 1
    // double, making 3 at bats and 1 hit, a 333 average and a 667 slugging.
    g.type(C::T3, 2, "2");
    g.type(C::T9, 2, "1");
    g.type(C::T3, 3, "2.5");
    g.type(C::T4, 3, "3.5");
    g->setLineText(LineRow::Thome, 3, "4");
    g->setLineText(LineRow::taway, 13, "2");
    g->setNotes("  windy  ");

    ASSERT_TRUE(AppendStatsRecord(*g, team));
    EXPECT_EQ(team.StatsRecordCount(), 1);
    EXPECT_EQ(g->VisibleSave, Save::Command4);
    EXPECT_EQ(g.session.ChangesPending, 0);

    const QByteArray b = folder.bytes(kStatsFile);
    ASSERT_EQ(b.size(), GameStatsRecord::Size);
    EXPECT_EQ(i16At(b, 0), 7);
    // Integer columns take 2 bytes per slot and float columns 4, so slot 2 of a column starts 2 or
    // 4 bytes past the column's offset.
    EXPECT_EQ(i16At(b, 2 + 2), 2);       // PlayerId slot 2
    EXPECT_EQ(i16At(b, 62 + 2), 3);      // AtBats slot 2
    EXPECT_EQ(i16At(b, 122 + 2), 1);     // Hits
    EXPECT_EQ(i16At(b, 182 + 2), 2);     // StrikeOuts
    EXPECT_EQ(i16At(b, 542 + 2), 1);     // Doubles
    EXPECT_EQ(i16At(b, 782 + 2), 333);   // BattingAvg as shown
    EXPECT_EQ(f32At(b, 962 + 4), 667.f); // Slugging
    EXPECT_EQ(f32At(b, 1082 + 4), 333.f);
    // Typed halves round to even: 2.5 to 2 and 3.5 to 4.
    EXPECT_EQ(i16At(b, 182 + 4), 2); // 2.5 to the even 2
    EXPECT_EQ(i16At(b, 242 + 4), 4); // 3.5 to the even 4
    EXPECT_EQ(i16At(b, 1382 + 2), 0); // no defensive values
    // Notes are trimmed on both sides and blank-padded to 600 bytes.
    EXPECT_EQ(b.mid(3242, 600), QByteArray("windy") + QByteArray(595, ' '));
    // The home line score starts at 3842 and the away one at 3902, 2 bytes per cell, so cell 3
    // lies at +4 and cell 13 at +24.
    EXPECT_EQ(i16At(b, 3842 + 4), 4);
    EXPECT_EQ(i16At(b, 3902 + 24), 2);
    // The 60 bytes at 1262 are written as zeros in a new record.
    EXPECT_EQ(b.mid(1262, 60), QByteArray(60, '\0'));
}

TEST_F(StatsFileFixture, AnEmptyGridSavesNothing) {
    TestGrid g(2);
    show(*g, 7);
    g->setText(C::T3, 1, "0");
    g->setNotes("only notes");
    const QByteArray before = folder.bytes(kStatsFile);
    // A zero cell and notes alone count as no data: the call succeeds but writes nothing, the
    // first save button stays, and ChangesPending reads 1 afterwards.
    ASSERT_TRUE(AppendStatsRecord(*g, team));
    EXPECT_EQ(team.StatsRecordCount(), 0);
    EXPECT_EQ(folder.bytes(kStatsFile), before);
    EXPECT_EQ(g->VisibleSave, Save::Command1);
    EXPECT_EQ(g.session.ChangesPending, 1);
}

TEST_F(StatsFileFixture, UpdateKeepsTheOtherModeAndReservedBytes) {
    GameStatsRecord stored = test::statsFor(7);
    stored.PlayerId[0] = 1;
    stored.Wins[0] = 1;
    stored.AtBats[0] = 4;
    stored.Reserved1262[0] = '\x5a';          // byte 1262
    stored.ReservedText2642[2700 - 2642] = 'r'; // byte 2700
    withRecords({stored});
    // The table is replaced by what the file reads back, so the reserved bytes are in memory for
    // the update to keep.
    team.StatsRecords() = onFile(); // as read, reserved bytes included

    TestGrid g(2); // offensive, every offensive cell and the line score empty
    show(*g, 7, 0);
    g.session.ChangesPending = 1;
    // Every offensive cell is empty, yet the record stays because its defensive win is data. The
    // offensive fields are cleared, while the win and both reserved bytes are kept.
    ASSERT_TRUE(UpdateStatsRecord(*g, team));
    ASSERT_EQ(team.StatsRecordCount(), 1);
    const QByteArray b = folder.bytes(kStatsFile);
    EXPECT_EQ(i16At(b, 62), 0);   // offensive cleared
    EXPECT_EQ(i16At(b, 2282), 1); // W kept with its player
    EXPECT_EQ(b.at(1262), '\x5a');
    EXPECT_EQ(b.at(2700), 'r');
    EXPECT_EQ(g.session.ChangesPending, 0);
    EXPECT_EQ(g->VisibleSave, Save::Command4);
}

TEST_F(StatsFileFixture, AnEmptySaveRemovesTheRecordAndTheLastTakesItsPlace) {
    withRecords({test::statsFor(5), test::statsFor(7), test::statsFor(9)});
    TestGrid g(2);
    show(*g, 7, 1);
    // With nothing in either mode, game 7's record at index 1 is removed, and game 9, the last,
    // moves into its slot in both the table and the file.
    ASSERT_TRUE(UpdateStatsRecord(*g, team));
    ASSERT_EQ(team.StatsRecordCount(), 2);
    EXPECT_EQ(team.StatsRecords()[1].GameNumber, 9);
    const auto file = onFile();
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[0].GameNumber, 5);
    EXPECT_EQ(file[1].GameNumber, 9);
    EXPECT_FALSE(QFile::exists(team.file(QStringLiteral("stats0.dax"))));
    EXPECT_EQ(g->VisibleSave, Save::Command1);

    show(*g, 9, 1);
    ASSERT_TRUE(UpdateStatsRecord(*g, team));
    // Removing the last remaining record leaves the stats file in place with zero bytes.
    show(*g, 5, 0);
    ASSERT_TRUE(UpdateStatsRecord(*g, team));
    EXPECT_EQ(team.StatsRecordCount(), 0);
    EXPECT_TRUE(QFile::exists(team.file(kStatsFile)));
    EXPECT_EQ(folder.bytes(kStatsFile).size(), 0);
}

TEST_F(StatsFileFixture, AResortedRosterKeepsEachPlayersOtherModeValues) {
    // Saved when the roster was ids 1, 2: player 2 pitched a win.
    GameStatsRecord stored = test::statsFor(7);
    stored.PlayerId = {1, 2, 3};
    stored.Wins = {0, 1, 0};
    stored.InningsPitched = {0, 4.5f, 0};
    stored.Singles = {0, 0, 9}; // a slot above today's roster
    withRecords({stored});

    // Today a new player (id 4) sorts first: rows are ids 4, 2, 1.
    Session session;
    session.FormState = Offensive;
    // The StatsGrid is built directly so the roster order can differ from ascending ids.
    StatsGrid grid(session, {4, 2, 1}, {"New", "Two", "One"}, 9);
    show(grid, 7, 0);
    grid.setText(C::T14, 1, "1"); // runs for the new player
    ASSERT_TRUE(UpdateStatsRecord(grid, team));

    const GameStatsRecord& r = team.StatsRecords()[0];
    // Slots follow today's row order, while the other mode's wins and innings move with their
    // player id. Player 2's win and 4.5 innings stay in slot 1, and the new player in slot 0 gets
    // none.
    EXPECT_EQ(r.PlayerId, (GameStatsRecord::IntColumn{4, 2, 1}));
    EXPECT_EQ(r.Runs[0], 1);
    EXPECT_EQ(r.Wins, (GameStatsRecord::IntColumn{0, 1, 0}));
    EXPECT_EQ(r.InningsPitched[1], 4.5f);
    EXPECT_EQ(r.InningsPitched[0], 0.f);
    EXPECT_EQ(r.Singles[2], 0); // slot 3 is today's row 3, written from the grid
    EXPECT_EQ(onFile()[0].Wins, r.Wins);
}

TEST_F(StatsFileFixture, ShrunkRosterLeavesHigherSlotsAsTheyWere) {
    GameStatsRecord stored = test::statsFor(7);
    stored.PlayerId = {1, 2, 3};
    stored.Singles = {1, 1, 9};
    stored.Wins = {0, 0, 1};
    withRecords({stored});
    TestGrid g(2);
    show(*g, 7, 0);
    g.type(C::T3, 1, "1");
    // Only the two grid rows' slots are rewritten; slot 3 keeps its id, its singles and its win.
    ASSERT_TRUE(UpdateStatsRecord(*g, team));
    EXPECT_EQ(team.StatsRecords()[0].PlayerId[2], 3);
    EXPECT_EQ(team.StatsRecords()[0].Singles[2], 9);
    EXPECT_EQ(team.StatsRecords()[0].Wins[2], 1);
}

TEST_F(StatsFileFixture, AValueARecordFieldCannotHoldIsRefused) {
    withRecords({test::statsFor(5)});
    const QByteArray before = folder.bytes(kStatsFile);
    const struct {
        const char* name;
        std::function<void(TestGrid&)> enter;
        const char* cell;
    } cases[] = {
        {"five digits", [](TestGrid& g) { g->setText(C::T14, 2, "99999"); }, "the runs cell of P2"},
        {"exponent", [](TestGrid& g) { g->setText(C::T3, 1, "9E9"); }, "the so cell of P1"},
        {"inning", [](TestGrid& g) { g->setLineText(LineRow::taway, 2, "40000"); }, "in inning 2 of the Tigers line score"},
        {"extra innings", [](TestGrid& g) { g->setLineText(LineRow::taway, 10, "40000"); },
         "in the extra innings (X) of the Tigers line score"},
        {"errors", [](TestGrid& g) { g->setLineText(LineRow::taway, 13, "40000"); },
         "in the errors (E) of the Tigers line score"},
        {"single out of range", [](TestGrid& g) { g->setText(C::T7, 1, "1E39"); }, "the ip cell of P1"},
    };
    for (const auto& c : cases) {
        TestGrid g(2, c.name == std::string("single out of range") ? Defensive : Offensive);
        show(*g, 7);
        // T15 in row 1 gives the grid data, and each case then enters one value no field can take.
        // 99999 and 40000 exceed a 16-bit field, 9E9 uses an exponent, and 1E39 is beyond
        // single-precision range. The save is refused with a message naming the game and the cell,
        // and nothing changes on disk or in the table.
        g.type(C::T15, 1, "1");
        c.enter(g);
        const Status s = AppendStatsRecord(*g, team);
        ASSERT_FALSE(s.ok()) << c.name;
        EXPECT_TRUE(s.error().contains("the game against Tigers on Apr. 05, 2004")) << s.error().toStdString();
        EXPECT_TRUE(s.error().contains(QString::fromLatin1(c.cell))) << s.error().toStdString();
        EXPECT_EQ(team.StatsRecordCount(), 1);
        EXPECT_EQ(folder.bytes(kStatsFile), before);
        EXPECT_EQ(g->VisibleSave, Save::Command1);
        EXPECT_EQ(g.session.ChangesPending, 1);
    }
}

TEST_F(StatsFileFixture, AFailedWriteKeepsFileAndTable) {
    withRecords({test::statsFor(5), test::statsFor(7)});
    const QByteArray before = folder.bytes(kStatsFile);
    TestGrid g(2);
    g.type(C::T3, 1, "1");
    Status append = Status::success(), update = Status::success(), remove = Status::success();
    {
        // While DiskFull is in scope, writes fail: append, update and delete each return an error
        // and leave the table and the file as they were.
        test::DiskFull full;
        show(*g, 8);
        append = AppendStatsRecord(*g, team);
        show(*g, 7, 1);
        update = UpdateStatsRecord(*g, team);
        remove = DeleteStatsRecord(*g, team, 0);
    }
    for (const Status* s : {&append, &update, &remove}) {
        EXPECT_FALSE(s->ok());
        EXPECT_TRUE(s->error().startsWith("The statistics of the game against Tigers")) << s->error().toStdString();
    }
    EXPECT_EQ(team.StatsRecordCount(), 2);
    EXPECT_EQ(team.StatsRecords()[0].GameNumber, 5);
    EXPECT_EQ(folder.bytes(kStatsFile), before);
    EXPECT_FALSE(QFile::exists(team.file(QStringLiteral("stats0.dax"))));
    EXPECT_EQ(g.session.ChangesPending, 1);
    EXPECT_EQ(g->VisibleSave, Save::Command4);
}

TEST_F(StatsFileFixture, DataTestsReadTotalsLineScoreAndTheOtherModeByPlayer) {
    TestGrid g(2);
    // A line-score cell alone counts as data, as does an earned run without innings pitched in
    // defensive mode.
    EXPECT_FALSE(StatsGridHasData(*g));
    g->setLineText(LineRow::taway, 12, "1");
    EXPECT_TRUE(StatsGridHasData(*g));

    TestGrid d(2, Defensive);
    d.type(C::T11, 1, "1"); // an earned run without innings pitched
    EXPECT_TRUE(StatsGridHasData(*d));

    GameStatsRecord r = test::statsFor(7);
    r.PlayerId = {1, 2, 3};
    r.PutOuts[2] = 4; // a player no longer on the roster
    // OtherModeHasData reads the mode the grid does not show, and only for the grid's players. Id
    // 3's put outs are ignored while id 2's count for the offensive grid. The defensive grid looks
    // at offensive fields such as HitByPitch instead.
    EXPECT_FALSE(OtherModeHasData(*g, r));
    r.PutOuts[1] = 1;
    EXPECT_TRUE(OtherModeHasData(*g, r));
    EXPECT_FALSE(OtherModeHasData(*d, r));
    r.HitByPitch[0] = 2;
    EXPECT_TRUE(OtherModeHasData(*d, r));
}

} // namespace
} // namespace dv
