/*
 * Drives the Print Stats dialog as the coach reaches it from the Stats Manager. The fixture loads
 * a team of numbered players with two scheduled games and a stats record for the second, then
 * shows the Stats Manager. openDialog clicks its Print button and takes the dialog from the open
 * forms, and dialogClosed flushes the events a close queues. The tests choose among the three
 * printouts, press Print, Exit or keys, and read what the fake printer recorded, the stats file on
 * disk and the prompts shown. Other tests cover the save that opening does, the close on another
 * window's activation and real PDF output.
 */
#include "gui/reports/statprint.h"
#include "core/store/LoadTeam.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"
#include "gui/stats/frmBatStats.h"
#include "gui/stats/frmFilter.h"
#include "gui/support/Keys.h"
#include "gui/support/TeamWindowTest.h"
#include "gui/windows/Forms.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/PdfFilePrinter.h"
#include "support/PdfPages.h"
#include "support/TempTeam.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dv;
using dv::test::aGame;
using dv::test::aPlayer;
using dv::test::FakePrinter;
using dv::test::PageRecording;
using C = StatCol;

namespace {

// Player i is named Ann<i> Lee<i>, wears jersey i and has id 100 + i, so id 101 is Ann1 Lee1.
std::vector<PlayerRecord> roster(int n) {
    std::vector<PlayerRecord> players;
    for (int i = 1; i <= n; ++i)
        players.push_back(aPlayer()
                              .named(QStringLiteral("Ann%1").arg(i), QStringLiteral("Lee%1").arg(i))
                              .jersey(i)
                              .id(qint16(100 + i)));
    return players;
}

// Game 2 has a record with one player's hits and the game's notes.
GameStatsRecord storedGame2() {
    GameStatsRecord r = test::statsFor(2);
    // Id 101 is the first roster player, Ann1 Lee1.
    r.PlayerId[0] = 101;
    r.Singles[0] = 1;
    r.StrikeOuts[0] = 2;
    r.AtBats[0] = 3;
    r.Hits[0] = 1;
    // One hit in three at bats, kept as 333 and looked for on the printed sheet.
    r.BattingAvg[0] = 333;
    r.TeamLineScore[10] = 4;
    r.GameNotes = QStringLiteral("Windy at the park.");
    return r;
}

// Types into a box key by key, as the user does.
void type(QLineEdit* box, const QString& text) {
    for (QChar ch : text) {
        // Only digits are typed here: '4' gives Qt::Key_0 + 4, which is Qt::Key_4, and the
        // character itself goes as the event's text.
        const int key = Qt::Key_0 + ch.digitValue();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        // Press and release go straight to the box, without focus or the event queue.
        QApplication::sendEvent(box, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &up);
    }
}

class PrintStatsDialog : public TeamWindowTest {
protected:
    void open(int players = 3) {
        AdminRecord admin;
        admin.Team = "Hawks";
        // Game 1, on Apr. 5 against Owls, has no stats record; game 2, on Apr. 12 at home against
        // Jays, has storedGame2.
        team.withAdmin(admin)
            .withPlayers(roster(players))
            .withSchedule({aGame(1).on(2004, 4, 5).team("Hawks").against("Owls").at("6:00 PM", "Park"),
                           aGame(2).on(2004, 4, 12).team("Hawks").against("Jays").home()})
            .withStats({storedGame2()});
        ASSERT_NO_FATAL_FAILURE(loadTeam());
        stats = &forms->get<frmBatStats>();
        // Timer1 is stopped so it cannot fire between a test's steps.
        stats->Timer1->stop();
        stats->cboGame->show();
        stats->show();
        // The Stats Manager starts as the active window, the state from which the dialog takes the
        // activation and loses it.
        QApplication::setActiveWindow(stats);
        QCoreApplication::processEvents();
    }
    // The QPointers read null for any window already deleted, and deleting null does nothing, so
    // the dialog and the Stats Manager are freed at most once.
    void TearDown() override {
        mainWindow.reset();
        forms.reset();
        delete dialog.data();
        delete stats.data();
    }

