/*
 * Tests the Team Manager window against a team written to a temporary folder. Each test writes
 * players or an admin record, loads them through the fixture, then types, clicks or calls the
 * window's handlers. It checks the boxes, the roster and admin files read back from disk, and the
 * session's pending-change count. Questions are scripted on the prompts fake ahead of time, so
 * every prompt the window raises must match an expected title and text in order, and the fake
 * counts beeps. The fixture stops the window's timer and deletes the window itself at the end.
 */
#include "gui/team/frmTeam.h"
#include "core/store/LoadTeam.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"
#include "gui/schedule/frmCal.h"
#include "gui/support/LineBoxes.h"
#include "gui/support/TeamWindowTest.h"
#include "gui/team/FrmPrint.h"
#include "gui/widgets/CaptionLabel.h"
#include "gui/windows/Forms.h"
#include "gui/windows/WindowHelpers.h"
#include "gui/windows/email2.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dv;
using dv::test::aPlayer;
using Answer = Prompts::Answer;
using Icon = Prompts::Icon;

namespace {

// Title and text of the question asked whenever pending changes would be lost; several tests
// expect them word for word.
const QString kSaveWarning = QStringLiteral("Dugvane....Save Warning");
const QString kSaveChanges = QStringLiteral("Changes have been made...Do you want to save Changes?");

// A Team Manager on a temporary team, with scripted prompts.
class TeamManager : public TeamWindowTest {
protected:
    // Players given here are written to the team folder before the load; an empty list leaves the
    // roster as the fixture built it. A failed load returns from open before the window is
    // fetched.
    void open(const std::vector<PlayerRecord>& players = {}) {
        if (!players.empty())
            team.withPlayers(players);
        ASSERT_NO_FATAL_FAILURE(loadTeam());
        window = &forms->get<frmTeam>();
    }

    void TearDown() override {
        if (window)
            window->Timer1->stop();
        mainWindow.reset();
        forms.reset();
        delete window.data();
    }

    // A click on a row of the roster list, as the user makes it.
    void clickRow(int index) {
        // The list's own row change reaches the window, and the events it posts run before the
        // test reads the result.
        window->lstTeam->setCurrentRow(index);
        QApplication::processEvents();
    }

    std::vector<PlayerRecord> rosterOnDisk() const {
        // Read from the team folder, not from the team in memory, so a test sees what a save
        // really wrote.
        return RecordFile<PlayerRecord>::readAll(team.file(kRosterFile), CountRule::Nearest).records;
    }
    AdminRecord adminOnDisk() const { return AdminRecord::decode(team.bytes(kAdminFile)); }
    // The window raises this to 1 on an edit; a save or dropped edits put it back to 0, as the
    // tests below check.
    qint16 pending() const { return context->session.ChangesPending; }

