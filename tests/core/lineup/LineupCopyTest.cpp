/*
 * Drives the LineupBoard's copy and reset commands against a temporary team folder, with the
 * prompts fake answering each expected question. A confirmed copy must make game 1's lineup file
 * byte-identical to the source game's, reload the board and clear the copy picker. A cancel, no
 * pick, a source whose file vanished and a copy onto itself must each leave game 1's file as it
 * was. Command3 deletes the game's lineup after a stop-icon question without asking to save.
 */
#include "LineupTestTeam.h"

#include <QDir>

using dv::LineupBoard;
using dv::test::LineupTeam;
using Answer = dv::Prompts::Answer;

using LineupCopy = LineupTeam;

namespace {
const QString kCopyTitle = QStringLiteral("Dugvane...Copy a Game");
const QString kResetTitle = QStringLiteral("Dugvane...Delete a Game Information");

// Nine innings of the given game with the batter in the first slot and id(2) playing "Pi", so
// codes() reads "- Pi" on the roster's second row.
std::vector<dv::LineupRecord> nineInnings(qint16 game, const QString& batter) {
    std::vector<dv::LineupRecord> recs;
    for (qint16 i = 1; i <= 9; ++i) {
        dv::LineupRecord r = LineupTeam::inning(i, {batter}, {{LineupTeam::id(2), "Pi"}});
        r.GameNumber = game;
        recs.push_back(r);
    }
    return recs;
}
} // namespace

TEST_F(LineupCopy, CopyingGivesTheGameTheOtherGamesFileByteForByte) {
    writeFile(3, nineInnings(3, name(8)));
    LineupBoard& b = open(0);
    // cmdcopy shows the copy controls; Combo2_Click then picks the source, setting CopyFromGameNo
    // and LDate.
    b.cmdcopy_Click();
    EXPECT_TRUE(b.copyControlsVisible);
    b.Combo2_Click(0);
    EXPECT_EQ(b.CopyFromGameNo, 3);
    EXPECT_EQ(b.LDate, QStringLiteral("May. 08, 2004"));
    // The expected question names the picked source and the current game; the answer given decides
    // whether the copy runs.
    fakes.prompts->expect(kCopyTitle,
                          QStringLiteral("Are you sure you want to copy all the game data from ") +
                              b.Combo2()[0].text + QStringLiteral(" to ") + b.Combo1()[0].text +
                              QStringLiteral("?"),
                          Answer::Ok);
    b.Cgamcopy_Click();
    EXPECT_FALSE(b.copyControlsVisible);
    // The whole file is compared, not only the fields the board shows.
    EXPECT_EQ(hawks.bytes(dv::GameLineupFile(1)), hawks.bytes(dv::GameLineupFile(3)));
    EXPECT_EQ(battingOrder(), QStringLiteral("P8 - - - - - - - - -"));
    EXPECT_EQ(codes(), QStringLiteral("- Pi - - - - - - - -"));
    // The picker is rebuilt from the files now on disk, so game 1 adds a second entry, and it is
    // left with no pick and no date.
    ASSERT_EQ(b.Combo2().size(), 2u);
    EXPECT_EQ(b.Combo2()[0].text, QStringLiteral("Eagles at Hawks"));
    EXPECT_EQ(b.LDate, QString());
    EXPECT_EQ(b.Combo2Index(), -1);
    // No stray temporary file is left in the team folder.
    EXPECT_EQ(
        QDir(hawks.folder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".dax.")).size(), 0);
}

TEST_F(LineupCopy, CancelChangesNoFileAndKeepsTheUnsavedChangesQuestion) {
    writeFile(3, nineInnings(3, name(8)));
    LineupBoard& b = open(0);
    // Edits pending on both flags; the cancel must keep them so the question about unsaved changes
    // still comes later.
    benchToPosition(1, 0);
    benchToSlot(1, 1);
    b.cmdcopy_Click();
    b.Combo2_Click(0);
    fakes.prompts->expect(kCopyTitle,
                          QStringLiteral("Are you sure you want to copy all the game data from ") +
                              b.Combo2()[0].text + QStringLiteral(" to ") + b.Combo1()[0].text +
                              QStringLiteral("?"),
                          Answer::Cancel);
    b.Cgamcopy_Click();
    EXPECT_FALSE(QFileInfo::exists(path(1)));
    EXPECT_EQ(context.session.ChangesPending, 1);
    EXPECT_EQ(b.BattingChangesPending, 1);
    EXPECT_EQ(b.lbl1(0), name(1));
}

