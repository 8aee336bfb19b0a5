/*
 * Drives the player graph window end to end through the batting stats window. A fixture writes a
 * three-player team, loads it, and shows the stats window on list entry 2. Each test then opens
 * the graph by clicking that window's graph button. Tests check twips layout, captions, graph
 * points and titles. They also check how the graph, the stats window, the team graph and the print
 * dialog pass state to each other through the session held in context. Closed forms are destroyed
 * only when posted DeferredDelete events run, so tests flush those events before asserting that a
 * form is gone.
 */
#include "gui/graphs/playergraph.h"

#include "core/store/LoadTeam.h"
#include "gui/graphs/frmGDif.h"
#include "gui/graphs/frmsavegraph.h"
#include "gui/stats/frmBatStats.h"
#include "gui/support/Keys.h"
#include "gui/support/TeamWindowTest.h"
#include "gui/widgets/CaptionLabel.h"
#include "gui/widgets/GraphView.h"
#include "gui/windows/CloseOnDeactivate.h"
#include "gui/windows/Forms.h"
#include "gui/windows/TwipsLayout.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"
#include "support/TempTeam.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dv;
using dv::test::aGame;
using dv::test::aPlayer;
using dv::test::statsFor;

namespace {

// Three players and three games; the first game has no statistics. Bo and
// Cy played the second game, Ann and Bo the third.
class PlayerGraph : public TeamWindowTest {
protected:
    // Order matters here: the team files must be written before loadTeam reads them, and the stats
    // window must exist before its timer is stopped and its list index set. Timer1 is stopped
    // before the window is shown, so it cannot fire during a test. List index 2 is the game whose
    // entry text and SelectedGameIndex the tests compare against.
    void SetUp() override {
        // The ids 101 to 103 are what the hidden l1 labels show and what ShownPlayerId returns.
        // Game 1 is scheduled but has no stats record, so no graph has a point for it.
        team.withPlayers({aPlayer().named("Ann", "Lee").id(101), aPlayer().named("Bo", "Diaz").id(102),
                          aPlayer().named("Cy", "Fox").id(103)})
            .withSchedule(
                {aGame(1).on(2004, 4, 5).team("Hawks").against("Owls").at("6:00 PM", "Park"),
                 aGame(2).on(2004, 4, 12).team("Hawks").against("Jays").at("5:30 PM", "Field").home(),
                 aGame(3).on(2004, 4, 19).team("Hawks").against("Owls")})
            .withStats({game2(), game3()});
        AdminRecord admin;
        admin.Team = "Hawks";
        team.withAdmin(admin);
        // loadTeam asserts internally; wrapping it stops SetUp here on failure, before forms is
        // used.
        ASSERT_NO_FATAL_FAILURE(loadTeam());
        stats = &forms->get<frmBatStats>();
        stats->Timer1->stop();
        Forms::show(*stats);
        stats->setListIndex(2);
    }
    // Slot 0 is Bo and slot 1 is Cy. Averages are stored in thousandths: 2 hits in 3 at bats gives
    // 667, and 3 in 4 gives 750. Cy's 750 is the team's highest and becomes the graph's y maximum.
    static GameStatsRecord game2() {
        GameStatsRecord r = statsFor(2);
        r.PlayerId[0] = 102;
        r.AtBats[0] = 3;
        r.Hits[0] = 2;
        r.Singles[0] = 2;
        r.BattingAvg[0] = 667;
        r.PutOuts[0] = 4;
        r.Chances[0] = 4;
        r.PlayerId[1] = 103;
        r.AtBats[1] = 4;
        r.Hits[1] = 3;
        r.Singles[1] = 3;
        r.BattingAvg[1] = 750;
        return r;
    }
    // Ann goes 1 for 4 (250). Bo goes 0 for 2 with two strikeouts, which is the second point of
    // his hits series ("2" then "0") and the figure the strike-outs graph draws after the
    // hand-back.
    static GameStatsRecord game3() {
        GameStatsRecord r = statsFor(3);
        r.PlayerId[0] = 101;
        r.AtBats[0] = 4;
        r.Hits[0] = 1;
        r.Singles[0] = 1;
        r.BattingAvg[0] = 250;
        r.PutOuts[0] = 2;
        r.Chances[0] = 2;
        r.PlayerId[1] = 102;
        r.AtBats[1] = 2;
        r.StrikeOuts[1] = 2;
        return r;
    }
    // Uses EXPECT_NE because gtest's ASSERT macros can only return from functions returning void.
    playergraph& openFromStats() {
        stats->cpgraph->click();
        playergraph* p = forms->ifLoaded<playergraph>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Turns each point into text, with "-" for a point that has no value, so a whole series
    // compares as one list.
    static QStringList values(const GraphModel& graph) {
        QStringList out;
        for (const GraphPoint& p : graph.points())
            out << (p.value ? QString::number(*p.value) : QStringLiteral("-"));
        return out;
    }
    // Lists the captions of all c1 statistic buttons, with "-" for a hidden one, so each mode's
    // button set compares as one list.
    static QStringList captions(const playergraph& p) {
        QStringList out;
        for (QPushButton* b : p.c1)
            out << (b->isHidden() ? QStringLiteral("-") : b->text());
        return out;
    }
    // Delivers posted deferred deletes, so forms closed by a click or by unload are actually
    // destroyed before the test checks ifLoaded or a QPointer.
    void deleteClosed() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A QPointer turns null once the stats window is destroyed, as in the test that unloads it.
    QPointer<frmBatStats> stats;
};

TEST_F(PlayerGraph, OpensOnTheFirstPlayerWithEveryControlInPlace) {
    ASSERT_TRUE(stats->cpgraph->isEnabled());
    playergraph& p = openFromStats();
    // o1 has four entries and entry 0 is hidden, so player buttons run from 1 to 3, matching
    // ShownPlayer.
    ASSERT_EQ(p.o1.size(), 4u);
    EXPECT_TRUE(p.o1[0]->isHidden());
    const QStringList names = {"Ann  Lee", "Bo  Diaz", "Cy  Fox"};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(p.o1[std::size_t(i)]->text(), names[i - 1]);
        // Rows start at 265 twips and each one sits 295 twips below the last; for example, Cy's
        // row (i = 3) starts at 855.
        EXPECT_EQ(p.o1[std::size_t(i)]->geometry(), twipsRect(120, 265 + 295 * (i - 1), 2355, 255)) << i;
        EXPECT_EQ(p.l1[std::size_t(i)]->text(), QString::number(100 + i));
        EXPECT_TRUE(p.l1[std::size_t(i)]->isHidden());
    }
    EXPECT_TRUE(p.o1[1]->isChecked());
    EXPECT_EQ(p.ShownPlayer(), 1);
    EXPECT_EQ(p.ShownPlayerId(), 101);
    // The title joins the stats window's chosen game entry with game 2's scheduled date and time.
    EXPECT_EQ(p.windowTitle(),
              "Batting Stats for " + stats->cboGame->itemText(2).trimmed() + "  Apr. 12, 2004 at 5:30 PM");
    EXPECT_EQ(p.Label2->text(), "Player Stats Summary for Ann  Lee");
    EXPECT_EQ(p.Label3->text(), "Offensive Stats");
    EXPECT_EQ(p.lblGames->text(), "Offensive Stats for " + stats->cboGame->itemText(2).trimmed() + " - ");
    EXPECT_EQ(p.Command3->text(), "Fielding Stats");
    // In batting mode only the fourteenth button, index 13, is hidden.
    EXPECT_EQ(captions(p), QStringList({"Bavg", "ab", "hit", "so", "oo",   "sac", "bb",  "bo",  "1b", "2b",
                                        "3b",   "hr", "sb",  "-",  "runs", "rbi", "slg", "oba", "hp", "pa"}));
    EXPECT_EQ(p.c1[19]->geometry(), twipsRect(240, 150, 465, 255));
    EXPECT_EQ(p.c1[18]->geometry(), twipsRect(4770, 150, 465, 255));
    EXPECT_EQ(p.grfDif->geometry(), twipsRect(90, 3090, 8685, 4485));
    EXPECT_EQ(p.Label11[23]->geometry(), twipsRect(6030, 1200, 2505, 285)); // Wins at C1
    EXPECT_EQ(p.Label12[15]->geometry(), twipsRect(7800, 1230, 585, 225));
    EXPECT_EQ(p.Label10->geometry(), twipsRect(270, 2700, 2505, 285)); // Sacrifice at A6
    EXPECT_EQ(p.Label12[8]->geometry(), twipsRect(7800, 2730, 585, 225));
    EXPECT_EQ(p.Label11[5]->text(), "Triples:");
    EXPECT_EQ(p.Command4->geometry(), twipsRect(7860, 7140, 405, 375));
    EXPECT_EQ(p.cmdPrint->text(), "&Print Display");
    EXPECT_EQ(p.cmdcancel->text(), "E&xit");