    QPointer<frmTeam> window;
};

// Only Ann Abel has a city; ids run 1 to 3, and by last name the order is Abel, Cole, Dunn.
std::vector<PlayerRecord> threePlayers() {
    return {aPlayer().named("Ann", "Abel").id(1).city("Elm"), aPlayer().named("Cy", "Cole").id(2),
            aPlayer().named("Di", "Dunn").id(3)};
}

// Sent straight to the widget rather than to the window's focus widget, as pressKey does, so the
// box's key handling sees it even without focus.
void typeKey(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

} // namespace

// Two loads. The first runs on an empty admin file with no folder name and shows no team name. The
// window is then closed and deleted, the admin file is emptied again and the folder name set, and
// the reopened window must write nine innings and that name.
TEST_F(TeamManager, FirstOpenStoresNineInningsAndTheFolderNameAndWaitsForTheFirstPlayer) {
    team.withFile(kAdminFile, {});
    open(); // no team clicked in the Teams dialog yet this run
    EXPECT_EQ(window->Textteamname->text(), QString());
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer goes null only once the window is really deleted, so the next get builds a new
    // one.
    ASSERT_TRUE(window.isNull());
    team.withFile(kAdminFile, {});
    ASSERT_TRUE(LoadTeam(context->team, fakes.clock->now()));

    context->session.TeamFolderName = QStringLiteral("Hawks");
    window = &forms->get<frmTeam>();
    EXPECT_EQ(window->Txtinnings->text(), QStringLiteral("9"));
    EXPECT_EQ(window->Textteamname->text(), QStringLiteral("Hawks"));
    EXPECT_EQ(adminOnDisk().Innings, 9);
    EXPECT_EQ(adminOnDisk().Team.trimmed(), QStringLiteral("Hawks"));
    EXPECT_EQ(context->team.InningsPerGame, 9);
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(context->session.ActiveManager, 1);
    EXPECT_EQ(context->session.HelpContext, 410);
    EXPECT_EQ(window->lblStatus->text(), QStringLiteral("Click Player to view information"));
    // First-player mode: the new-player Save takes the first player at once.
    EXPECT_TRUE(window->Command2->isHidden());
    EXPECT_FALSE(window->cmdsavenew->isHidden());
    EXPECT_FALSE(window->Command6->isEnabled());
    window->Textnamefirst->setText(QStringLiteral("Ann"));
    window->Textnamelast->setText(QStringLiteral("Lee"));
    // The add-another question is answered No, which leaves add mode: Command2 shows and is
    // enabled again, cmdsavenew hides, and Ann is listed.
    fakes.prompts->expect(Icon::Question, QStringLiteral("Dugvane...Add Another"),
                          QStringLiteral("Would you like  to add another player?"), Answer::No);
    window->cmdsavenew_Click();
    ASSERT_EQ(rosterOnDisk().size(), 1u);
    EXPECT_FALSE(window->Command2->isHidden());
    EXPECT_TRUE(window->Command2->isEnabled());
    EXPECT_TRUE(window->cmdsavenew->isHidden());
    EXPECT_EQ(window->lstTeam->item(0)->text(), QStringLiteral("Ann  Lee"));
    EXPECT_EQ(window->Lplayers->text(), QStringLiteral("1"));
}

// Each case starts from 8 with nothing pending. A 3 becomes 5, a letter becomes 9, 7 stays 7, 0
// and a period become 5, and Backspace, with or without its text, becomes 5. Every case counts as
// a change.
TEST_F(TeamManager, InningsBoxTurnsEveryTypedCharacterIntoFiveToNine) {
    open(threePlayers());
    struct Case {
        int key;
        const char* text;
        const char* shown;
    } cases[] = {{Qt::Key_3, "3", "5"},         {Qt::Key_A, "a", "9"},     {Qt::Key_Backspace, "", "5"},
                 {Qt::Key_7, "7", "7"},         {Qt::Key_0, "0", "5"},     {Qt::Key_Period, ".", "5"},
                 {Qt::Key_Backspace, "\b", "5"}};
    for (const Case& c : cases) {
        window->Txtinnings->setText(QStringLiteral("8"));
        context->session.ChangesPending = 0;
        typeKey(window->Txtinnings, c.key, QString::fromLatin1(c.text));
        EXPECT_EQ(window->Txtinnings->text(), QString::fromLatin1(c.shown)) << c.text;
        EXPECT_EQ(pending(), 1);
    }
    // Delete types nothing and is left to the box.
    window->Txtinnings->setText(QStringLiteral("8"));
    // With the cursor before the 8, the box's own Delete removes it and leaves the box empty.
    window->Txtinnings->setCursorPosition(0);
    typeKey(window->Txtinnings, Qt::Key_Delete, QString());
    EXPECT_EQ(window->Txtinnings->text(), QString());
}

// The key filter never sees a paste: the box itself takes only 5 to 9, and
// a stored value outside them shows and saves as the 9 it counts as.
TEST_F(TeamManager, InningsBoxTakesOnlyFiveToNineWhenPastedAndShowsAStrayValueAsNine) {
    // A stored innings far outside 5 to 9 loads as 9, both in the box and in the team's innings
    // per game.
    AdminRecord admin;
    admin.Team = QStringLiteral("Hawks");
    admin.Innings = 32767;
    team.withAdmin(admin);
    open(threePlayers());
    EXPECT_EQ(window->Txtinnings->text(), QStringLiteral("9"));
    EXPECT_EQ(context->team.InningsPerGame, 9);

    // Puts 8 in the box, selects it and pastes with Ctrl+V, so a refused paste leaves the 8 in
    // place.
    const auto paste = [&](const char* text) {
        window->Txtinnings->setText(QStringLiteral("8"));
        window->Txtinnings->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(text));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(window->Txtinnings, &press);
        return window->Txtinnings->text();
    };
    // Refused: digits below 5, two-digit numbers, a letter, and a 6 with a leading space.
    for (const char* refused : {"3", "0", "1", "10", "99", "x", " 6"})
        EXPECT_EQ(paste(refused), QStringLiteral("8")) << refused;
    // A pasted 4 is refused too, so the save that follows writes the 8 still shown.
    EXPECT_EQ(paste("4"), QStringLiteral("8"));
    window->Command5_Click();
    EXPECT_EQ(adminOnDisk().Innings, 8);
    EXPECT_EQ(paste("6"), QStringLiteral("6"));
    window->Command5_Click();
    EXPECT_EQ(adminOnDisk().Innings, 6);
    EXPECT_EQ(context->team.InningsPerGame, 6);
}

