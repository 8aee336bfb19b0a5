/*
 * Tests what the lineup board does with unsaved work when the user leaves an inning, opens the
 * summary or closes the window. In each case the board first asks whether to save the fielding and
 * batting changes, and the answer decides what reaches the lineup file and which inning ends up
 * shown. Each test queues the prompts it expects on the fake before acting. It then reads the file
 * back with onFile and the grid through codes, battingOrder and column. A DiskFull guard checks
 * that a failed deferred save leaves the board on its old inning with its pending flag still set.
 */
#include "LineupTestTeam.h"

#include "core/lineup/LineupSummary.h"

using dv::LineupBoard;
using dv::test::LineupTeam;
using Answer = dv::Prompts::Answer;

using LineupInning = LineupTeam;

namespace {
const QString kWarning = QStringLiteral("Dugvane....Save Warning");
const QString kSaveGame = QStringLiteral("Dugvane...Save Game");
// The middle part names which kinds of change are pending, for example " to Fielding Positions and
// Batting Order" when both are.
QString changesText(const char* middle) {
    return QStringLiteral("Changes have been made%1...Do you want to save Changes?")
        .arg(QLatin1String(middle));
}
} // namespace

// Answering Yes saves inning 2's edits before the switch, and the two copy-forward answers of No
// leave the record for inning 3 untouched, so its CF survives.
TEST_F(LineupInning, YesSavesTheChangesAsTheInningLeftThenShowsTheChosenOne) {
    writeFile(1, {inning(1), inning(2), inning(3, {name(5)}, {{id(5), "CF"}})});
    LineupBoard& b = open(0);
    // No edits are pending yet, so this move asks nothing.
    b.setSinning(2);
    benchToPosition(1, 0);
    benchToSlot(2, 1);
    fakes.prompts->expect(kWarning, changesText(" to Fielding Positions and Batting Order"), Answer::Yes);
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like Fielding Positions for innings 3 through 9 to be the same "
                       "as inning 2 ?"),
        Answer::No);
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like the Batting Order for innings 3 through 9 to be the same "
                       "as inning 2 ?"),
        Answer::No);
    // This switch triggers the warning and then the two copy-forward questions, in the order they
    // were queued.
    b.setSinning(3);
    const auto recs = onFile(1);
    // recs.at(1) is the record for inning 2, the inning being left, and index 1 is the row of
    // bench player 1.
    EXPECT_EQ(recs.at(1).PositionCode[1].trimmed(), QStringLiteral("Pi"));
    EXPECT_EQ(recs.at(1).BattingName[1].trimmed(), name(2));
    EXPECT_EQ(recs.at(2).PositionCode[1].trimmed(), QStringLiteral("CF"));
    EXPECT_EQ(b.Sinning(), 3);
    EXPECT_EQ(b.ShownInning(), 3);
    EXPECT_EQ(b.Label1, QStringLiteral("3"));
    // Codes come from inning 3's stored record, where only player 5 has one.
    EXPECT_EQ(codes(), QStringLiteral("- - - - CF - - - - -"));
    EXPECT_EQ(battingOrder(), QStringLiteral("P5 - - - - - - - - -"));
    EXPECT_EQ(context.session.ChangesPending, 0);
    EXPECT_EQ(b.BattingChangesPending, 0);
}

// Answering No discards the edit, so coming back to inning 2 shows only what the file holds.
TEST_F(LineupInning, NoDropsTheChangesAndNothingChangedAsksNothing) {
    writeFile(1, {inning(1), inning(2, {}, {{id(6), "SS"}})});
    LineupBoard& b = open(0);
    b.setSinning(2);
    benchToPosition(1, 0);
    fakes.prompts->expect(kWarning, changesText(" to Fielding Positions "), Answer::No);
    b.setSinning(3);
    // Nothing is pending now, so this move asks nothing and reloads inning 2 as stored.
    b.setSinning(2);
    EXPECT_EQ(codes(), QStringLiteral("- - - - - SS - - - -"));
    EXPECT_EQ(b.lbl1(4), name(6));
    // Nothing was written, so the file still has its two records.
    EXPECT_EQ(onFile(1).size(), 2u);
}

