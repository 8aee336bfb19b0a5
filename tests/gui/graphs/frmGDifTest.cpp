/*
 * Tests the team graph window frmGDif, opened from the batting stats manager, and its
 * print-or-save dialog frmsavegraph. The fixture loads a three-player team with two games, stops
 * the stats window's Timer1 and selects list index 2, the second game, so openGraph draws that
 * game. The graph and the stats manager drive each other through the session: mode, selected game,
 * statistic index, filter flags and graph-open flags. Bars are read as one value string per point
 * and one caption per c1 button, with a dash for a missing value or a hidden button.
 */
#include "gui/graphs/frmGDif.h"
#include "gui/graphs/frmsavegraph.h"

#include "core/store/LoadTeam.h"
#include "gui/stats/frmBatStats.h"
#include "gui/stats/frmFilter.h"
#include "gui/support/Keys.h"
#include "gui/support/TeamWindowTest.h"
#include "gui/widgets/CaptionLabel.h"
#include "gui/widgets/GraphView.h"
#include "gui/windows/Forms.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"
#include "support/TempTeam.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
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

// Three players; the first game without a record, the second with hits and
// put outs.
class TeamGraph : public TeamWindowTest {
protected:
    void SetUp() override {
        team.withPlayers({aPlayer().named("Ann", "Lee").id(101), aPlayer().named("Bo", "Diaz").id(102),
                          aPlayer().named("Cy", "Fox").id(103)})
            .withSchedule({aGame(1).on(2004, 4, 5).team("Hawks").against("Owls").at("6:00 PM", "Park"),
                           aGame(2).on(2004, 4, 12).team("Hawks").against("Jays").home()})
            .withStats({game2()});
        AdminRecord admin;
        admin.Team = "Hawks";
        team.withAdmin(admin);
        ASSERT_NO_FATAL_FAILURE(loadTeam());
        stats = &forms->get<frmBatStats>();
        stats->Timer1->stop();
        // Index 2 of the game list is the second game, which has the stats record.
        stats->setListIndex(2);
    }
    static GameStatsRecord game2() {
        // Player 102 gets 2 hits in 3 at bats, kept as the average 667, and 4 put outs; player 103
        // gets 3 in 4, kept as 750, one sacrifice and 1 put out; player 101 has no entry.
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
        r.Sacrifices[1] = 1;
        r.BattingAvg[1] = 750;
        r.PutOuts[1] = 1;
        r.Chances[1] = 1;
        return r;
    }
    // Command5 on the stats manager opens the graph, which is then looked up in the registry.
    frmGDif& openGraph() {
        stats->Command5_Click();
        frmGDif* g = forms->ifLoaded<frmGDif>();
        EXPECT_NE(g, nullptr);
        return *g;
    }
    // One string per point in model order, with a dash where a point has no value.
    static QStringList values(const GraphModel& graph) {
        QStringList out;
        for (const GraphPoint& p : graph.points())
            out << (p.value ? QString::number(*p.value) : QStringLiteral("-"));
        return out;
    }
    // One string per c1 button, with a dash for a hidden one.
    static QStringList captions(const frmGDif& g) {
        QStringList out;
        for (QPushButton* b : g.c1)
            out << (b->isHidden() ? QStringLiteral("-") : b->text());
        return out;
    }

    QPointer<frmBatStats> stats;
};

TEST_F(TeamGraph, LoadDrawsTheStatisticLargestFirstUnderTheGamesCaption) {
    ASSERT_TRUE(stats->Command5->isEnabled());
    frmGDif& g = openGraph();
    const GraphModel& graph = g.grfDif->graph();
    EXPECT_EQ(graph.GraphTitle(), "BATTING AVERAGE");
    // Values follow player order 101, 102, 103, and the player with no entry reads 0; display
    // order 2, 1, 0 puts 750 first.
    EXPECT_EQ(values(graph), QStringList({"0", "667", "750"}));
    EXPECT_EQ(graph.points()[1].label, "Bo  Diaz ----");
    EXPECT_EQ(graph.displayOrder(), std::vector<int>({2, 1, 0}));
    // The button names the order the next click gives, so under largest-first it offers
    // Alphabetical.
    EXPECT_EQ(g.Command1->text(), "Alphabetical");
    EXPECT_EQ(g.windowTitle(),
              "Batting Stats for  " + stats->cboGame->itemText(2).trimmed() + "  Apr. 12, 2004");
    EXPECT_EQ(g.Command3->text(), "Fielding Stats");
    EXPECT_EQ(g.c1[19]->text(), "pa");
    EXPECT_TRUE(g.Command2->isEnabled());
    EXPECT_EQ(context->session.TeamGraphOpened, 1);
    EXPECT_EQ(context->session.FilterFromGraph, 1);
}