// Renaming Abel to Zorn and answering Yes saves her under id 1, and she moves to the end of the
// roster file. The click on row 1 is applied to the re-sorted list, Cole, Dunn, Zorn, and lands on
// Dunn.
TEST_F(TeamManager, ClickingAnotherPlayerWithChangesSavesTheShownOneThenSelectsByPosition) {
    open(threePlayers());
    ASSERT_EQ(window->ShownRow, 1);
    window->Textnamelast->setText(QStringLiteral("Zorn"));
    fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::Yes);
    clickRow(1);
    EXPECT_EQ(fakes.prompts->beeps, 0);
    const auto disk = rosterOnDisk();
    ASSERT_EQ(disk.size(), 3u);
    EXPECT_EQ(disk[2].LastName.trimmed(), QStringLiteral("Zorn"));
    EXPECT_EQ(disk[2].PlayerId, 1);
    // Position 1 of the sorted list: Cole, Dunn, Zorn.
    EXPECT_EQ(window->lstTeam->currentRow(), 1);
    EXPECT_EQ(window->Textnamelast->text(), QStringLiteral("Dunn"));
    EXPECT_EQ(window->ShownRow, 2);
    EXPECT_EQ(pending(), 0);
}

// Answering No reloads the team name, the innings and the clicked player, Dunn, from what was
// saved; the roster file stays byte for byte the same.
TEST_F(TeamManager, ClickingAnotherPlayerAndAnsweringNoDropsTheEdits) {
    open(threePlayers());
    const QByteArray before = team.bytes(kRosterFile);
    window->Textteamname->setText(QStringLiteral("Changed"));
    window->Txtinnings->setText(QStringLiteral("6"));
    window->Textnamelast->setText(QStringLiteral("Zorn"));
    fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::No);
    clickRow(2);
    EXPECT_EQ(team.bytes(kRosterFile), before);
    EXPECT_EQ(window->Textteamname->text(), QStringLiteral("Hawks"));
    EXPECT_EQ(window->Txtinnings->text(), QStringLiteral("9"));
    EXPECT_EQ(window->Textnamelast->text(), QStringLiteral("Dunn"));
    EXPECT_EQ(pending(), 0);
}