// Inning 9 is the last, so no copy-forward question follows the Yes, and the only other prompt is
// the failure report.
TEST_F(LineupInning, AFailedDeferredSaveKeepsTheScreenOnTheInningItBelongsTo) {
    writeFile(1, {inning(1), inning(2)});
    LineupBoard& b = open(0);
    b.setSinning(9);
    benchToPosition(1, 0);
    fakes.prompts->expect(kWarning, changesText(" to Fielding Positions "), Answer::Yes);
    fakes.prompts->expect(
        kSaveGame, QString::fromLatin1("The fielding positions of %1 could not be saved; the lineup file "
                                       "keeps what it held.\nCannot write %2: File too large")
                       .arg(b.Combo1()[0].text, path(1)));
    {
        // The guard fails writes only while it is in scope, so later reads work.
        dv::test::DiskFull full;
        b.setSinning(4);
    }
    EXPECT_EQ(b.Sinning(), 9);
    EXPECT_EQ(b.ShownInning(), 9);
    // The unsaved edit is still on screen, ready for another try.
    EXPECT_EQ(b.lbl1(0), name(1));
    EXPECT_EQ(context.session.ChangesPending, 1);
}

// Command5 toggles the grid between batting and fielding views and relabels itself with the other
// view's name.
TEST_F(LineupInning, TheViewSwitchShowsTheUnsavedCodesOfTheShownInning) {
    writeFile(1, {inning(1, {}, {{id(2), "LF"}}), inning(2, {}, {{id(2), "RF"}})});
    LineupBoard& b = open(-1);
    b.Command5_Click(); // no game yet: only the captions change
    EXPECT_TRUE(b.fieldingView());
    EXPECT_EQ(b.Label3, QStringLiteral("Fielding Positions"));
    EXPECT_EQ(b.Command5Caption, QStringLiteral("Batting"));
    b.Command5_Click();
    EXPECT_EQ(b.Label3, QStringLiteral("Batting Order"));
    EXPECT_EQ(b.Command5Caption, QStringLiteral("Fielding"));

    // The view switch below runs with game 0 loaded.
    b.Combo1_Click(0);
    benchToPosition(1, 0);
    b.Command5_Click();
    // The shown inning's column mixes the unsaved Pi of row 1 with the stored LF of row 2, while
    // inning 2's column comes from the file alone.
    EXPECT_EQ(column(1), QStringLiteral("Pi LF - - - - - - - -"));
    EXPECT_EQ(column(2), QStringLiteral("- RF - - - - - - - -"));
    // The view survives an inning change.
    fakes.prompts->expect(kWarning, changesText(" to Fielding Positions "), Answer::No);
    b.setSinning(2);
    EXPECT_TRUE(b.fieldingView());
}

// InningsPerGame caps the inning, so asking for 9 lands on 7, and columns past it stay blank even
// though the file has records 8 and 9.
TEST_F(LineupInning, SevenInningsStopTheScrollBarAndLeaveTheLastColumnsEmpty) {
    context.team.InningsPerGame = 7;
    std::vector<dv::LineupRecord> nine;
    for (qint16 i = 1; i <= 9; ++i)
        nine.push_back(inning(i, {}, {{id(1), "Pi"}}));
    writeFile(1, nine);
    LineupBoard& b = open(0);
    b.setSinning(9);
    EXPECT_EQ(b.Sinning(), 7);
    EXPECT_EQ(column(7), QStringLiteral("Pi - - - - - - - - -"));
    EXPECT_EQ(column(8), QStringLiteral("- - - - - - - - - -"));
    EXPECT_EQ(column(9), QStringLiteral("- - - - - - - - - -"));
}