TEST_F(TeamGraph, BarOrderButtonNamesTheOrderTheNextClickGives) {
    frmGDif& g = openGraph();
    g.Command1->click();
    EXPECT_EQ(g.Command1->text(), "Most to Least");
    EXPECT_EQ(g.grfDif->graph().GraphBarOrder(), kBarOrderGiven);
    g.Command1->click();
    EXPECT_EQ(g.Command1->text(), "Alphabetical");
    EXPECT_EQ(g.grfDif->graph().GraphBarOrder(), kBarOrderLargestFirst);
}

TEST_F(TeamGraph, ModeToggleSwitchesTheStatsManagerAndDrawsItsFirstStatistic) {
    frmGDif& g = openGraph();
    // c1[2] is hits in batting mode; the mode switch does not keep it and draws the first
    // defensive statistic instead.
    g.c1[2]->click();
    g.Command3->click();
    EXPECT_EQ(context->session.FormState, Defensive);
    EXPECT_EQ(g.grfDif->graph().GraphTitle(), "PUT OUTS");
    EXPECT_EQ(values(g.grfDif->graph()), QStringList({"0", "4", "1"}));
    EXPECT_EQ(g.Command3->text(), "Batting Stats");
    // In defensive mode six buttons are hidden, c1[19] among them, and the batting mode shows it
    // again.
    EXPECT_EQ(captions(g), QStringList({"-",  "-",  "po", "asi", "err", "chs", "flda", "-", "Ip", "hits",
                                        "bb", "so", "er", "-",   "era", "W",   "L",    "S", "-",  "-"}));
    EXPECT_TRUE(g.windowTitle().startsWith("Fielding Stats for  "));

    g.Command3->click();
    EXPECT_EQ(context->session.FormState, Offensive);
    EXPECT_EQ(g.grfDif->graph().GraphTitle(), "BATTING AVERAGE");
    EXPECT_EQ(g.c1[19]->text(), "pa");
    EXPECT_FALSE(g.c1[19]->isHidden());
}

TEST_F(TeamGraph, GameListNamesTheStatsManagersGamesAndDrivesIt) {
    frmGDif& g = openGraph();
    ASSERT_EQ(g.cb1->count(), stats->cboGame->count());
    EXPECT_EQ(g.cb1->itemText(0), "Game Filter");
    // Each cb1 entry after the first is the start of the stats list's entry at the same index.
    for (int k = 1; k < g.cb1->count(); ++k)
        EXPECT_TRUE(stats->cboGame->itemText(k).startsWith(g.cb1->itemText(k)));
    EXPECT_EQ(g.cb1->currentIndex(), 2);

    g.c1[2]->click(); // hits
    g.cb1->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is sent by hand to run the graph's
    // handler.
    emit g.cb1->activated(1);
    EXPECT_EQ(stats->cboGame->currentIndex(), 1);
    EXPECT_EQ(context->session.SelectedGameIndex, 1);
    EXPECT_EQ(g.grfDif->graph().GraphTitle(), "HITS");
    // Game 1 has no stats record, so every player's hits are 0.
    EXPECT_EQ(values(g.grfDif->graph()), QStringList({"0", "0", "0"}));
    EXPECT_TRUE(g.windowTitle().endsWith("Apr. 05, 2004 at 6:00 PM"));
}

TEST_F(TeamGraph, ReopenedGraphDrawsTheStatisticItShowedLast) {
    openGraph().c1[5]->click();
    frmGDif& again = openGraph();
    EXPECT_EQ(again.grfDif->graph().GraphTitle(), "SACRIFICES");
    EXPECT_EQ(again.Command1->text(), "Alphabetical");
}

TEST_F(TeamGraph, LoadTakesAHandedOverStatisticOrTheFirstOfTheMode) {
    // A handed-over index 5 is used once, and the hand-over flag is cleared.
    context->session.KeepStatIndex = 1;
    context->session.StatIndex = 5;
    EXPECT_EQ(openGraph().grfDif->graph().GraphTitle(), "SACRIFICES");
    EXPECT_EQ(context->session.KeepStatIndex, 0);

    openGraph().c1[0]->click();
    stats->Command3_Click(); // defensive; batting average has no bar there
    EXPECT_EQ(openGraph().grfDif->graph().GraphTitle(), "PUT OUTS");
}