TEST_F(LineupCopy, NothingPickedCopiesNothing) {
    writeFile(3, nineInnings(3, name(8)));
    LineupBoard& b = open(0);
    b.cmdcopy_Click();
    // No Combo2_Click came first, so the copy only hides the controls.
    b.Cgamcopy_Click();
    EXPECT_FALSE(b.copyControlsVisible);
    EXPECT_FALSE(QFileInfo::exists(path(1)));
}

TEST_F(LineupCopy, AFailedCopyKeepsTheCurrentLineupAndSaysSo) {
    writeFile(1, nineInnings(1, name(5)));
    writeFile(3, nineInnings(3, name(8)));
    const QByteArray before = hawks.bytes(dv::GameLineupFile(1));
    LineupBoard& b = open(0);
    b.cmdcopy_Click();
    b.Combo2_Click(1);
    ASSERT_EQ(b.CopyFromGameNo, 3);
    // The other game's lineup was reset since the list was built.
    QFile::remove(path(3));
    fakes.prompts->expect(kCopyTitle,
                          QStringLiteral("Are you sure you want to copy all the game data from ") +
                              b.Combo2()[1].text + QStringLiteral(" to ") + b.Combo1()[0].text +
                              QStringLiteral("?"),
                          Answer::Ok);
    fakes.prompts->expect(kCopyTitle, QStringLiteral("The lineup could not be copied; ") +
                                          b.Combo1()[0].text + QStringLiteral(" keeps its own lineup.\n") +
                                          b.Combo2()[1].text + QStringLiteral(" has no lineup."));
    b.Cgamcopy_Click();
    EXPECT_EQ(hawks.bytes(dv::GameLineupFile(1)), before);
    // The board keeps game 1's own lineup and the rebuilt picker holds one entry.
    EXPECT_EQ(battingOrder(), QStringLiteral("P5 - - - - - - - - -"));
    ASSERT_EQ(b.Combo2().size(), 1u);
}

TEST_F(LineupCopy, CopyingAGameOntoItselfLeavesItsFile) {
    writeFile(1, nineInnings(1, name(5)));
    const QByteArray before = hawks.bytes(dv::GameLineupFile(1));
    LineupBoard& b = open(0);
    b.cmdcopy_Click();
    // Only game 1 has a file here, so entry 0 is the current game itself.
    b.Combo2_Click(0);
    fakes.prompts->expect(kCopyTitle,
                          QStringLiteral("Are you sure you want to copy all the game data from ") +
                              b.Combo2()[0].text + QStringLiteral(" to ") + b.Combo1()[0].text +
                              QStringLiteral("?"),
                          Answer::Ok);
    b.Cgamcopy_Click();
    EXPECT_EQ(hawks.bytes(dv::GameLineupFile(1)), before);
}

TEST_F(LineupCopy, GameResetDeletesTheLineupWithoutASaveQuestion) {
    writeFile(1, nineInnings(1, name(5)));
    LineupBoard& b = open(0);
    const QString question =
        QStringLiteral("Are you sure you want to Delete all the information for ") + b.Combo1()[0].text + "?";
    // Cancel first: the file must stay.
    fakes.prompts->expect(dv::Prompts::Icon::Stop, kResetTitle, question, Answer::Cancel);
    b.Command3_Click();
    EXPECT_TRUE(QFileInfo::exists(path(1)));

    // A pending batting edit, which the confirmed reset must drop without a save question.
    benchToSlot(3, 2);
    fakes.prompts->expect(dv::Prompts::Icon::Stop, kResetTitle, question, Answer::Ok);
    b.Command3_Click();
    EXPECT_FALSE(QFileInfo::exists(path(1)));
    EXPECT_EQ(battingOrder(), QStringLiteral("- - - - - - - - - -"));
    EXPECT_EQ(column(1), QStringLiteral("- - - - - - - - - -"));
    EXPECT_EQ(b.BattingChangesPending, 0);
    EXPECT_EQ(fakes.prompts->beeps, 3); // the two questions and the drag
    // The copy list keeps offering the reset game until it is rebuilt.
    EXPECT_EQ(b.Combo2().size(), 1u);
}