// Command4 records the shown inning in SummaryReturnInning, drops the unsaved batting edit after
// the No, and moves the board to inning 1 for the summary.
TEST_F(LineupInning, TheSummaryOpensOnInningOneAndTheCloseBringsTheInningBack) {
    writeFile(1, {inning(1, {name(1)}), inning(2), inning(3), inning(4, {name(4)})});
    LineupBoard& b = open(0);
    b.setSinning(4);
    benchToSlot(7, 2);
    fakes.prompts->expect(kWarning, changesText(" to Batting Order"), Answer::No);
    ASSERT_TRUE(b.Command4_Click());
    const dv::Session& s = context.session;
    EXPECT_EQ(s.SummaryReturnInning, 4);
    EXPECT_EQ(b.Sinning(), 1);
    EXPECT_EQ(battingOrder(), QStringLiteral("P1 - - - - - - - - -"));
    EXPECT_EQ(s.SummaryGame, b.Combo1()[0].text);
    EXPECT_EQ(s.SummaryDate, QStringLiteral("May. 04, 2004"));
    EXPECT_EQ(s.SummaryTime, QStringLiteral("6 pm"));
    // The summary reads inning 1's batting order and every inning's codes.
    const dv::LineupSummary summary = dv::BuildLineupSummary(dv::SummaryInput::fromBoard(b, context.team));
    // Row 1's line shows P1 batting first in inning 1 and "--" for every inning where the row has
    // no code, padded to 100 characters.
    EXPECT_EQ(summary.SummaryLines[0],
              QStringLiteral(" 1  1    P1  Last1                --  --  --  --  --  --  --  --  --")
                  .leftJustified(100));
    EXPECT_EQ(summary.SummaryLines[1], QString(100, QLatin1Char(' ')));

    // The summary's Close, then the focus coming back.
    context.session.LineupReloadPending = 1;
    b.setSinning(s.SummaryReturnInning);
    // The file changes while the window is away, and Form_GotFocus must reread it because the flag
    // is set, so P9 appears.
    writeFile(1, {inning(1), inning(2), inning(3), inning(4, {name(9)})});
    b.Form_GotFocus();
    EXPECT_EQ(s.LineupReloadPending, 0);
    EXPECT_EQ(b.Sinning(), 4);
    EXPECT_EQ(battingOrder(), QStringLiteral("P9 - - - - - - - - -"));
    b.Form_GotFocus(); // nothing pending: nothing read
    EXPECT_EQ(b.Sinning(), 4);
}

// Form_Unload returns whether the window may close.
TEST_F(LineupInning, ClosingAsksOnceAndClearsBothFlags) {
    LineupBoard& b = open(0);
    EXPECT_TRUE(b.Form_Unload()); // nothing changed: no question
    benchToSlot(1, 1);
    fakes.prompts->expect(kWarning, changesText(" to Batting Order"), Answer::No);
    EXPECT_TRUE(b.Form_Unload());
    EXPECT_EQ(b.BattingChangesPending, 0);
    // The No wrote nothing, so no lineup file was ever created.
    EXPECT_FALSE(QFileInfo::exists(path(1)));

    // A save that fails keeps the window open with its changes.
    b.setSinning(9);
    benchToPosition(1, 0);
    fakes.prompts->expect(kWarning, changesText(" to Fielding Positions "), Answer::Yes);
    fakes.prompts->expect(kSaveGame,
                          QString::fromLatin1("The fielding positions of %1 could not be saved; the lineup "
                                              "file keeps what it held.\nCannot write %2: File too large")
                              .arg(b.Combo1()[0].text, path(1)));
    dv::test::DiskFull full;
    // The save fails under the full disk, so the close is refused and the fielding edit stays
    // pending.
    EXPECT_FALSE(b.Form_Unload());
    EXPECT_EQ(context.session.ChangesPending, 1);
}