TEST_F(TeamGraph, ClosingClearsTheFlagsAndNothingReopensIt) {
    frmGDif& g = openGraph();
    // Opening the print dialog sets GraphDialogOpen; cancel on the graph clears all three flags
    // and unloads it once deferred deletion runs.
    g.cmdPrint->click();
    ASSERT_NE(forms->ifLoaded<frmsavegraph>(), nullptr);
    EXPECT_EQ(context->session.GraphDialogOpen, 1);
    g.cmdcancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Session& s = context->session;
    EXPECT_EQ(s.TeamGraphOpened, 0);
    EXPECT_EQ(s.FilterFromGraph, 0);
    EXPECT_EQ(s.GraphDialogOpen, 0);
    EXPECT_EQ(forms->ifLoaded<frmGDif>(), nullptr);
}

TEST_F(TeamGraph, GraphOutlivingTheStatsManagerKeepsItsDrawingAndOpensNothing) {
    frmGDif& g = openGraph();
    g.c1[2]->click();
    // The stats manager is unloaded and deleted; the graph's later clicks must work without it and
    // reopen nothing, so the hits drawing stays.
    ASSERT_TRUE(Forms::unload(stats));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(forms->ifLoaded<frmBatStats>(), nullptr);
    g.c1[5]->click();
    g.Command3->click();
    g.cb1->setCurrentIndex(1);
    emit g.cb1->activated(1);
    EXPECT_EQ(g.grfDif->graph().GraphTitle(), "HITS");
    EXPECT_EQ(forms->ifLoaded<frmBatStats>(), nullptr);
}

TEST_F(TeamGraph, FilterFromTheGraphRecaptionsAndRedrawsItOnlyWhileItIsOpen) {
    frmGDif& g = openGraph();
    g.c1[2]->click(); // hits
    // Opening the filter from the graph moves both game lists to 0 and saves the drawn game index
    // 2.
    g.Command4->click();
    frmFilter* filter = forms->ifLoaded<frmFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(filter->isHidden());
    EXPECT_EQ(g.cb1->currentIndex(), 0);
    EXPECT_EQ(stats->cboGame->currentIndex(), 0);
    EXPECT_EQ(context->session.SavedGameIndex, 2);
    // Until the Apply the bars are still the game's, and so is the caption.
    EXPECT_EQ(g.windowTitle(),
              "Batting Stats for  " + stats->cboGame->itemText(2).trimmed() + "  Apr. 12, 2004");

    // Apply puts the filter description in the title, hands the statistic over and redraws hits
    // over the filtered games: 0 + 2 + 3 = 5 hits, and 5 / 3 players = 1.667.
    filter->cmdapply_click();
    const QString description = context->session.FilterDescription;
    EXPECT_FALSE(description.isEmpty());
    EXPECT_EQ(g.windowTitle(), "Batting - " + description);
    EXPECT_EQ(context->session.KeepStatIndex, 1);
    EXPECT_EQ(g.lck->caption(), "1");
    EXPECT_EQ(g.grfDif->graph().GraphTitle(), "HITS");
    EXPECT_EQ(values(g.grfDif->graph()), QStringList({"0", "2", "3"}));
    EXPECT_EQ(g.grfDif->graph().GraphBottomText(), "Team Total = 5     Team Average = 1.667");

    g.cmdcancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With the graph closed, a filter applied from the stats manager does not open a new graph.
    stats->Command6_Click();
    ASSERT_NE(forms->ifLoaded<frmFilter>(), nullptr);
    forms->ifLoaded<frmFilter>()->cmdapply_click();
    EXPECT_EQ(forms->ifLoaded<frmGDif>(), nullptr);
    EXPECT_EQ(stats->cboGame->currentIndex(), 0); // the totals just shown stay
}

