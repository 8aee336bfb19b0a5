/*
 * Tests loading the lineup board and choosing a game: which games fill the game list Combo1 and
 * the copy list Combo2, how a stored inning is matched to roster rows by player id and name, and
 * what happens to an empty, unreadable or undeletable lineup file. In these tests, open(-1) leaves
 * no game chosen and open(0) starts on the first listed game.
 */
#include "LineupTestTeam.h"
#include "core/store/OleDate.h"
#include "support/QtGtestPrinters.h"

#include <QDir>
#include <QLocale>

using dv::LineupBoard;
using dv::test::LineupTeam;
using Answer = dv::Prompts::Answer;

using LineupLoad = LineupTeam;
using LineupSelection = LineupTeam;

namespace {
const QString kWarning = QStringLiteral("Dugvane....Save Warning");
// Combo1 shows dates in the default locale's short format, so the expected text is built the same
// way.
QString shortDate(int y, int m, int d) {
    return QLocale().toString(QDate(y, m, d), QLocale::ShortFormat);
}
} // namespace

// Combo2 offers only game 3, the one with a lineup file, and its entry uses the same text as in
// Combo1.
TEST_F(LineupLoad, ListsGamesNotPracticesAndCopiesOnlyGamesWithALineup) {
    writeFile(3, {inning(1)});
    LineupBoard& b = open(-1);
    ASSERT_EQ(b.Combo1().size(), 2u);
    EXPECT_EQ(b.Combo1()[0].text, QStringLiteral("Eagles at Hawks  ") + shortDate(2004, 5, 4));
    EXPECT_EQ(b.Combo1()[1].text, QStringLiteral("Hawks at Owls  ") + shortDate(2004, 5, 8));
    ASSERT_EQ(b.Combo2().size(), 1u);
    EXPECT_EQ(b.Combo2()[0].number, 3);
    EXPECT_EQ(b.Combo2()[0].text, b.Combo1()[1].text);

    EXPECT_EQ(b.PlayerCount(), 10);
    EXPECT_EQ(b.l1(1), QStringLiteral("P1  Last1"));
    EXPECT_EQ(b.lb(10), QStringLiteral("10"));
    EXPECT_EQ(b.BenchPlayerId(10), 20);
    EXPECT_EQ(b.txtinnings, QStringLiteral("9"));
    EXPECT_TRUE(b.tclickVisible);
    EXPECT_FALSE(b.controlsEnabled);
    EXPECT_FALSE(b.lbl1Visible(9));
    // A bold row marks a player absent from the batting order.
    for (int row = 1; row <= 10; ++row)
        EXPECT_TRUE(b.l1Bold(row)) << "nobody bats before a game is chosen: row " << row;
    EXPECT_EQ(context.session.HelpContext, 420);
    // Nothing can be dragged before a game is chosen.
    EXPECT_FALSE(b.L1_MouseDown(1));
    // The refused drag makes no sound.
    EXPECT_EQ(fakes.prompts->beeps, 0);
}

// The file's first record is inning 2, so inning 1 is found as the second record, which
// ShownRecordIndex reports as 2.
TEST_F(LineupSelection, ShowsInningOneWithCodesByIdAndNamesOnlyOfRosterPlayers) {
    // Saved when P3 stood in row 1 and a player since removed (id 99) in row 2.
    writeFile(1, {inning(2, {name(1)}),
                  inning(1, {name(3), QStringLiteral("Gone  Player"), QStringLiteral(""), name(1)},
                         {{id(3), "Pi"}, {99, "Ca"}, {id(1), "SS"}})});
    LineupBoard& b = open(0);
    EXPECT_FALSE(b.tclickVisible);
    EXPECT_TRUE(b.Label38Visible);
    EXPECT_TRUE(b.controlsEnabled);
    EXPECT_EQ(b.txtdate, QStringLiteral("May. 04, 2004"));
    EXPECT_EQ(b.txttime, QStringLiteral("6 pm"));
    EXPECT_EQ(context.session.CurrentGameNo, 1);
    EXPECT_EQ(b.ShownRecordIndex(), 2);

    // "Gone  Player" matches no roster row and is dropped, which leaves P3 first and P1 fourth.
    EXPECT_EQ(battingOrder(), QStringLiteral("P3 - - P1 - - - - - -"));
    // Codes are placed by player id, so id 99 shows nowhere in the rows.
    EXPECT_EQ(codes(), QStringLiteral("SS - Pi - - - - - - -"));
    EXPECT_EQ(b.lbl1(0), name(3));
    EXPECT_EQ(b.lbl1FontSize(0), 8);
    EXPECT_EQ(b.lbl1(4), name(1));
    // The removed player's position shows its name.
    EXPECT_EQ(b.lbl1(5), QStringLiteral("Catcher"));
    // A position label with no player shows the position's name at size 12, against size 8 for a
    // player's name.
    EXPECT_EQ(b.lbl1FontSize(5), 12);
    EXPECT_FALSE(b.l1Bold(1));
    EXPECT_TRUE(b.l1Bold(2));
    EXPECT_FALSE(b.l1Bold(3));
    // The grid takes records by their place in the file.
    EXPECT_EQ(column(2), codes());
    EXPECT_EQ(column(1), QStringLiteral("- - - - - - - - - -"));
    // Filled by code, yet nothing to save.
    EXPECT_EQ(context.session.ChangesPending, 0);
    EXPECT_EQ(b.BattingChangesPending, 0);
}