    void choose(int item) {
        // setCurrentIndex does not emit activated, so the signal is sent as a user's choice would
        // send it; item 0 is the Game Filter, and items 1 and 2 are the two games.
        stats->cboGame->setCurrentIndex(item);
        emit stats->cboGame->activated(item);
    }
    // The dialog, deleted once it closes: a test checks the pointer before
    // it goes on with it.
    QPointer<statprint> openDialog() {
        stats->cmdPrint->click();
        // ifLoaded gives null when no statprint form exists, so a dialog that failed to open shows
        // as a failed expectation and a null pointer.
        dialog = forms->ifLoaded<statprint>();
        EXPECT_NE(dialog, nullptr) << "the dialog did not open";
        // The dialog takes the activation from the Stats Manager.
        QApplication::setActiveWindow(dialog);
        QCoreApplication::processEvents();
        return dialog;
    }
    bool dialogClosed() {
        // The activation, then the close it queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Closed windows are deleted later; flushing the deferred deletes lets ifLoaded see the
        // form gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return forms->ifLoaded<statprint>() == nullptr;
    }
    std::vector<GameStatsRecord> statsOnDisk() const {
        return RecordFile<GameStatsRecord>::readAll(team.file(kStatsFile), CountRule::Nearest).records;
    }

    QPointer<frmBatStats> stats;
    QPointer<statprint> dialog;
};

TEST_F(PrintStatsDialog, CaptionsFollowTheModeAndTheFirstOptionIsSelected) {
    open();
    choose(2);
    struct Case {
        bool switchMode;
        const char* sheet;
        const char* worksheet;
    };
    const Case cases[] = {
        {false, "Print Batting Stats", "Print Blank Batting Worksheet"},
        {true, "Print Fielding Stats", "Print Blank Fielding Worksheet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        // The second case runs after the first dialog has closed, and it switches the Stats
        // Manager to fielding before opening a new one.
        if (c.switchMode)
            stats->Command3_Click();
        const QPointer<statprint> d = openDialog();
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Print Stats"));
        EXPECT_EQ(d->Option1[0]->text(), QLatin1String(c.sheet));
        EXPECT_EQ(d->Option1[1]->text(), QLatin1String(c.worksheet));
        EXPECT_EQ(d->Option1[2]->text(), QStringLiteral("Print Stats Definitions"));
        EXPECT_EQ(d->Command1->text(), QStringLiteral("Print"));
        EXPECT_EQ(d->Command2->text(), QStringLiteral("Exit"));
        // The first option is chosen on every opening, in either mode.
        EXPECT_TRUE(d->Option1[0]->isChecked());
        EXPECT_FALSE(d->Option1[1]->isChecked());
        EXPECT_FALSE(d->Option1[2]->isChecked());
        d->Command2->click();
        EXPECT_TRUE(dialogClosed());
    }
}

TEST_F(PrintStatsDialog, PrintRunsTheChosenPrintoutAndTheDialogStaysOpen) {
    open();
    choose(2);
    const QPointer<statprint> d = openDialog();
    ASSERT_TRUE(d);
    struct Case {
        int option;
        const char* words;
        double titleSize;
    };
    const Case cases[] = {
        {0, "Batting Stats for  ", 12},
        {1, "Batting Stats for  ", 12},
        {2, "STAT DEFINITIONS", 12},
    };
    int printed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        ASSERT_TRUE(d) << "the dialog closed after a printout";
        d->Option1[std::size_t(c.option)]->click();
        // Printing twice with the same option shows the printer dialog again each time and leaves
        // the dialog open; dialogsShown counts 1 to 6 over the three cases.
        for (int twice = 0; twice < 2; ++twice) {
            ASSERT_TRUE(d) << "the dialog closed after a printout";
            ASSERT_EQ(d->Command1_Click(), PrintJob::Result::Printed);
            EXPECT_EQ(fakes.printer->dialogsShown, ++printed);
            const PageRecording& rec = *fakes.printer->recording;
            const auto title = rec.texts.at(2);
            EXPECT_TRUE(title.text.startsWith(QLatin1String(c.words))) << title.text.toStdString();
            EXPECT_DOUBLE_EQ(title.font.size, c.titleSize);
            // The sheet prints the game's figures and notes, the worksheet
            // rules its grid, the definitions neither.
            EXPECT_EQ(bool(rec.find(QStringLiteral("Windy at the park."))), c.option == 0);
            EXPECT_EQ(rec.lines.empty(), c.option != 1);
            EXPECT_FALSE(fakes.printer->busy);
        }
        EXPECT_FALSE(dialogClosed());
    }
}

TEST_F(PrintStatsDialog, EnterPrintsTheChosenPrintoutAndEscapeExits) {
    open();
    choose(2);
    const QPointer<statprint> d = openDialog();
    ASSERT_TRUE(d);
    // Enter prints the chosen sheet once without closing the dialog; Escape then closes it without
    // another printer dialog.
    test::pressKey(*d, Qt::Key_Return);
    EXPECT_EQ(fakes.printer->dialogsShown, 1);
    ASSERT_NE(fakes.printer->recording, nullptr);
    EXPECT_FALSE(dialogClosed());

    ASSERT_TRUE(d) << "Enter closed the dialog";
    test::pressKey(*d, Qt::Key_Escape);
    EXPECT_TRUE(dialogClosed());
    EXPECT_EQ(fakes.printer->dialogsShown, 1);
}

TEST_F(PrintStatsDialog, PrintWithNoOptionSelectedDoesNothing) {
    open();
    choose(2);
    const QPointer<statprint> d = openDialog();
    ASSERT_TRUE(d);
    // Radio buttons in one group keep one checked, so auto-exclusion is turned off before all
    // three are cleared.
    for (QRadioButton* o : d->Option1) {
        o->setAutoExclusive(false);
        o->setChecked(false);
    }
    // With no option there is no print job: no result, no printer dialog, and the dialog stays
    // open.
    EXPECT_EQ(d->Command1_Click(), std::nullopt);
    EXPECT_EQ(fakes.printer->dialogsShown, 0);
    EXPECT_FALSE(dialogClosed());
}

TEST_F(PrintStatsDialog, TheSheetShowsWhatTheStatsManagerShowsNow) {
    open();
    choose(2);
    // The 4 goes into the T3 cell of Ann2's row of game 2 and is not saved before the dialog
    // opens; the sheet must still print it.
    type(stats->cell(C::T3, 2), QStringLiteral("4")); // typed, not yet saved
    const QPointer<statprint> d = openDialog();
    ASSERT_TRUE(d);
    // Opening saved it without a question.
    EXPECT_EQ(context->session.ChangesPending, 0);
    ASSERT_EQ(d->Command1_Click(), PrintJob::Result::Printed);
    const PageRecording& rec = *fakes.printer->recording;
    const auto home = rec.find(QStringLiteral("Hawks"));
    EXPECT_TRUE(rec.find(QStringLiteral("Ann2  Lee2 ----")));
    EXPECT_TRUE(rec.find(QStringLiteral("TOTALS")));
    EXPECT_TRUE(rec.find(QStringLiteral("333")));
    ASSERT_TRUE(home);
    bool foundFour = false;
    for (const auto& t : rec.texts)
        foundFour = foundFour || (t.text == QStringLiteral("4") && t.x == 4419);
    EXPECT_TRUE(foundFour);
}

TEST_F(PrintStatsDialog, GameFilterTotalsPrintUnderTheFilterTitleWithTheTeamsLineScoreAlone) {
    open();
    // Choosing game 2 and then the Game Filter item opens the filter form; applying it fills
    // Label7 with the filter's description.
    choose(2);
    choose(0);
    QPointer<frmFilter> filter = forms->ifLoaded<frmFilter>();
    ASSERT_TRUE(filter);
    filter->cmdapply_click();
    const QString description = stats->Label7->text();
    ASSERT_FALSE(description.isEmpty());
    const QPointer<statprint> d = openDialog();
    ASSERT_TRUE(d);

    ASSERT_EQ(d->Command1_Click(), PrintJob::Result::Printed);
    const PageRecording& sheet = *fakes.printer->recording;
    // The sheet's title carries the description trimmed, after two blanks.
    EXPECT_EQ(sheet.texts.at(2).text, QStringLiteral("Batting Stats for  ") + description.trimmed());
    const auto home = sheet.find(QStringLiteral("Hawks"));
    ASSERT_TRUE(home);
    EXPECT_DOUBLE_EQ(home->x, 800);
    std::vector<PageRecording::Text> atLeft;
    for (const auto& t : sheet.texts) {
        // These are texts at the left margin below the home team's line; the first of them must be
        // the rule, two 200-high lines lower.
        if (t.x == 800 && t.y > home->y)
            atLeft.push_back(t);
    }
    // The second row has no name and no figures: the rule follows it.
    ASSERT_FALSE(atLeft.empty());
    EXPECT_EQ(atLeft.front().text, QString(157, QLatin1Char('-')));
    EXPECT_DOUBLE_EQ(atLeft.front().y, home->y + 2 * 200);
    std::optional<QString> runs;
    for (const auto& t : sheet.texts) {
        // The twelfth line score column on the home team's line sits at x = 4000 + 500 × 11 = 9500
        // and must match the Stats Manager's Thome[11].
        if (t.y == home->y && t.x == 4000 + 500 * 11)
            runs = t.text;
    }
    EXPECT_EQ(runs, stats->Thome[11]->text());

    ASSERT_TRUE(d) << "the dialog closed after the printout";
    d->Option1[1]->click();
    ASSERT_EQ(d->Command1_Click(), PrintJob::Result::Printed);
    // The worksheet's title has no filter description and no trailing blanks.
    EXPECT_EQ(fakes.printer->recording->texts.at(2).text, QStringLiteral("Batting Stats for"));
}

TEST_F(PrintStatsDialog, OpeningSavesTypedChangesWithoutAQuestion) {
    open();
    choose(1); // a game without a record: the first save appends one
    type(stats->cell(C::T3, 1), QStringLiteral("2"));
    ASSERT_EQ(context->session.ChangesPending, 1);
    openDialog();
    EXPECT_EQ(context->session.ChangesPending, 0);
    const auto onDisk = statsOnDisk();
    // Opening the dialog appended game 1's record after game 2's, and it asked nothing.
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_EQ(onDisk[1].GameNumber, 1);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(PrintStatsDialog, GameFilterSavesNothingAndDropsTheFlag) {
    open();
    choose(2);
    {
        // The Game Filter item shown, as its totals leave the list.
        const QSignalBlocker block(stats->cboGame);
        // With signals blocked, the index changes but no filter form opens.
        stats->cboGame->setCurrentIndex(0);
    }
    context->session.ChangesPending = 1;
    const auto before = statsOnDisk();
    openDialog();
    // On the Game Filter item, opening clears the flag but writes nothing: the record count and
    // game 2's strike-outs stay as they were.
    EXPECT_EQ(context->session.ChangesPending, 0);
    EXPECT_EQ(statsOnDisk().size(), before.size());
    EXPECT_EQ(statsOnDisk()[0].StrikeOuts, before[0].StrikeOuts);
}

TEST_F(PrintStatsDialog, AFailedSaveTellsWhyAndKeepsTheChangesPending) {
    open();
    choose(2);
    type(stats->cell(C::T7, 1), QStringLiteral("99999")); // more than the record holds
    ASSERT_EQ(context->session.ChangesPending, 1);
    // A failed save shows a Stop prompt naming the game, the value, its cell and its player.
    fakes.prompts->expect(
        Prompts::Icon::Stop, QString(),
        QStringLiteral("The statistics of the game against Jays on Apr. 12, 2004 were not saved: "
                       "the value \"99999\" in the bo cell of Ann1  Lee1 is too large to be "
                       "stored."));
    openDialog();
    // The unsaved change stays pending, and the dialog still opens.
    EXPECT_EQ(context->session.ChangesPending, 1);
}

TEST_F(PrintStatsDialog, CancelledPrinterDialogPrintsNothingAndAFailureTellsAndEndsTheDocument) {
    open();
    choose(2);
    const QPointer<statprint> d = openDialog();
    ASSERT_TRUE(d);
    // A cancelled printer dialog starts no document and shows no prompt.
    fakes.printer->answer = FakePrinter::Answer::Cancel;
    EXPECT_EQ(d->Command1_Click(), PrintJob::Result::Cancelled);
    EXPECT_EQ(fakes.printer->recording, nullptr);
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_FALSE(dialogClosed());

    fakes.printer->answer = FakePrinter::Answer::Ok;
    // The fake printer fails at text 5; the job ends the document once, shows the print failure
    // message and leaves the busy state.
    fakes.printer->failAtText = 5;
    fakes.prompts->expect(Prompts::Icon::None, QString(), printFailureMessage());
    ASSERT_TRUE(d) << "the cancelled printer dialog closed the dialog";
    EXPECT_EQ(d->Command1_Click(), PrintJob::Result::Failed);
    EXPECT_EQ(fakes.printer->recording->documentsEnded, 1);
    EXPECT_FALSE(fakes.printer->busy);
    EXPECT_FALSE(dialogClosed());
}

TEST_F(PrintStatsDialog, StaysThroughItsPrinterDialogButClosesWhenAnotherWindowIsActivated) {
    open();
    choose(2);
    const QPointer<statprint> d = openDialog();
    ASSERT_TRUE(d);
    // While the printer dialog shows, the Stats Manager takes the activation, as a window manager
    // may hand it over.
    fakes.printer->whileDialogShows = [&] {
        QApplication::setActiveWindow(stats);
        QCoreApplication::processEvents();
    };
    EXPECT_EQ(d->Command1_Click(), PrintJob::Result::Printed);
    EXPECT_FALSE(dialogClosed());

    // The window manager's late hand-over, before the coach acts, is taken
    // back; once he has pressed something, turning away closes the dialog.
    ASSERT_TRUE(d) << "closed by the Stats Manager's activation during the printer dialog";
    // An activation back and forth with no key pressed leaves the dialog open.
    QApplication::setActiveWindow(d);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(stats);
    EXPECT_FALSE(dialogClosed()) << "closed by the window manager's hand-over after the printout";
    ASSERT_TRUE(d);
    ASSERT_TRUE(stats);
    // After a key press in the Stats Manager, the same hand-over closes and deletes the dialog.
    test::pressKey(*stats, Qt::Key_Shift);
    QApplication::setActiveWindow(d);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(stats);
    EXPECT_TRUE(dialogClosed());
    EXPECT_FALSE(d) << "the dialog is deleted once closed";
}

// Each printout through the real page surface to a PDF file, as "print to
// file" in the printer dialog makes it.
TEST_F(PrintStatsDialog, EachPrintoutReachesAOnePagePdf) {
    // With 25 players, each printout must still fit on one page.
    open(25);
    choose(2);
    const QPointer<statprint> d = openDialog();
    ASSERT_TRUE(d);
    QTemporaryDir dir;
    for (int option = 0; option < 3; ++option) {
        SCOPED_TRACE(option);
        const QString path = dir.filePath(QStringLiteral("printout%1.pdf").arg(option));
        // Each option prints through a new PDF printer writing its own file, set on the loaded
        // team's platform.
        context->platform.printer = std::make_unique<test::PdfFilePrinter>(path);
        ASSERT_TRUE(d) << "the dialog closed after a printout";
        d->Option1[std::size_t(option)]->click();
        ASSERT_EQ(d->Command1_Click(), PrintJob::Result::Printed);
        EXPECT_EQ(test::pdfPageCount(path), 1);
    }
}

} // namespace