TEST_F(TeamGraph, FilterCancelledFromTheGraphPutsItsListBackOnTheGameItDraws) {
    frmGDif& g = openGraph();
    g.c1[2]->click(); // hits
    g.Command4->click();
    ASSERT_EQ(g.cb1->currentIndex(), 0);
    ASSERT_NE(forms->ifLoaded<frmFilter>(), nullptr);
    // Command2 on the filter cancels it; both lists return to the saved index 2 and the graph is
    // redrawn for that game.
    forms->ifLoaded<frmFilter>()->Command2->click();
    EXPECT_EQ(stats->cboGame->currentIndex(), 2);
    EXPECT_EQ(g.cb1->currentIndex(), 2);
    EXPECT_EQ(context->session.SelectedGameIndex, 2);
    EXPECT_EQ(g.windowTitle(),
              "Batting Stats for  " + stats->cboGame->itemText(2).trimmed() + "  Apr. 12, 2004");
    EXPECT_EQ(g.grfDif->graph().GraphTitle(), "HITS");
    EXPECT_EQ(values(g.grfDif->graph()), QStringList({"0", "2", "3"}));
}

TEST_F(TeamGraph, SaveGraphWritesTheImageAndPutsTheTitleBack) {
    frmGDif& g = openGraph();
    const QString path = team.programFolder() + "/graph.gif";
    // The suggested file name joins team, statistic and game with dashes.
    fakes.files->answers.push_back(path);
    g.Command5->click();
    ASSERT_EQ(fakes.files->requests.size(), 1u);
    EXPECT_EQ(fakes.files->askers[0], &g) << "the Save dialog stands over another window";
    EXPECT_EQ(fakes.files->requests[0].fileName, "Hawks-BATTING AVERAGE-Jays at Hawks");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file starts with the GIF89a signature.
    EXPECT_TRUE(file.read(6) == "GIF89a");
    EXPECT_EQ(g.grfDif->graph().GraphTitle(), "BATTING AVERAGE");
    EXPECT_EQ(g.lastSave(), GraphSaveResult::Written);
}

TEST_F(TeamGraph, PrintGraphDialogPrintsOnEnterAndCancelsOnEscape) {
    frmGDif& g = openGraph();
    g.cmdPrint->click();
    frmsavegraph* dialog = forms->ifLoaded<frmsavegraph>();
    ASSERT_NE(dialog, nullptr);
    // With the first option focused, Return prints; later Escape cancels without printing, so one
    // print dialog is shown in all.
    dialog->Option1[0]->setFocus();
    test::pressKey(*dialog, Qt::Key_Return);
    ASSERT_TRUE(fakes.printer->recording);
    EXPECT_EQ(fakes.printer->recording->graphs.size(), 1u);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms->ifLoaded<frmsavegraph>(), nullptr);

    g.cmdPrint->click();
    dialog = forms->ifLoaded<frmsavegraph>();
    ASSERT_NE(dialog, nullptr);
    test::pressKey(*dialog, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms->ifLoaded<frmsavegraph>(), nullptr);
    EXPECT_EQ(fakes.printer->dialogsShown, 1);
}

TEST_F(TeamGraph, PrintGraphDialogPrintsOrAsksTheGraphToSave) {
    frmGDif& g = openGraph();
    g.cmdPrint->click();
    frmsavegraph* dialog = forms->ifLoaded<frmsavegraph>();
    ASSERT_NE(dialog, nullptr);
    // The first option is checked at each new showing and labels the button Print, and the second
    // relabels it Save.
    EXPECT_TRUE(dialog->Option1[0]->isChecked());
    dialog->Option1[1]->click();
    EXPECT_EQ(dialog->cmdPrint->text(), "Save");
    dialog->Option1[0]->click();
    EXPECT_EQ(dialog->cmdPrint->text(), "Print");
    dialog->Option1[1]->click();

    g.cmdPrint->click(); // a new showing starts over
    dialog = forms->ifLoaded<frmsavegraph>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Option1[0]->isChecked());
    EXPECT_EQ(dialog->cmdPrint->text(), "Print");
    dialog->cmdPrint->click();
    ASSERT_TRUE(fakes.printer->recording);
    ASSERT_EQ(fakes.printer->recording->graphs.size(), 1u);
    EXPECT_EQ(fakes.printer->recording->graphs[0].title, "BATTING AVERAGE");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms->ifLoaded<frmsavegraph>(), nullptr);

    g.cmdPrint->click();
    dialog = forms->ifLoaded<frmsavegraph>();
    ASSERT_NE(dialog, nullptr);
    dialog->Option1[1]->click();
    dialog->cmdPrint->click(); // the save is asked for; cancelled here
    EXPECT_EQ(g.Label1->caption(), "2");
    // The only file request is the save, cancelled by the fake, so the graph reports Cancelled.
    EXPECT_EQ(fakes.files->requests.size(), 1u);
    EXPECT_EQ(g.lastSave(), GraphSaveResult::Cancelled);
}

} // namespace
