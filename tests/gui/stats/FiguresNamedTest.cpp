// Every output that names the Stats Manager's figures (the graphs' captions
// and texts, the printed sheet, the statistics page and its e-mail) names
// what the grid holds. Choosing "Game Filter" leaves the game in the grid
// until an Apply finds games, while the list already reads "Game Filter".
#include "core/store/LoadTeam.h"
#include "gui/graphs/frmGDif.h"
#include "gui/graphs/playergraph.h"
#include "gui/reports/statprint.h"
#include "gui/stats/frmBatStats.h"
#include "gui/stats/frmFilter.h"
#include "gui/support/TeamWindowTest.h"
#include "gui/widgets/GraphView.h"
#include "gui/windows/Forms.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"
#include "support/RecordingPageSurface.h"
#include "support/TempTeam.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dv;
using dv::test::aGame;
using dv::test::aPlayer;
using dv::test::statsFor;
using Answer = Prompts::Answer;
using Icon = Prompts::Icon;

namespace {

// The filter's message for an Apply that finds no game, compared whole, including its line break
// and the spaces that open its second line.
const QString kNoGames = QStringLiteral("There are NO GAMES for the filter conditions you have specified.\n"
                                        "            You need at least 1 game...");

// Two players; Ann's hits are 2 in game 1 and 6 over the three games with
// statistics, so a game's bars and the totals' bars differ.
class FiguresNamed : public TeamWindowTest {
protected:
    // Builds the team before the window opens. Each stats record comes from hits(), which fills
    // only the record's first slot, with Ann's id, so Bo's row holds no numbers in any game.
    void SetUp() override {
        AdminRecord admin;
        admin.Team = "Hawks";
        team.withAdmin(admin)
            .withPlayers({aPlayer().named("Ann", "Lee").id(1), aPlayer().named("Bo", "Ray").id(2)})
            .withSchedule({aGame(1).on(2004, 4, 5).team("Hawks").against("Owls").at("6:00 PM", "Park"),
                           aGame(2).on(2004, 4, 12).team("Hawks").against("Jays"),
                           aGame(3).on(2004, 5, 3).team("Hawks").against("Owls").type(3)})
            .withStats({hits(1, 2), hits(2, 1), hits(3, 3)});
        // If loadTeam() hits a fatal assertion, SetUp returns here and gtest skips the test body.
        ASSERT_NO_FATAL_FAILURE(loadTeam());
        stats = &forms->get<frmBatStats>();
        // A tick of Timer1 closes the other open windows. Stopped, it leaves alone the filter,
        // graph and print windows this test opens.
        stats->Timer1->stop();
        stats->cboGame->show();
        Forms::show(*stats);
    }

    // Ann has 4 at-bats, every hit a single and the rest strike-outs: hits(3, 3) gives 3 singles
    // and 1 strike-out. The three games' 2 + 1 + 3 make the 6 that all-games totals show.
    static GameStatsRecord hits(qint16 number, qint16 annHits) {
        GameStatsRecord r = statsFor(number);
        r.PlayerId[0] = 1;
        r.AtBats[0] = 4;
        r.Hits[0] = annHits;
        r.Singles[0] = annHits;
        r.StrikeOuts[0] = qint16(4 - annHits);
        return r;
    }

    // setCurrentIndex() alone does not emit activated(), which Qt sends only for a user's choice,
    // so the signal is emitted by hand to run the window's handler. Item 0 is "Game Filter" and
    // item 1 is game 1.
    void choose(int item) {
        stats->cboGame->setCurrentIndex(item);
        emit stats->cboGame->activated(item);
    }
    // Null until the Game Filter window has been loaded, as Command6_Click() does.
    frmFilter* filter() const { return forms->ifLoaded<frmFilter>(); }

    // The first Apply finds every game; then game 1, then "Game Filter".
    void gameOneUnderTheFilterItem() {
        // Command6 opens the Game Filter window.
        stats->Command6_Click();
        ASSERT_TRUE(filter());
        filter()->cmdAllrounds->click();
        filter()->cmdapply_click();
        // T2 is the hits column: 6 is Ann's 2 + 1 + 3 over the three games.
        ASSERT_EQ(stats->grid().text(StatCol::T2, 1), "6");
        // Game 1 first, so the grid holds a single game; then item 0, which sets the list to the
        // filter without reloading the grid.
        choose(1);
        choose(0);
        ASSERT_EQ(stats->cboGame->currentText(), "Game Filter");
        ASSERT_EQ(stats->grid().text(StatCol::T2, 1), "2"); // game 1 still in the grid
    }
    // A game type with no game, applied: the message, and the grid as it was.
    void applyFindingNoGames() {
        ASSERT_TRUE(filter());
        filter()->cmdtournamen_Click();
        // Queued before the Apply that shows it, as the fake prompts check each message against
        // what was expected.
        fakes.prompts->expect(Icon::Information, "Filter Parameters", kNoGames);
        filter()->cmdapply_click();
        ASSERT_EQ(stats->grid().text(StatCol::T2, 1), "2");
    }

    // Game 1 as every caption that names a game writes it.
    QString gameOne() const { return stats->cboGame->itemText(1).trimmed(); }
    // Game 1's name as the list shows it, then its scheduled date and time, with two spaces
    // between.
    QString gameOneWithDate() const { return gameOne() + "  Apr. 05, 2004 at 6:00 PM"; }