// AllowFloat 1 and Ann's JerseyIssued of -1 check both boxes on load.
TEST_F(TeamManager, AddPlayerKeepsTheCityAndTheFloatSetting) {
    AdminRecord admin;
    admin.Team = QStringLiteral("Hawks");
    admin.AllowFloat = 1;
    team.withAdmin(admin);
    std::vector<PlayerRecord> players = threePlayers();
    players[0].JerseyIssued = -1;
    open(players);
    ASSERT_TRUE(window->Chjersey->isChecked());
    ASSERT_TRUE(window->Cfloat->isChecked());
    // Add mode clears the names and the jersey check but keeps the shown city and the float check.
    // It locks the list and every button checked except Command1, and it is not an edit.
    window->Command2_Click();
    EXPECT_EQ(window->Textcity->text(), QStringLiteral("Elm"));
    EXPECT_EQ(window->Textnamefirst->text(), QString());
    EXPECT_FALSE(window->Chjersey->isChecked());
    EXPECT_TRUE(window->Cfloat->isChecked());
    EXPECT_FALSE(window->lstTeam->isEnabled());
    EXPECT_FALSE(window->Command6->isEnabled());
    EXPECT_FALSE(window->Command2->isEnabled());
    EXPECT_FALSE(window->Command4->isEnabled());
    EXPECT_TRUE(window->Command1->isEnabled());
    EXPECT_FALSE(window->cmdsavenew->isHidden());
    EXPECT_EQ(pending(), 0);

    window->Textnamefirst->setText(QStringLiteral("Bo"));
    window->Textnamelast->setText(QStringLiteral("Baker"));
    fakes.prompts->expect(Icon::Question, QStringLiteral("Dugvane...Add Another"),
                          QStringLiteral("Would you like  to add another player?"), Answer::Yes);
    // Baker gets id 4, the next after the three loaded, and sorts into row 1 between Abel and
    // Cole. Answering Yes re-enters add mode.
    window->cmdsavenew_Click();
    const auto disk = rosterOnDisk();
    ASSERT_EQ(disk.size(), 4u);
    EXPECT_EQ(disk[1].LastName.trimmed(), QStringLiteral("Baker"));
    EXPECT_EQ(disk[1].City.trimmed(), QStringLiteral("Elm"));
    EXPECT_EQ(disk[1].PlayerId, 4);
    EXPECT_EQ(window->lstTeam->currentRow(), 1);
    EXPECT_EQ(context->team.AdminRecs.AllowFloat, 1);
    // Yes: add mode again, the city of the new player kept.
    EXPECT_FALSE(window->cmdsavenew->isHidden());
    EXPECT_EQ(window->Textcity->text(), QStringLiteral("Elm"));
    EXPECT_EQ(window->Textnamelast->text(), QString());

    // Command1 leaves add mode and shows the player just saved.
    window->Command1_Click();
    EXPECT_TRUE(window->cmdsavenew->isHidden());
    EXPECT_EQ(window->Textnamelast->text(), QStringLiteral("Baker"));
    EXPECT_FALSE(window->Command1->isEnabled());
}

// Twenty-five players, L01 to L25, fill the roster to its limit.
TEST_F(TeamManager, TheTwentySixthPlayerIsRefused) {
    std::vector<PlayerRecord> players;
    for (int k = 1; k <= 25; ++k)
        players.push_back(aPlayer().named(QStringLiteral("P"), QStringLiteral("L%1").arg(k, 2, 10, QLatin1Char('0'))).id(qint16(k)));
    open(players);
    window->Textnamelast->setText(QStringLiteral("Edited"));
    fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::No)
        .expect(Icon::None, QStringLiteral("Player Limit"), QStringLiteral("Only 25 players allowed."));
    // Command2 first asks about the pending edit, answered No, then refuses with the limit
    // message. Add mode never starts, the edit stays in the box and is still pending, and two
    // beeps are counted.
    window->Command2_Click();
    EXPECT_EQ(fakes.prompts->beeps, 2);
    EXPECT_TRUE(window->cmdsavenew->isHidden());
    EXPECT_TRUE(window->lstTeam->isEnabled());
    EXPECT_EQ(window->Textnamelast->text(), QStringLiteral("Edited"));
    EXPECT_EQ(pending(), 1);
}

