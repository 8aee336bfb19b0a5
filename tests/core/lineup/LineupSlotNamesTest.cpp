#include "LineupTestTeam.h"

#include "core/lineup/LineupSummary.h"
#include "core/store/LoadTeam.h"
#include "core/store/RecordFile.h"

#include <QFile>
#include <QFileInfo>

using dv::LineupBoard;
using dv::LineupRecord;
using dv::test::aPlayer;
using dv::test::LineupTeam;
using Answer = dv::Prompts::Answer;

using LineupSlotNames = LineupTeam;

namespace {

const QString kSaveGame = QStringLiteral("Dugvane...Save Game");

QString battingQuestion(int k) {
    return QStringLiteral(
               "Would you like the Batting Order for innings %1 through 9 to be the same as inning %2 ?")
        .arg(k + 1)
        .arg(k);
}

} // namespace

// A batting slot stores 25 characters of the name in the code page; the
// player must come back from that, whatever his name holds.
TEST_F(LineupSlotNames, APlayerWhoseNameTheRecordCutsOrRecodesKeepsHisSlot) {
    struct Case {
        const char* what;
        QString first;
        QString last;
        QByteArray onDisk;
    };
    const Case cases[] = {
        {"longer than the field", QStringLiteral("Alexander"), QStringLiteral("Fitzpatrick-Jones"),
         "Alexander  Fitzpatrick-Jo"},
        {"outside the code page", QStringLiteral("Łukasz"), QStringLiteral("Nowak"), "?ukasz  Nowak"},
        {"both", QStringLiteral("Małgorzata"), QStringLiteral("Brzęczyszczykiewicz"),
         "Ma?gorzata  Brz?czyszczyk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        context.team.Players[2] = aPlayer().named(c.first, c.last).jersey(3).id(id(3));
        LineupBoard& b = open(0);
        b.setSinning(9); // the last inning saves without a question
        benchToSlot(3, 1);
        benchToSlot(1, 2);
        ASSERT_TRUE(b.Command6_Click());
        const LineupRecord stored = onFile(1).at(8);
        EXPECT_EQ(QByteArray(stored.BattingName[1].bytes().data(), 25), c.onDisk.leftJustified(25, ' '));

        // Another game and back: the slot is read from the file.
        ASSERT_TRUE(b.Combo1_Click(1));
        ASSERT_TRUE(b.Combo1_Click(0));
        b.setSinning(9);
        EXPECT_EQ(b.T1(1), b.l1(3));
        EXPECT_EQ(b.T1Row(1), 3);
        EXPECT_EQ(b.T1(2), name(1));
        EXPECT_FALSE(b.l1Bold(3)) << "he bats";
        EXPECT_EQ(b.BattingChangesPending, 0);
        b.FillSlotJersey();
        EXPECT_EQ(b.SlotJersey[0], QStringLiteral("3   "));
        QFile::remove(path(1));
    }
}

// Two players of one name: each slot and each code is his own, on the
// board, in the summary and back from the file.
TEST_F(LineupSlotNames, NamesakesKeepTheirOwnSlotsAndCodes) {
    context.team.Players[3] = aPlayer().named("Sam", "Lee").jersey(4).id(id(4));
    context.team.Players[4] = aPlayer().named("Sam", "Lee").jersey(5).id(id(5));
    LineupBoard& b = open(0);
    // Only the second Sam fields, and he bats first.
    benchToPosition(5, 0);
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like Fielding Positions for innings 2 through 9 to be the "
                       "same as inning 1 ?"),
        Answer::Yes);
    ASSERT_TRUE(b.Command2_Click());
    benchToSlot(5, 1);
    EXPECT_EQ(b.T1Row(1), 5);
    EXPECT_TRUE(b.l1Bold(4));
    EXPECT_FALSE(b.l1Bold(5));

    const dv::LineupSummary summary = dv::BuildLineupSummary(dv::SummaryInput::fromBoard(b, context.team));
    EXPECT_EQ(summary.SummaryLines[0].trimmed(),
              QStringLiteral("1  5    Sam  Lee                 Pi  Pi  Pi  Pi  Pi  Pi  Pi  Pi  Pi"));

    // The first Sam bats too: the second keeps his slot.
    benchToSlot(4, 2);
    EXPECT_EQ(b.T1Row(1), 5);
    EXPECT_EQ(b.T1Row(2), 4);
    // Moving one of them moves him alone.
    slotToSlot(2, 3);
    EXPECT_EQ(b.T1Row(1), 5);
    EXPECT_EQ(b.T1(2), QString());
    EXPECT_EQ(b.T1Row(3), 4);

    fakes.prompts->expect(kSaveGame, battingQuestion(1), Answer::Yes);
    ASSERT_TRUE(b.Command6_Click());
    ASSERT_TRUE(b.Combo1_Click(1));
    ASSERT_TRUE(b.Combo1_Click(0));
    // The file holds the name twice; both come back, the first slot to the
    // first of them in roster order.
    EXPECT_EQ(b.T1(1), QStringLiteral("Sam  Lee"));
    EXPECT_EQ(b.T1(3), QStringLiteral("Sam  Lee"));
    EXPECT_EQ(b.T1Row(1), 4);
    EXPECT_EQ(b.T1Row(3), 5);
    EXPECT_FALSE(b.l1Bold(4));
    EXPECT_FALSE(b.l1Bold(5));
    // The grid keeps the code with the second Sam, and so does the summary.
    EXPECT_EQ(b.lf(1, 5), QStringLiteral("Pi"));
    const dv::LineupSummary reread = dv::BuildLineupSummary(dv::SummaryInput::fromBoard(b, context.team));
    EXPECT_EQ(reread.SummaryLines[2].trimmed(),
              QStringLiteral("3  5    Sam  Lee                 Pi  Pi  Pi  Pi  Pi  Pi  Pi  Pi  Pi"));
}

// A stored innings count outside 5 to 9 counts as 9 (as 0 does): the first
// save of a lineup makes one record per inning of a real game, and the
// team's own file keeps its bytes.
TEST_F(LineupSlotNames, InningsOutsideFiveToNineCountAsNineAndTheAdminFileStaysAsItIs) {
    struct Case {
        qint16 stored;
        int innings;
    };
    const Case cases[] = {{32767, 9}, {99, 9}, {10, 9}, {4, 9}, {1, 9},
                          {-3, 9},    {0, 9},  {5, 5},  {7, 7}, {9, 9}};
    std::vector<dv::PlayerRecord> players = context.team.Players;
    hawks.withPlayers(players).withSchedule(context.team.ScheduleRecs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        dv::AdminRecord admin;
        admin.Innings = c.stored;
        admin.Team = QStringLiteral("Hawks");
        hawks.withAdmin(admin);
        const QByteArray adminBytes = hawks.bytes(dv::kAdminFile);
        ASSERT_TRUE(dv::LoadTeam(context.team, fakes.clock->now()));
        EXPECT_EQ(context.team.InningsPerGame, c.innings);

        LineupBoard& b = open(0);
        EXPECT_EQ(b.InningsPerGame(), c.innings);
        b.setSinning(c.innings + 1);
        EXPECT_EQ(b.Sinning(), c.innings);
        benchToSlot(1, 1);
        ASSERT_TRUE(b.Command6_Click()); // the last inning: no question
        EXPECT_EQ(QFileInfo(path(1)).size(), qint64(c.innings) * LineupRecord::Size);
        EXPECT_EQ(hawks.bytes(dv::kAdminFile), adminBytes);
        QFile::remove(path(1));
    }
}