    const GraphModel& graph = p.grfDif->graph();
    EXPECT_EQ(graph.GraphTitle(), "BATTING AVERAGE - Ann  Lee - All Games");
    // Ann has no stats in game 2, so that point is "-"; her game 3 average is 250. Game 1 gives no
    // point at all.
    EXPECT_EQ(values(graph), QStringList({"-", "250"}));
    EXPECT_EQ(graph.points()[0].label, "Apr12/04");
    EXPECT_EQ(graph.yMax(), 750); // Cy's game, the team's best
    EXPECT_EQ(graph.GraphBottomText(), "Current Batting Average = 250");
    EXPECT_EQ(graph.styleCode(), kGraphStyleLine);
    // GraphSource is 0 on opening; the print test sees it at 1 while the Print Graph dialog is up.
    EXPECT_EQ(context->session.GraphSource, 0);
    EXPECT_EQ(context->session.SelectedGameIndex, 2);
}

TEST_F(PlayerGraph, ChoosingAPlayerRedrawsTheStatisticAndTheFigures) {
    playergraph& p = openFromStats();
    // The statistic is chosen before the player, and choosing the player keeps it: the title still
    // reads HITS.
    p.c1[2]->click();
    p.o1[2]->click();
    EXPECT_EQ(p.ShownPlayer(), 2);
    EXPECT_EQ(p.Label2->text(), "Player Stats Summary for Bo  Diaz");
    EXPECT_EQ(p.grfDif->graph().GraphTitle(), "HITS - Bo  Diaz - All Games");
    // Bo had 2 hits in game 2 and 0 in game 3, so the total is 2.
    EXPECT_EQ(values(p.grfDif->graph()), QStringList({"2", "0"}));
    EXPECT_EQ(p.grfDif->graph().GraphBottomText(), "Total = 2");
    // Bo's row of the game the Stats Manager shows.
    EXPECT_EQ(p.Label12[0]->text(), stats->grid().text(StatCol::t13, 2));
    EXPECT_EQ(p.Label12[1]->text(), "3");
    EXPECT_EQ(p.Label12[2]->text(), "2");
    EXPECT_EQ(p.Label12[12]->text(), "2");
    EXPECT_EQ(p.Label12[3]->text(), "");
}

TEST_F(PlayerGraph, OpenedInFieldingModeDrawsPutOuts) {
    // The stats window's mode and the session's StatIndex are both set before opening. The graph
    // then opens on put outs, and its title names no game.
    stats->Command3_Click();
    context->session.StatIndex = 1;
    playergraph& p = openFromStats();
    EXPECT_EQ(p.windowTitle(), "Fielding Stats for All Games");
    EXPECT_EQ(p.grfDif->graph().GraphTitle(), "PUT OUTS - Ann  Lee - All Games");
    EXPECT_EQ(p.Label3->text(), "Defensive Stats");
    EXPECT_EQ(captions(p), QStringList({"-",  "-",  "po", "asi", "err", "chs", "flda", "-", "Ip", "hits",
                                        "bb", "so", "er", "-",   "era", "W",   "L",    "S", "-",  "-"}));
    EXPECT_EQ(p.Command3->text(), "Batting Stats");
}

TEST_F(PlayerGraph, ModeSwitchFollowsTheStatsManagerBothWays) {
    playergraph& p = openFromStats();
    p.o1[2]->click();
    // One click of Command3 switches the mode in both windows. The graph keeps player 2 and the
    // stats window keeps game 2.
    p.Command3->click();
    EXPECT_EQ(context->session.FormState, Defensive);
    EXPECT_EQ(stats->Command3->text(), "Batting Stats");
    EXPECT_EQ(p.Command3->text(), "Batting Stats");
    EXPECT_EQ(p.windowTitle(), "Defensive Stats for All Games");
    EXPECT_EQ(p.Label3->text(), "Defensive Stats");
    EXPECT_TRUE(p.lblGames->text().startsWith("Defensive Stats for "));
    // Defensive mode shows the fielding labels and hides the batting-only ones; the second click
    // reverses each of these.
    EXPECT_FALSE(p.Label4->isHidden());
    EXPECT_FALSE(p.Label11[12]->isHidden());
    EXPECT_EQ(p.Label11[16]->text(), "Feilding Average:");
    EXPECT_TRUE(p.Label10->isHidden());
    EXPECT_TRUE(p.Label11[11]->isHidden());
    EXPECT_TRUE(p.Label12[5]->isHidden());
    // The first value label is drawn black in defensive mode and white in offensive mode.
    EXPECT_EQ(p.Label12[0]->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(p.Label12[0]->text(), "4"); // Bo's put outs in the game shown
    EXPECT_EQ(p.grfDif->graph().GraphTitle(), "PUT OUTS - Bo  Diaz - All Games");
    EXPECT_EQ(p.Label2->text(), "Player Stats Summary for Bo  Diaz");
    EXPECT_EQ(stats->cboGame->currentIndex(), 2);

    p.Command3->click();
    EXPECT_EQ(context->session.FormState, Offensive);
    EXPECT_EQ(p.windowTitle(), "Batting Stats for All Games");
    EXPECT_EQ(p.grfDif->graph().GraphTitle(), "BATTING AVERAGE - Bo  Diaz - All Games");
    EXPECT_TRUE(p.Label4->isHidden());
    EXPECT_TRUE(p.Label11[12]->isHidden());
    EXPECT_FALSE(p.Label10->isHidden());
    EXPECT_EQ(p.Label12[0]->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(p.Command3->text(), "Fielding Stats");
}

TEST_F(PlayerGraph, HandsOverToTheTeamGraphAndBackOnTheSamePlayer) {
    playergraph& p = openFromStats();
    // Bo and hits are chosen first, so that Command1 carries both to the team graph; the player
    // graph closes in the process.
    p.o1[2]->click();
    p.c1[2]->click();
    p.Command1->click();
    deleteClosed();
    EXPECT_EQ(forms->ifLoaded<playergraph>(), nullptr);
    frmGDif* team = forms->ifLoaded<frmGDif>();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->grfDif->graph().GraphTitle(), "HITS");
    // The session carries Bo's button index 2 to the team graph, and KeepStatIndex reads 0 after
    // the hand-over.
    EXPECT_EQ(context->session.GraphPlayerIndex, 2);
    EXPECT_EQ(context->session.KeepStatIndex, 0);

    // On the team graph, button 3 is "so". Command2 hands back, and the player graph reopens on Bo
    // with strike outs, the statistic chosen on the team graph.
    team->c1[3]->click();
    team->Command2->click();
    deleteClosed();
    EXPECT_EQ(forms->ifLoaded<frmGDif>(), nullptr);
    playergraph* back = forms->ifLoaded<playergraph>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ShownPlayer(), 2);
    EXPECT_TRUE(back->o1[2]->isChecked());
    EXPECT_EQ(back->grfDif->graph().GraphTitle(), "STRIKE OUTS - Bo  Diaz - All Games");
    EXPECT_EQ(context->session.KeepStatIndex, 0);
}

TEST_F(PlayerGraph, OnlyTheOpeningTakesAHandOver) {
    // A pending hand-over set before opening, with player index 0, still opens on player 1.
    context->session.KeepStatIndex = 1;
    context->session.GraphPlayerIndex = 0;
    playergraph& p = openFromStats();
    EXPECT_EQ(p.ShownPlayer(), 1);
    // A hand-over set while the window is open does not override a click.
    context->session.KeepStatIndex = 1;
    context->session.GraphPlayerIndex = 3;
    // The click wins over the GraphPlayerIndex of 3 set while the window was open.
    p.o1[2]->click();
    EXPECT_EQ(p.ShownPlayer(), 2);
    EXPECT_EQ(p.grfDif->graph().GraphTitle(), "BATTING AVERAGE - Bo  Diaz - All Games");
    EXPECT_EQ(p.ShownPlayerId(), 102);
}

// Print Display keeps the graph open behind its Print Graph dialog only while
// the dialog is up. Once the dialog has closed by its own doing (Cancel, a
// printout), the graph takes back an activation handed elsewhere until the
// coach presses something, then closes at a turn to another window as if
// the dialog had never been shown. The dialog closed by the coach's turn to
// another window takes the graph along.
TEST_F(PlayerGraph, ClosesWhenAnotherWindowIsActivatedUnlessItsPrintDialogIsUp) {
    // Each case opens a new graph, so every pass must end with neither the graph nor the dialog
    // loaded. The cleanup at the bottom of the loop unloads whatever survived.
    enum class Dialog { Never, Up, Cancelled, Printed, LeftForAnotherWindow };
    for (const Dialog dialog :
         {Dialog::Never, Dialog::Up, Dialog::Cancelled, Dialog::Printed, Dialog::LeftForAnotherWindow}) {
        // Tags each failure with the number of the case that produced it.
        SCOPED_TRACE(int(dialog));
        QPointer<playergraph> p = &openFromStats();
        // Lets the graph become active first; the next test shows that a window never active is
        // not closed by another window's activation.
        QApplication::processEvents();
        ASSERT_TRUE(p->isActiveWindow());
        if (dialog != Dialog::Never) {
            p->cmdPrint->click();
            ASSERT_NE(forms->ifLoaded<frmsavegraph>(), nullptr);
            // GraphSource reads 1 while the Print Graph dialog is loaded.
            EXPECT_EQ(context->session.GraphSource, 1);
        }
        if (dialog == Dialog::Cancelled)
            forms->ifLoaded<frmsavegraph>()->cmdCancel->click();
        if (dialog == Dialog::Printed)
            forms->ifLoaded<frmsavegraph>()->cmdPrint->click();
        if (dialog == Dialog::Cancelled || dialog == Dialog::Printed) {
            // The dialog's own close must finish before the window manager's hand-over is
            // simulated.
            deleteClosed();
            // The window manager's hand-over to another window: no choice of
            // the coach's, the graph stays.
            p->findChild<CloseOnDeactivate*>()->otherWindowActivated(stats);
            QApplication::processEvents();
            deleteClosed();
            ASSERT_FALSE(p.isNull()) << "closed by the window manager's hand-over after its dialog";
            test::pressKey(*stats, Qt::Key_Shift); // the coach acts
        }
        if (dialog == Dialog::LeftForAnotherWindow) {
            QWidget* printDialog = forms->ifLoaded<frmsavegraph>();
            // The activation elsewhere goes to the dialog, not to the graph, and the stats window
            // then really becomes active.
            printDialog->findChild<CloseOnDeactivate*>()->otherWindowActivated(stats);
            QApplication::setActiveWindow(stats);
            for (int round = 0; round < 4; ++round) { // each close queues the next step
                QApplication::processEvents();
                deleteClosed();
            }
            EXPECT_EQ(forms->ifLoaded<frmsavegraph>(), nullptr);
            EXPECT_TRUE(p.isNull()) << "left behind the window the coach turned to";
            // Both windows are already gone, so the shared cleanup below is skipped.
            continue;
        }
        deleteClosed();
        // Now the coach has acted, so only a dialog still up keeps the graph. The Never, Cancelled
        // and Printed cases all close it.
        p->findChild<CloseOnDeactivate*>()->otherWindowActivated(stats);
        QApplication::processEvents();
        deleteClosed();
        EXPECT_EQ(!p.isNull(), dialog == Dialog::Up);
        // Unloads whatever survived, so the next case starts with nothing loaded.
        if (frmsavegraph* open = forms->ifLoaded<frmsavegraph>())
            Forms::unload(open);
        if (!p.isNull())
            Forms::unload(p);
        deleteClosed();
    }
}

// The team graph closing behind a new player graph can hand the focus to
// the main window before the new window ever had it.
TEST_F(PlayerGraph, AWindowNeverActiveIsNotClosedByAnotherActivation) {
    // Shown without activation, the graph has never been active, so the first otherWindowActivated
    // leaves it loaded. Once it has been activated, the same call closes it.
    playergraph& p = forms->get<playergraph>();
    p.setAttribute(Qt::WA_ShowWithoutActivating);
    p.show();
    p.findChild<CloseOnDeactivate*>()->otherWindowActivated(stats);
    QApplication::processEvents();
    deleteClosed();
    ASSERT_NE(forms->ifLoaded<playergraph>(), nullptr);
    p.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(p.isActiveWindow());
    p.findChild<CloseOnDeactivate*>()->otherWindowActivated(stats);
    QApplication::processEvents();
    deleteClosed();
    EXPECT_EQ(forms->ifLoaded<playergraph>(), nullptr);
}

TEST_F(PlayerGraph, ClosingGivesTheStatsManagerItsGameBack) {
    playergraph& p = openFromStats();
    // The stats window's game is changed while the graph is open. Closing the graph restores entry
    // 2, the game the graph was opened on, and the grid shows that game again.
    stats->setListIndex(1);
    EXPECT_EQ(stats->cboGame->currentIndex(), 1);
    p.cmdcancel->click();
    deleteClosed();
    EXPECT_EQ(forms->ifLoaded<playergraph>(), nullptr);
    EXPECT_EQ(stats->cboGame->currentIndex(), 2);
    EXPECT_EQ(stats->grid().text(StatCol::T1, 2), "3");
}

TEST_F(PlayerGraph, AClosedStatsManagerIsNotGivenAGameWhenTheGraphCloses) {
    playergraph& p = openFromStats();
    // Unloading the stats window resets SelectedGameIndex to 0. Closing the graph afterwards
    // reopens nothing, and no frmFilter window is loaded.
    ASSERT_TRUE(Forms::unload(stats));
    EXPECT_EQ(context->session.SelectedGameIndex, 0);
    p.cmdcancel->click();
    deleteClosed();
    EXPECT_EQ(forms->ifLoaded<playergraph>(), nullptr);
    EXPECT_EQ(forms->loadedNamed("frmFilter"), nullptr);
}

TEST_F(PlayerGraph, TheStyleChosenIsKeptForLaterOpenings) {
    playergraph& p = openFromStats();
    // Command4 selects bars and Command5 selects a line. Each choice is stored in the session's
    // PlayerGraphStyle, which the next opening reads.
    p.Command4->click();
    EXPECT_EQ(p.grfDif->graph().styleCode(), kGraphStyleBars);
    EXPECT_EQ(context->session.PlayerGraphStyle, kGraphStyleBars);
    p.cmdcancel->click();
    deleteClosed();
    playergraph& again = openFromStats();
    EXPECT_EQ(again.grfDif->graph().styleCode(), kGraphStyleBars);
    again.Command5->click();
    EXPECT_EQ(again.grfDif->graph().styleCode(), kGraphStyleLine);
    EXPECT_EQ(context->session.PlayerGraphStyle, kGraphStyleLine);
}

TEST_F(PlayerGraph, PrintDialogPrintsThePlayersPageOrAsksTheGraphToSave) {
    playergraph& p = openFromStats();
    p.o1[2]->click();
    p.cmdPrint->click();
    frmsavegraph* dialog = forms->ifLoaded<frmsavegraph>();
    ASSERT_NE(dialog, nullptr);
    // Printing with the dialog's default option records one graph and the summary text; 667 is
    // Bo's game 2 average.
    dialog->cmdPrint->click();
    ASSERT_TRUE(fakes.printer->recording);
    ASSERT_EQ(fakes.printer->recording->graphs.size(), 1u);
    EXPECT_EQ(fakes.printer->recording->graphs[0].title, "BATTING AVERAGE - Bo  Diaz - All Games");
    EXPECT_TRUE(fakes.printer->recording->find("Player Stats Summary for Bo  Diaz"));
    EXPECT_TRUE(fakes.printer->recording->find("Batting Average:  667"));
    deleteClosed();

    p.cmdPrint->click();
    dialog = forms->ifLoaded<frmsavegraph>();
    ASSERT_NE(dialog, nullptr);
    // Option1[1] switches the dialog from printing to saving. The fake file dialog suggests the
    // graph title plus ".jpg" but is answered with a ".gif" path, and the file is written at that
    // path.
    dialog->Option1[1]->click();
    const QString path = team.programFolder() + "/Bo.gif";
    fakes.files->answers.push_back(path);
    dialog->cmdPrint->click();
    EXPECT_EQ(p.Label1->caption(), "1"); // its design caption has no number to raise
    ASSERT_EQ(fakes.files->requests.size(), 1u);
    EXPECT_EQ(fakes.files->requests[0].fileName, "BATTING AVERAGE - Bo  Diaz - All Games.jpg");
    EXPECT_EQ(p.lastSave(), GraphSaveResult::Written);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(p.grfDif->graph().GraphTitle(), "BATTING AVERAGE - Bo  Diaz - All Games");
}

} // namespace