// With only a first name the save is refused, yet the admin boxes are still written, so the league
// reaches disk and nothing is left pending.
TEST_F(TeamManager, AFailedNameCheckKeepsTheEntriesAndAddMode) {
    open(threePlayers());
    window->Command2_Click();
    window->Textnamefirst->setText(QStringLiteral("Bo"));
    window->Textjerseynum->setText(QStringLiteral("12"));
    window->Textleague->setText(QStringLiteral("Pony"));
    fakes.prompts->expect(Icon::Question, kSaveWarning,
                          QStringLiteral("You must enter both a first and last name to save a player."));
    window->cmdsavenew_Click();
    EXPECT_EQ(rosterOnDisk().size(), 3u);
    EXPECT_EQ(window->Textnamefirst->text(), QStringLiteral("Bo"));
    EXPECT_EQ(window->Textjerseynum->text(), QStringLiteral("12"));
    EXPECT_FALSE(window->cmdsavenew->isHidden());
    EXPECT_EQ(adminOnDisk().League.trimmed(), QStringLiteral("Pony"));
    EXPECT_EQ(pending(), 0);
    window->close(); // nothing pending: no question
}

TEST_F(TeamManager, RemoveAsksFirstAndTheLastRemovalReturnsToFirstPlayerMode) {
    open({aPlayer().named("Ann", "Abel").id(1), aPlayer().named("Cy", "Cole").id(2)});
    window->Textnamelast->setText(QStringLiteral("Edited"));
    fakes.prompts->expect(Icon::Question, QStringLiteral("Dugvane...Delete a Player"),
                          QStringLiteral("Are you sure you want to Delete this player?"), Answer::Cancel);
    // Cancel removes nothing and leaves the edit and its pending flag as they were.
    window->Command4_Click();
    EXPECT_EQ(rosterOnDisk().size(), 2u);
    EXPECT_EQ(window->Textnamelast->text(), QStringLiteral("Edited"));
    EXPECT_EQ(pending(), 1);

    fakes.prompts->expect(Icon::Question, QStringLiteral("Dugvane...Delete a Player"),
                          QStringLiteral("Are you sure you want to Delete this player?"), Answer::Ok);
    // Ok removes the shown player, Abel, without a beep and shows Cole.
    window->Command4_Click();
    EXPECT_EQ(fakes.prompts->beeps, 0);
    ASSERT_EQ(rosterOnDisk().size(), 1u);
    EXPECT_EQ(window->Textnamelast->text(), QStringLiteral("Cole"));
    // The administrative boxes hold their whole fields after a removal.
    EXPECT_EQ(window->Textteamname->text(), QStringLiteral("Hawks").leftJustified(50));
    // ...and show them from their start, not scrolled to the padding's end.
    EXPECT_EQ(window->Textteamname->cursorPosition(), 0);
    EXPECT_EQ(pending(), 0);

    fakes.prompts->expect(QStringLiteral("Dugvane...Delete a Player"),
                          QStringLiteral("Are you sure you want to Delete this player?"), Answer::Ok);
    // Removing the last player empties the roster file and returns the window to first-player
    // mode.
    window->Command4_Click();
    EXPECT_EQ(team.bytes(kRosterFile).size(), 0);
    EXPECT_EQ(window->Lplayers->text(), QString());
    EXPECT_TRUE(window->Command2->isHidden());
    EXPECT_FALSE(window->cmdsavenew->isHidden());
    EXPECT_EQ(window->lstTeam->count(), 0);
    // No row is selected any more: nothing to ask, nothing to remove.
    window->Command4_Click();
    window->Command6_Click();
    // The last id stays at the highest id loaded, 2, even with the roster empty.
    EXPECT_EQ(context->team.LastPlayerId, 2);
}

TEST_F(TeamManager, ClosingWithChangesAsksAndSavesTheShownPlayer) {
    open(threePlayers());
    // Row 1 is Cole; his edited email is saved into his record at position 1 of the file when Yes
    // answers the close question.
    clickRow(1);
    window->textemail->setText(QStringLiteral("cy@example.org"));
    fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::Yes);
    window->close();
    EXPECT_EQ(fakes.prompts->beeps, 1);
    EXPECT_EQ(rosterOnDisk().at(1).Email.trimmed(), QStringLiteral("cy@example.org"));
    EXPECT_EQ(pending(), 0);
}