// Case 2 traced: a sits in slots 2, 5 and 7; slot 2 clears the repeat in slot 5, and slot 7 is
// left because it is not the first later repeat of slot 2.
TEST_F(LineupSelection, EachSlotClearsOnlyTheFirstLaterRepeatOfItsName) {
    struct Case {
        QStringList saved;
        QString shown;
    };
    const QString a = name(4);
    const Case cases[] = {
        {{"", a, "", "", a}, "- P4 - - - - - - - -"},
        {{"", a, "", "", a, "", a}, "- P4 - - - - P4 - - -"},
    };
    for (const Case& c : cases) {
        writeFile(1, {inning(1, c.saved)});
        open(0);
        EXPECT_EQ(battingOrder(), c.shown);
    }
}

// With no inning 1 record the batting order is empty, position labels show position names, and
// every row is bold, yet column(1) still shows the first record's Pi.
TEST_F(LineupSelection, GameWithoutAnInningOneRecordShowsAnEmptyInning) {
    writeFile(1, {inning(2, {name(1)}, {{id(1), "Pi"}})});
    LineupBoard& b = open(0);
    EXPECT_EQ(battingOrder(), QStringLiteral("- - - - - - - - - -"));
    EXPECT_EQ(b.lbl1(0), QStringLiteral("Pitcher"));
    for (int row = 1; row <= 10; ++row)
        EXPECT_TRUE(b.l1Bold(row));
    EXPECT_EQ(column(1).left(2), QStringLiteral("Pi"));
}

// Inserting id 50 at the front pushes the stored players down one row, and their codes follow them
// by id.
TEST_F(LineupSelection, CodesFollowTheirPlayerAfterTheRosterWasResorted) {
    writeFile(1, {inning(1, {name(1), name(2)}, {{id(1), "Pi"}, {id(2), "Ca"}})});
    // A player sorted ahead of both now stands in row 1.
    context.team.Players.insert(context.team.Players.begin(),
                                dv::test::aPlayer().named("Al", "Aardvark").jersey(99).id(50));
    LineupBoard& b = open(0);
    EXPECT_EQ(b.ch2(1), QString());
    EXPECT_EQ(b.ch2(2), QStringLiteral("Pi"));
    EXPECT_EQ(b.ch2(3), QStringLiteral("Ca"));
    EXPECT_EQ(b.lbl1(0), name(1));
    EXPECT_EQ(b.lf(1, 2), QStringLiteral("Pi"));
}

// Answering Yes saves the edit into game 1's file, the game shown, before switching; game 3 gets
// nothing.
TEST_F(LineupSelection, ChoosingAnotherGameOffersToSaveTheGameShownIntoItsOwnFile) {
    LineupBoard& b = open(0);
    benchToPosition(1, 0);
    fakes.prompts->expect(
        kWarning,
        QStringLiteral("Changes have been made to Fielding Positions ...Do you want to save "
                       "Changes?"),
        Answer::Yes);
    fakes.prompts->expect(
        QStringLiteral("Dugvane...Save Game"),
        QStringLiteral("Would you like Fielding Positions for innings 2 through 9 to be the same as "
                       "inning 1 ?"),
        Answer::No);
    ASSERT_TRUE(b.Combo1_Click(1));
    EXPECT_EQ(onFile(1).at(0).PositionCode[1].trimmed(), QStringLiteral("Pi"));
    EXPECT_TRUE(onFile(3).empty());
    EXPECT_EQ(context.session.CurrentGameNo, 3);
    EXPECT_EQ(b.ch2(1), QString());
    // The prompt of the Lineup Manager comes without a beep; the save's question with one.
    EXPECT_EQ(fakes.prompts->beeps, 1 + 1);
}

// A zero-byte lineup file is removed when its game is opened.
TEST_F(LineupSelection, AnEmptyLineupFileIsDeletedWhenItsGameIsChosen) {
    hawks.withFile(dv::GameLineupFile(1), QByteArray());
    open(0);
    EXPECT_FALSE(QFileInfo::exists(path(1)));
}

// A directory at the lineup path makes the read fail and leaves an empty order shown.
TEST_F(LineupSelection, ALineupThatCannotBeReadOrDeletedIsReportedByItsGame) {
    // Something that is no file stands where the lineup belongs.
    ASSERT_TRUE(QDir().mkpath(path(1)));
    LineupBoard& b = open(-1);
    const QString game = b.Combo1()[0].text;
    fakes.prompts->expect(QString(),
                          QStringLiteral("The lineup of %1 could not be read.\n%2 is not an ordinary file.")
                              .arg(game, path(1)));
    ASSERT_TRUE(b.Combo1_Click(0));
    EXPECT_EQ(battingOrder(), QStringLiteral("- - - - - - - - - -"));
    // Command3 asks for confirmation, reports that the directory cannot be deleted, and then the
    // read failure is reported once more.
    fakes.prompts->expect(
        QStringLiteral("Dugvane...Delete a Game Information"),
        QStringLiteral("Are you sure you want to Delete all the information for ") + game + "?", Answer::Ok);
    fakes.prompts->expect(
        QStringLiteral("Dugvane...Delete a Game Information"),
        QStringLiteral("The lineup of %1 could not be deleted.\nCannot delete %2: Is a directory")
            .arg(game, path(1)));
    fakes.prompts->expect(QString(),
                          QStringLiteral("The lineup of %1 could not be read.\n%2 is not an ordinary file.")
                              .arg(game, path(1)));
    b.Command3_Click();
}