    // The five outputs run in this order. The file-request count grows by one in the graph, page
    // and e-mail steps (1, 2, 3), so moving or dropping a step shifts the indexes the later steps
    // read.
    void expectEveryOutputNamesGameOne() {
        {
            SCOPED_TRACE("team graph");
            stats->Command5_Click();
            frmGDif* g = forms->ifLoaded<frmGDif>();
            ASSERT_TRUE(g);
            g->c1[2]->click(); // hits
            EXPECT_EQ(g->windowTitle(), "Batting Stats for  " + gameOneWithDate());
            // Game 1's total, 2, not the 6 of all games: the graph's figures come from the grid.
            EXPECT_TRUE(g->grfDif->graph().GraphBottomText().startsWith("Team Total = 2 "))
                << g->grfDif->graph().GraphBottomText().toStdString();
            // A nullopt answer makes the fake Save dialog return as cancelled. Its request is
            // still recorded, so the file name it offered can be checked.
            fakes.files->answers.push_back(std::nullopt); // the Save dialog cancelled
            g->Command5->click();
            ASSERT_EQ(fakes.files->requests.size(), 1u);
            EXPECT_TRUE(fakes.files->requests[0].fileName.startsWith("Hawks-HITS-Hawks at Owls"))
                << fakes.files->requests[0].fileName.toStdString();
            g->cmdcancel->click();
            // Flushes deferred deletions so that the graph the Cancel closed is gone before the
            // next step looks for windows.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        {
            SCOPED_TRACE("player graph");
            stats->cpgraph_Click();
            playergraph* p = forms->ifLoaded<playergraph>();
            ASSERT_TRUE(p);
            EXPECT_EQ(p->windowTitle(), "Batting Stats for " + gameOneWithDate());
            EXPECT_EQ(p->lblGames->text(), "Offensive Stats for " + gameOne() + " - ");
            p->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        {
            SCOPED_TRACE("printed sheet");
            stats->cmdPrint_Click();
            statprint* d = forms->ifLoaded<statprint>();
            ASSERT_TRUE(d);
            ASSERT_EQ(d->Command1_Click(), PrintJob::Result::Printed);
            // The third text the fake printer recorded on the page. Its wording matches the team
            // graph's title, with two spaces after "for".
            EXPECT_EQ(fakes.printer->recording->texts.at(2).text, "Batting Stats for  " + gameOneWithDate());
            d->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        {
            SCOPED_TRACE("statistics page");
            QTemporaryDir out;
            const QString page = out.path() + "/page";
            // The fake Save dialog answers with a path that has no extension. The window writes
            // page + ".htm" and asks whether to view it, and the answer No opens nothing.
            fakes.files->answers.push_back(page);
            fakes.prompts->expect(Icon::Question, "View", "Would you like to view " + page + ".htm?",
                                  Answer::No);
            stats->Label9_Change();
            // Request 0 was the team graph's cancelled Save.
            ASSERT_EQ(fakes.files->requests.size(), 2u);
            EXPECT_TRUE(fakes.files->requests[1].fileName.startsWith("OFF-Hawks at Owls"))
                << fakes.files->requests[1].fileName.toStdString();
            QFile written(page + ".htm");
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            const QString html = QString::fromLatin1(written.readAll());
            EXPECT_TRUE(html.contains("Offensive stats for " + gameOne())) << html.toStdString();
            EXPECT_FALSE(html.contains("Other Teams"));
        }
        {
            SCOPED_TRACE("e-mailed page");
            QTemporaryDir out;
            fakes.files->answers.push_back(out.path() + "/mailed");
            // Turns on e-mail after saving for Label10_Change(). Only the file name it offers,
            // request 2, is checked.
            context->session.EmailAfterSave = 1;
            stats->Label10_Change();
            ASSERT_EQ(fakes.files->requests.size(), 3u);
            EXPECT_TRUE(fakes.files->requests[2].fileName.startsWith("OFF-Hawks at Owls"))
                << fakes.files->requests[2].fileName.toStdString();
        }
    }

    // Goes null when the window is deleted, so a closed window turns into a failed check rather
    // than a dangling pointer.
    QPointer<frmBatStats> stats;
};

TEST_F(FiguresNamed, AfterTheFilterFoundNoGamesEveryOutputNamesTheGameStillInTheGrid) {
    gameOneUnderTheFilterItem();
    applyFindingNoGames();
    expectEveryOutputNamesGameOne();

    // The mode switch brings the last Apply's totals back: named as the
    // filter's again.
    const QString description = context->session.FilterDescription;
    // The first Apply in gameOneUnderTheFilterItem() stored this description; it must be non-empty
    // for the title below to tell the filter from a game.
    ASSERT_FALSE(description.isEmpty());
    // Command3 switches the grid to fielding and brings back the last Apply's totals, so the
    // graph's title starts with "Fielding Stats".
    stats->Command3_Click();
    stats->Command5_Click();
    frmGDif* g = forms->ifLoaded<frmGDif>();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), "Fielding Stats - " + description);
}

TEST_F(FiguresNamed, BetweenChoosingTheFilterAndItsFirstApplyEveryOutputNamesTheGameStillInTheGrid) {
    // The filter item chosen with no Apply yet: this loads the filter window, checked next, while
    // game 1 stays in the grid.
    choose(1);
    choose(0);
    ASSERT_TRUE(filter());
    ASSERT_EQ(stats->grid().text(StatCol::T2, 1), "2");
    expectEveryOutputNamesGameOne();

    // Applied, every output names the totals.
    filter()->cmdapply_click();
    stats->Command5_Click();
    frmGDif* g = forms->ifLoaded<frmGDif>();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), "Batting Stats - " + context->session.FilterDescription);
}

} // namespace