// Yes runs the name check, which refuses with a second prompt; no player is written and
// SaveFromPrompt ends false.
TEST_F(TeamManager, ClosingInAddModeWithoutALastNameSavesNoPlayer) {
    open(threePlayers());
    window->Command2_Click();
    window->Textnamefirst->setText(QStringLiteral("Bo"));
    fakes.prompts->expect(kSaveWarning, kSaveChanges, Answer::Yes)
        .expect(kSaveWarning, QStringLiteral("You must enter both a first and last name to save a player."));
    window->close();
    EXPECT_EQ(rosterOnDisk().size(), 3u);
    EXPECT_FALSE(window->SaveFromPrompt);
}

// The notes box shows bare line feeds, and saving turns each one back into CR LF on file.
TEST_F(TeamManager, NotesKeepTheirCrLfLineBreaksOnFile) {
    PlayerRecord ann = aPlayer().named("Ann", "Abel").id(1);
    ann.Notes = QStringLiteral("Bats left\r\nCatcher");
    open({ann});
    EXPECT_EQ(window->Textplayernotes->toPlainText(), QStringLiteral("Bats left\nCatcher"));
    window->Textplayernotes->setPlainText(QStringLiteral("Bats left\nCatcher\nFast"));
    window->Command6_Click();
    EXPECT_EQ(rosterOnDisk().at(0).Notes.trimmed(), QStringLiteral("Bats left\r\nCatcher\r\nFast"));
}

// Setting the birth and age captions counts as an edit, and Command6 saves both into Ann's record.
TEST_F(TeamManager, CalendarCaptionsCountAsChanges) {
    open(threePlayers());
    window->Lblbirth->setCaption(QStringLiteral("June 10, 1990"));
    window->lblage->setCaption(QStringLiteral("14"));
    EXPECT_EQ(pending(), 1);
    window->Command6_Click();
    EXPECT_EQ(rosterOnDisk().at(0).BirthDate.trimmed(), QStringLiteral("June 10, 1990"));
    EXPECT_EQ(rosterOnDisk().at(0).Age.str(), QStringLiteral("14"));
    EXPECT_EQ(pending(), 0);
}

// The calendar opens on the month of the load. Picking day 5 fills the birth date and an age of 0,
// marks a change, and closes the calendar once events run.
TEST_F(TeamManager, BirthDateButtonPicksFromTheCalendar) {
    open(threePlayers());
    ASSERT_TRUE(window->cmdcal->isEnabled());
    window->cmdcal->click();
    frmCal* cal = forms->ifLoaded<frmCal>();
    ASSERT_NE(cal, nullptr);
    cal->pnlDay_Click(cal->shownMonth().cellOfDay(5)); // June 2004, the month of the load
    EXPECT_EQ(window->Lblbirth->caption(), QStringLiteral("June 05, 2004"));
    EXPECT_EQ(window->lblage->caption(), QStringLiteral("0"));
    EXPECT_EQ(pending(), 1);
    QApplication::processEvents();
    EXPECT_EQ(forms->ifLoaded<frmCal>(), nullptr) << "the pick closes the calendar";
}

// While DiskFull lives, writes fail with File too large. The admin save and the player save each
// report a Stop message naming their file. The roster file, the team in memory and the box all
// keep their contents.
TEST_F(TeamManager, AFailedSaveIsReportedAndKeepsTheEntries) {
    open(threePlayers());
    const QByteArray before = team.bytes(kRosterFile);
    window->Textnamelast->setText(QStringLiteral("Zorn"));
    fakes.prompts->expect(Icon::Stop, QString(),
                          QStringLiteral("The team information could not be saved.\nCannot write %1: File too large")
                              .arg(team.file(kAdminFile)))
        .expect(Icon::Stop, QString(),
                QStringLiteral("The player could not be saved.\nCannot write %1: File too large")
                    .arg(team.file(kRosterFile)));
    {
        test::DiskFull full;
        window->Command6_Click();
    }
    EXPECT_EQ(team.bytes(kRosterFile), before);
    EXPECT_EQ(context->team.Players[0].LastName.trimmed(), QStringLiteral("Abel"));
    EXPECT_EQ(window->Textnamelast->text(), QStringLiteral("Zorn"));
}

namespace {
// Stands for any other window that is open beside the Team Manager.
class OtherWindow : public QWidget {
public:
    // Built by the registry with the context and the registry, as the real windows are, and named
    // frmCal.
    OtherWindow(AppContext&, Forms&) { setObjectName(QStringLiteral("frmCal")); }
};
} // namespace

// Opening the Team Manager after another window starts Timer1 at 500 ms. Calling its handler
// directly closes the other window, keeps the Team Manager and stops the timer.
TEST_F(TeamManager, HalfASecondAfterOpeningTheOtherWindowsClose) {
    open(threePlayers());
    QPointer<OtherWindow> other = &forms->get<OtherWindow>();
    // The Team Manager opened again, after the other window.
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = &forms->get<frmTeam>();
    ASSERT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(window->Timer1->interval(), 500);
    window->Timer1_Timer();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(other.isNull());
    EXPECT_FALSE(window.isNull());
    EXPECT_FALSE(window->Timer1->isActive());
}

TEST_F(TeamManager, SendEmailAddressesTheTeamEvenAfterARefusedCommand) {
    open(threePlayers());
    context->session.ActiveManager = 3; // a refused Lineup command leaves this behind
    ASSERT_TRUE(window->Command8->isEnabled());
    // The click puts ActiveManager back to 1 before the mail window opens.
    window->Command8->click();
    EXPECT_EQ(context->session.ActiveManager, 1);
    EXPECT_NE(forms->ifLoaded<email2>(), nullptr);
}

// Print asks about the pending head coach change. Answered No, the dialog still gets the boxes as
// shown, not as saved.
TEST_F(TeamManager, PrintOpensTheRosterDialogWithTheTeamBoxesAsShown) {
    open(threePlayers());
    window->Textheadcoach->setText(QStringLiteral("Pat Ortiz"));
    fakes.prompts->expect(QStringLiteral("Dugvane....Save Warning"),
                          QStringLiteral("Changes have been made...Do you want to save Changes?"),
                          Prompts::Answer::No);
    window->Command3->click();
    FrmPrint* dialog = forms->ifLoaded<FrmPrint>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->teamBoxes().headCoach, QStringLiteral("Pat Ortiz"));
}

TEST_F(TeamManager, HelpShowsItsTopic) {
    open(threePlayers());
    // The topic is 410, the same help context the window sets when it opens.
    window->Command7_Click();
    ASSERT_EQ(fakes.help->topics.size(), 1u);
    EXPECT_EQ(fakes.help->topics[0], 410);
}

// Names longer than their boxes and whole blank-padded fields show from
// their start when the window fills the boxes, and still do after a Tab has
// passed through each box.
TEST_F(TeamManager, EveryFilledBoxShowsTheStartOfItsTextAlsoAfterATab) {
    // A team name, a coach, player names and a city all longer than their boxes.
    AdminRecord admin;
    admin.Innings = 9;
    admin.Team = QStringLiteral("Northfield River Cats Baseball Club");
    admin.HeadCoach = QStringLiteral("Maximilian-Alexander Worthington-Smythe");
    team.withAdmin(admin);
    open({aPlayer()
              .named("Maximilian-Alexander", "Worthington-Smythe")
              .id(1)
              .city("Upper Valley North Harbor")});
    window->show();
    clickRow(0);
    ASSERT_EQ(window->Textnamefirst->text(), QStringLiteral("Maximilian-Alexander"));
    // Only boxes that are filled, visible and enabled are checked. Each must show from position 0
    // before a Tab selects it and leaves it, and again afterwards, with nothing left selected.
    const QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>();
    int filled = 0;
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        if (box->text().isEmpty() || !box->isVisible() || !box->isEnabled())
            continue;
        ++filled;
        EXPECT_EQ(box->cursorPosition(), 0);
        ASSERT_TRUE(test::tabThrough(*box, *window->Command7));
        EXPECT_EQ(box->cursorPosition(), 0);
        EXPECT_FALSE(box->hasSelectedText());
    }
    // At least five boxes must qualify, so the loop cannot pass by skipping every box.
    EXPECT_GE(filled, 5);
    EXPECT_EQ(window->Textnamefirst->text(), QStringLiteral("Maximilian-Alexander")) << "only the view moves";
}
