/*
 * Tests the game filter window together with the batting stats window that opens it, driving both
 * through their slots and widgets and checking the shared session fields. A fixture builds a
 * temporary team on disk with two players and four games, three of them with statistics. It loads
 * the team into an application context with fake prompts, files and clock, and creates the stats
 * window through `Forms`. Choosing list item 0 opens the filter. `Apply` replaces the grid with
 * read-only totals, `Cancel` goes back to the game shown before, and a game choice makes the grid
 * editable again. Prompts must be expected on the fake before the call that raises them.
 */
#include "gui/stats/frmFilter.h"
#include "gui/support/Keys.h"
#include "gui/support/LineBoxes.h"

#include "core/store/LoadTeam.h"
#include "gui/schedule/frmCal.h"
#include "gui/stats/frmBatStats.h"
#include "gui/widgets/CaptionLabel.h"
#include "gui/windows/Forms.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

// Lets gtest print a `QString` as quoted text in failure messages instead of as raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace dv;
using dv::test::aGame;
using dv::test::aPlayer;
using dv::test::statsFor;
using Answer = Prompts::Answer;
using Icon = Prompts::Icon;
using C = StatCol;

namespace {

// The exact title and text of the save prompt; the fake prompts match them character for
// character, so any change here must match the window's wording.
const QString kSaveWarning = QStringLiteral("Dugvane....Save Warning");
const QString kSaveChanges = QStringLiteral("Changes have been made...Do you want to save Changes?");

// Two players; three games with statistics (a win, a loss, a playoff tie)
// and one without.
class GameFilterWindow : public ::testing::Test {
protected:
    // A fatal `ASSERT` in `SetUp` makes gtest skip the test body, so no test runs against a team
    // that failed to load.
    void SetUp() override {
        AdminRecord admin;
        admin.Team = "Hawks";
        // Game 4 has a date but no statistics record, so it is on the schedule but outside the
        // filter's default range.
        team.withAdmin(admin)
            .withPlayers({aPlayer().named("Ann", "Lee").id(1), aPlayer().named("Bo", "Ray").id(2)})
            .withSchedule({aGame(1).on(2004, 4, 5).team("Hawks").against("Owls"),
                           aGame(2).on(2004, 4, 12).team("Hawks").against("Jays"),
                           aGame(3).on(2004, 5, 3).team("Hawks").against("Owls").type(3),
                           aGame(4).on(2004, 6, 1).team("Hawks").against("Jays")})
            .withStats({game(1, 3, 2, 5, 1), game(2, 1, 0, 2, 6), game(3, 2, 2, 0, 0)});
        // The program folder is passed for both paths of `AppPaths`.
        context = std::make_unique<AppContext>(AppPaths(team.programFolder(), team.programFolder()),
                                               fakes.platform());
        context->team.TeamFolder = team.folder();
        ASSERT_TRUE(LoadTeam(context->team, fakes.clock->now()));
        forms = std::make_unique<Forms>(*context);
        stats = &forms->get<frmBatStats>();
        // The timer is stopped so it cannot fire between steps and change the window while a test
        // checks it.
        stats->Timer1->stop();
        stats->cboGame->show();
    }
    // `Forms` is released first, and the two pointers are deleted only after it. `QPointer` turns
    // null once its widget is destroyed and deleting null does nothing, so windows already gone
    // are skipped.
    void TearDown() override {
        forms.reset();
        delete filter.data();
        delete stats.data();
    }

    // Fills slot 0 only, for player 1 (Ann). All hits are singles and strike-outs are at-bats
    // minus hits. Slot 0 and slot 10 of each line score carry the same runs. For example,
    // `game(1,3,2,5,1)` gives 3 at-bats, 2 hits, 1 strike-out and a 5–1 win. Game 2 gives 2–6, a
    // loss, and game 3 gives 0–0, a tie.
    static GameStatsRecord game(qint16 number, qint16 annAtBats, qint16 annHits, qint16 runs,
                                qint16 against) {
        GameStatsRecord r = statsFor(number);
        r.PlayerId[0] = 1;
        r.AtBats[0] = annAtBats;
        r.Hits[0] = annHits;
        r.Singles[0] = annHits;
        r.StrikeOuts[0] = qint16(annAtBats - annHits);
        r.PutOuts[0] = 2;
        r.Chances[0] = 2;
        r.TeamLineScore[0] = runs;
        r.TeamLineScore[10] = runs;
        r.OpponentLineScore[0] = against;
        r.OpponentLineScore[10] = against;
        return r;
    }

    // `setCurrentIndex` does not emit `activated`, which Qt sends only on user interaction, so the
    // signal is emitted by hand to run the window's list handler.
    void choose(int item) {
        stats->cboGame->setCurrentIndex(item);
        emit stats->cboGame->activated(item);
    }
    // Item 0 of the list opens the filter. A null result from `ifLoaded` makes
    // `ASSERT_TRUE(openFilter())` fail.
    frmFilter* openFilter() {
        choose(0);
        filter = forms->ifLoaded<frmFilter>();
        return filter;
    }
    // Reads the cell widget, unlike `grid().text`, which some tests compare it with to see that
    // the two agree.
    QString text(C c, int row) const { return stats->cell(c, row)->text(); }
    qint16 pending() const { return context->session.ChangesPending; }

    // Members are destroyed in reverse order, so the team folder outlives the context and windows
    // that read it.
    test::TempTeam team;
    test::FakePlatform fakes;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<Forms> forms;
    // `QPointer` lets tests check deletion with `EXPECT_FALSE(filter)` once deferred deletes have
    // run.
    QPointer<frmBatStats> stats;
    QPointer<frmFilter> filter;
};

// The default range runs from the first to the last game with statistics: Apr 05 (game 1) to May
// 03 (game 3). The count is 3, and Jun 1 is left out along with its month button.
TEST_F(GameFilterWindow, OpensOnTheWholeRangeWithTheCount) {
    ASSERT_TRUE(openFilter());
    EXPECT_FALSE(filter->isHidden());
    EXPECT_EQ(filter->windowTitle(), "Game Filter");
    EXPECT_EQ(filter->pnlfrom->text(), "Apr. 05, 2004");
    EXPECT_EQ(filter->pnlto->text(), "May. 03, 2004");
    EXPECT_EQ(filter->pnlall->text(), " ALL TEAMS");
    EXPECT_EQ(filter->pnltotround->text(), "3");
    // Two opponents, Owls and Jays, make two list entries.
    EXPECT_EQ(filter->Combo1->count(), 2);
    EXPECT_TRUE(filter->cmdAllrounds->font().bold());
    EXPECT_FALSE(filter->Command3->font().bold());
    EXPECT_TRUE(filter->Command1[3]->isEnabled()); // April
    EXPECT_TRUE(filter->Command1[4]->isEnabled()); // May
    EXPECT_FALSE(filter->Command1[5]->isEnabled());
    EXPECT_TRUE(filter->txtyear->isHidden());
    EXPECT_EQ(filter->txtyear->text(), "2004"); // the fake clock's year
    EXPECT_TRUE(stats->tclick->isHidden());
    EXPECT_EQ(context->session.SavedGameIndex, 0);

    // Another range button narrows the count from 3 to 1.
    filter->Command4_Click();
    EXPECT_TRUE(filter->Command4->font().bold());
    EXPECT_FALSE(filter->cmdAllrounds->font().bold());
    EXPECT_EQ(filter->pnltotround->text(), "1");
}

// The totals add Ann's three games: at-bats 3+1+2=6 and hits 2+0+2=4, so the average 4/6 shows as
// "667". Home runs are 5+2+0=7 and away runs are 1+6+0=7. Row 2 (Bo) has no statistics and stays
// empty.
TEST_F(GameFilterWindow, ApplyShowsReadOnlyTotalsAndTheDescription) {
    choose(1);
    ASSERT_TRUE(openFilter());
    filter->cmdapply_click();
    EXPECT_TRUE(filter->isHidden());
    // Row index of the totals line, which holds the same 6 as Ann's row because only she has
    // entries.
    const int totals = stats->grid().TotalsRow();
    EXPECT_EQ(text(C::T1, 1), "6");
    EXPECT_EQ(text(C::T2, 1), "4");
    EXPECT_EQ(text(C::t13, 1), "667");
    EXPECT_EQ(text(C::T1, totals), "6");
    EXPECT_EQ(text(C::T1, 2), "");
    EXPECT_EQ(stats->Thome[11]->text(), "7");
    EXPECT_EQ(stats->taway[11]->text(), "7");
    EXPECT_EQ(stats->grid().FilterWins, 1);
    EXPECT_EQ(stats->grid().FilterLosses, 1);
    EXPECT_EQ(stats->grid().FilterTies, 1);
    EXPECT_TRUE(stats->cell(C::T3, 1)->isReadOnly());
    EXPECT_TRUE(stats->cell(C::T3, 1)->isEnabled());
    EXPECT_TRUE(stats->Thome[1]->isReadOnly());
    EXPECT_TRUE(stats->txtGNotes->isReadOnly());
    EXPECT_TRUE(stats->Command1->isHidden());
    EXPECT_TRUE(stats->Command4->isHidden());
    EXPECT_TRUE(stats->cmdGNotes->isHidden());
    EXPECT_FALSE(stats->cpgraph->isHidden());
    EXPECT_TRUE(stats->cpgraph->isEnabled());
    EXPECT_TRUE(stats->Command3->isEnabled());
    EXPECT_EQ(stats->Lhome->text().trimmed(), "Hawks");
    EXPECT_EQ(stats->Laway->text(), "");
    // The date label keeps the game shown before the filter, not a date from the range.
    EXPECT_EQ(stats->Ldate->text(), "Apr. 05, 2004"); // the game shown before
    EXPECT_FALSE(stats->Label7->isHidden());
    EXPECT_EQ(stats->Label7->text(), "3  Games with All Teams - Apr. 05, 2004 to May. 03, 2004");
    EXPECT_EQ(context->session.FilterDescription, stats->Label7->text());
    EXPECT_EQ(stats->pnlCall->text(), " ALL TEAMS");
    EXPECT_EQ(stats->Lgametype->text(), "0");
    EXPECT_EQ(stats->Label6->caption(), "2");
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(context->session.GridLoading, 0);

    // The mode switch recomputes the totals, asking nothing.
    stats->Command3_Click();
    // In the defensive mode Ann's put-outs are 2 per game × 3 = 6, with 6 chances, so the fielding
    // figure shows 1000.
    EXPECT_EQ(stats->windowTitle(), "Game Stats - Defensive");
    EXPECT_EQ(text(C::T2, 1), "6"); // put-outs
    EXPECT_EQ(text(C::T6, 1), "1000");
    EXPECT_TRUE(stats->cell(C::T2, 1)->isReadOnly());
    EXPECT_FALSE(stats->Label7->isHidden());

    // A single game again: editable, its Save button back.
    choose(2);
    EXPECT_FALSE(stats->cell(C::T2, 1)->isReadOnly());
    EXPECT_FALSE(stats->Command4->isHidden());
    EXPECT_TRUE(stats->Label7->isHidden());
    EXPECT_EQ(text(C::T2, 1), "2");
}

// Before `Command3_Click`, the opponent box is set to a team not on the schedule. `Apply` then
// finds no games, shows the information prompt, and hides the filter without touching the grid.
// Game 1's at-bats (3) stay in row 1.
TEST_F(GameFilterWindow, ApplyWithNoGamesTellsAndKeepsTheGridAsItWas) {
    choose(1);
    ASSERT_TRUE(openFilter());
    filter->Command3d1->click();
    filter->pnlall->setText("Crows");
    emit filter->pnlall->textEdited("Crows");
    filter->Command3_Click(); // regular games of a team never played
    EXPECT_EQ(filter->pnltotround->text(), "0");
    fakes.prompts->expect(Icon::Information, "Filter Parameters",
                          "There are NO GAMES for the filter conditions you have specified.\n"
                          "            You need at least 1 game...");
    filter->cmdapply_click();
    EXPECT_TRUE(filter->isHidden());
    EXPECT_EQ(text(C::T1, 1), "3"); // game 1 still shown
    EXPECT_TRUE(stats->Label7->isHidden());

    // The Filter button shows it again with its choices.
    stats->Command6_Click();
    EXPECT_FALSE(filter->isHidden());
    // The hidden filter keeps its opponent text and count when shown again.
    EXPECT_EQ(filter->pnlall->text(), "Crows");
    EXPECT_EQ(filter->pnltotround->text(), "0");
}

// A value typed into game 1 sets `ChangesPending` to 1. Opening the filter asks to save. Answering
// No clears the flag and records game 1 in `SavedGameIndex`, so Cancel can return to it. Game 1's
// stored strike-outs are 1.
TEST_F(GameFilterWindow, ChoosingTheFilterWithUnsavedEntriesAsksAndCancelReturnsToTheGame) {
    choose(1);
    stats->grid().setText(C::T3, 1, "5");
    ASSERT_EQ(pending(), 1);
    fakes.prompts->expect(kSaveWarning, kSaveChanges, Answer::No);
    ASSERT_TRUE(openFilter());
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(context->session.SavedGameIndex, 1);
    EXPECT_EQ(stats->cboGame->currentIndex(), 0);

    filter->Command2_Click();
    // Deferred deletes run only when posted `DeferredDelete` events are processed; without this
    // the `QPointer` would still hold the filter.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(filter);
    EXPECT_EQ(stats->cboGame->currentIndex(), 1);
    EXPECT_EQ(text(C::T3, 1), "1"); // the stored value, the typed one dropped
    EXPECT_FALSE(stats->cell(C::T3, 1)->isReadOnly());
    EXPECT_EQ(context->session.GridLoading, 0);
}

// The graphs, the Print Stats dialog and the main window read the Stats
// Manager's view, not its widgets: the two agree after every way the list
// moves.
TEST_F(GameFilterWindow, TheViewOtherWindowsReadAgreesWithWhatTheStatsManagerShows) {
    // Compares every accessor of the shared view with the widget it mirrors. `SCOPED_TRACE` tags
    // each failure with the step that moved the list.
    const auto agrees = [this](const char* step) {
        SCOPED_TRACE(step);
        const StatsView& view = stats->view();
        EXPECT_EQ(view.listItem(), stats->cboGame->currentIndex());
        EXPECT_EQ(view.listText(), stats->cboGame->currentText());
        EXPECT_EQ(view.chosen(), stats->tclick->isHidden());
        EXPECT_EQ(view.date(), stats->Ldate->text());
        EXPECT_EQ(view.time(), stats->Ltime->text());
        EXPECT_EQ(view.filterDescription(), stats->Label7->text());
        EXPECT_EQ(view.modeSwitchCaption(), stats->Command3->text());
        // Rows are compared from 1 through `rowCount`, matching the labels' one-based use.
        for (int row = 1; row <= view.rowCount(); ++row)
            EXPECT_EQ(view.rowLabel(row), stats->Lplayer[std::size_t(row)]->text());
    };
    agrees("opened");
    choose(2);
    agrees("a game chosen");
    stats->grid().setText(C::T3, 1, "5");
    fakes.prompts->expect(kSaveWarning, kSaveChanges, Answer::No);
    ASSERT_TRUE(openFilter());
    agrees("the filter chosen with unsaved entries");
    filter->cmdapply_click();
    agrees("the totals");
    stats->Command3_Click();
    agrees("the other mode");
    filter->Command2_Click();
    agrees("the filter cancelled");
    // Cancel returns to item 2, the game chosen before the filter.
    EXPECT_EQ(stats->view().listItem(), 2);
}

// While the filter is being chosen, and after it found no games, the grid
// still shows the game but would drop what was typed at the next choice
// without asking: it takes no typing until a game is chosen again.
TEST_F(GameFilterWindow, TheGridTakesNoTypingWhileTheFilterIsChosenOrFoundNoGames) {
    // Sends a real press and release pair, with key code `Qt::Key_0` plus the digit, so the text
    // goes through the widget's key handling rather than `setText`.
    const auto typeInto = [](QWidget* box, const QString& digit) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_0 + digit.toInt(), Qt::NoModifier, digit);
        QApplication::sendEvent(box, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_0 + digit.toInt(), Qt::NoModifier, digit);
        QApplication::sendEvent(box, &up);
    };
    const auto typeEverywhere = [&] {
        typeInto(stats->cell(C::T3, 1), "7");
        typeInto(stats->Thome[2], "4");
        QKeyEvent note(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(stats->txtGNotes, &note);
        // A text that reaches the box by another way is put back.
        stats->cell(C::T4, 1)->setText("9");
        emit stats->cell(C::T4, 1)->textEdited("9");
    };
    // The stored values stand: game 1's strike-outs "1", nothing in the next column, the model
    // agreeing with the widget, and no pending change.
    const auto expectUntouched = [&] {
        EXPECT_EQ(text(C::T3, 1), "1");
        EXPECT_EQ(text(C::T4, 1), "");
        EXPECT_EQ(stats->grid().text(C::T4, 1), "");
        EXPECT_EQ(text(C::T3, 3), "1");
        EXPECT_EQ(stats->Thome[2]->text(), "");
        EXPECT_EQ(stats->txtGNotes->toPlainText(), "");
        EXPECT_EQ(pending(), 0);
    };
    choose(1);
    ASSERT_TRUE(openFilter());
    EXPECT_TRUE(stats->cell(C::T3, 1)->isReadOnly());
    typeEverywhere();
    expectUntouched();

    filter->Command3d1->click();
    filter->pnlall->setText("Crows");
    emit filter->pnlall->textEdited("Crows");
    // With the unknown opponent this choice also finds no games, so `Apply` leaves the grid
    // showing game 1, still closed to typing.
    filter->cmdtournamen_Click();
    fakes.prompts->expect(Icon::Information, "Filter Parameters",
                          "There are NO GAMES for the filter conditions you have specified.\n"
                          "            You need at least 1 game...");
    filter->cmdapply_click();
    typeEverywhere();
    expectUntouched();

    // Another game comes without a question: nothing was taken to ask about.
    choose(2);
    EXPECT_FALSE(stats->cell(C::T3, 1)->isReadOnly());
    EXPECT_FALSE(stats->Thome[2]->isReadOnly());
    EXPECT_FALSE(stats->txtGNotes->isReadOnly());
    // Once a game is chosen, typing reaches both the widget and the model, and `ChangesPending`
    // becomes 1.
    typeInto(stats->cell(C::T3, 1), "7");
    EXPECT_NE(text(C::T3, 1), "1");
    EXPECT_EQ(stats->grid().text(C::T3, 1), text(C::T3, 1));
    EXPECT_EQ(pending(), 1);
}

// Answering Yes saves before the filter opens: the typed 2 lands in the first stats record's
// strike-outs for slot 0.
TEST_F(GameFilterWindow, FilterButtonAsksFirstAndSaves) {
    choose(1);
    stats->grid().setText(C::T3, 1, "2");
    fakes.prompts->expect(kSaveWarning, kSaveChanges, Answer::Yes);
    stats->Command6_Click();
    filter = forms->ifLoaded<frmFilter>();
    ASSERT_TRUE(filter);
    EXPECT_FALSE(filter->isHidden());
    EXPECT_EQ(context->session.SavedGameIndex, 1);
    EXPECT_EQ(context->team.StatsRecords()[0].StrikeOuts[0], 2);
}

// With no game ever chosen, Cancel leaves the list at -1 and the `tclick` prompt showing, and ends
// with `GridLoading` cleared.
TEST_F(GameFilterWindow, CancelBeforeAnyGameLeavesNothingChosen) {
    stats->Command6_Click();
    filter = forms->ifLoaded<frmFilter>();
    ASSERT_TRUE(filter);
    filter->Command2_Click();
    EXPECT_EQ(stats->cboGame->currentIndex(), -1);
    EXPECT_FALSE(stats->tclick->isHidden());
    EXPECT_EQ(context->session.GridLoading, 0);
}

// Before any `Apply` the filtered set is empty, so switching mode fills every row with blanks and
// shows 0 runs and no wins, losses or ties.
TEST_F(GameFilterWindow, ModeSwitchBeforeAnyApplyShowsNoGames) {
    choose(1);
    ASSERT_TRUE(openFilter());
    stats->Command3_Click();
    for (int row = 1; row <= stats->grid().TotalsRow(); ++row)
        EXPECT_EQ(text(C::T2, row), "");
    EXPECT_EQ(stats->Thome[11]->text(), "0");
    EXPECT_EQ(stats->grid().FilterWins + stats->grid().FilterLosses + stats->grid().FilterTies, 0);
}

// The `To` button records calendar target 2 and a pending recount. A Mar 01 pick is earlier than
// From (Apr 05); it is taken at once but refused at the next `Form_Activate`.
TEST_F(GameFilterWindow, CalendarPickSetsTheDateAndTheNextActivationChecksTheOrder) {
    ASSERT_TRUE(openFilter());
    filter->Command3D3_Click(); // To
    EXPECT_EQ(context->session.CalendarTarget, 2);
    EXPECT_EQ(context->session.FilterRecountPending, 1);
    frmCal& cal = forms->get<frmCal>();
    cal.hscrDate->setValue(calendarScrollValue(2004, 3));
    cal.pnlDay_Click(cal.shownMonth().cellOfDay(1)); // Mar. 01, before From
    // The calendar is deleted later, so deferred deletes are run before its effects on the session
    // are checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(context->session.CalendarTarget, 0);
    EXPECT_EQ(context->session.FilterDateChanged, 10);
    EXPECT_EQ(filter->pnlto->text(), "Mar. 01, 2004");

    fakes.prompts->expect(Icon::Warning, "Date Change", "The TO date cannot be earlier then the FROM date.");
    QString behindTheMessage;
    // Runs while the fake prompt is open and captures the To date the user would see behind the
    // message.
    fakes.prompts->whileShown = [this, &behindTheMessage](const auto&) {
        behindTheMessage = filter->pnlto->text();
    };
    filter->Form_Activate();
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].asker, filter.data()) << "the message stands over another window";
    EXPECT_EQ(behindTheMessage, "Apr. 05, 2004") << "the refused date is not shown behind the message";
    EXPECT_EQ(filter->pnlto->text(), "Apr. 05, 2004");
    // After the reset, From and To are both Apr 05, so only game 1 counts.
    EXPECT_EQ(filter->pnltotround->text(), "1");
    EXPECT_EQ(context->session.FilterDateChanged, 0);
}

// The list's entries are 40 characters with trailing blanks; the box is
// narrower than that and must show the name, not the blanks after it.
TEST_F(GameFilterWindow, AChosenOpponentShowsFromItsStart) {
    // `Combo1_Click` is called after `setCurrentIndex`, since the index change alone does not run
    // it. The box keeps the full 40-character entry, with its cursor at 0.
    ASSERT_TRUE(openFilter());
    filter->show();
    filter->Combo1->setCurrentIndex(filter->Combo1->findText("Owls", Qt::MatchStartsWith));
    filter->Combo1_Click();
    EXPECT_EQ(filter->pnlall->text().trimmed(), "Owls");
    EXPECT_EQ(filter->pnlall->text().size(), 40);
    EXPECT_EQ(filter->pnlall->cursorPosition(), 0);

    filter->Command3D1_Click(); // All Teams, then the other opponent
    filter->Combo1->setCurrentIndex(filter->Combo1->findText("Jays", Qt::MatchStartsWith));
    filter->Combo1_Click();
    EXPECT_EQ(filter->pnlall->text().trimmed(), "Jays");
    EXPECT_EQ(filter->pnlall->cursorPosition(), 0);

    // A Tab passing through the box selects the name, and so brings the
    // blanks after it into view; leaving, the box shows the name again.
    ASSERT_TRUE(dv::test::tabThrough(*filter->pnlall, *filter->cmdApply));
    EXPECT_EQ(filter->pnlall->cursorPosition(), 0);
    EXPECT_FALSE(filter->pnlall->hasSelectedText());
    EXPECT_EQ(filter->pnlall->text().trimmed(), "Jays");
}

// A year of 1800 is replaced by 1904. No game falls in 1904, so the count is 0 and every month
// button is disabled. The year-entry dates have no blank after the comma, unlike the month-button
// dates.
TEST_F(GameFilterWindow, YearEntryAndMonthButtons) {
    ASSERT_TRUE(openFilter());
    filter->cmdyear_Click();
    EXPECT_FALSE(filter->txtyear->isHidden());
    filter->txtyear->setText("1800");
    filter->Txtyear_KeyPress(13);
    EXPECT_TRUE(filter->txtyear->isHidden());
    EXPECT_EQ(filter->txtyear->text(), "1904");
    EXPECT_EQ(filter->pnlfrom->text(), "Jan. 01,1904");
    EXPECT_EQ(filter->pnltotround->text(), "0");
    for (QPushButton* b : filter->Command1)
        EXPECT_FALSE(b->isEnabled());

    filter->cmdyear_Click();
    filter->txtyear->setText("2004");
    // Leaving the year box takes the year like Enter does. 2004 covers all three games, so the
    // count is 3.
    filter->txtyear_LostFocus();
    EXPECT_EQ(filter->pnlto->text(), "Dec. 31,2004");
    EXPECT_EQ(filter->pnltotround->text(), "3");
    ASSERT_TRUE(filter->Command1[4]->isEnabled());
    // Button index 4 is May: May 01–31 holds only game 3, so the count is 1.
    filter->Command1[4]->click();
    EXPECT_EQ(filter->pnlfrom->text(), "May. 01, 2004");
    EXPECT_EQ(filter->pnlto->text(), "May. 31, 2004");
    EXPECT_EQ(filter->pnltotround->text(), "1");
}

// Return in the year box only takes the year; from any other box it applies, hiding the filter and
// leaving the list on item 0. Escape may delete the window or only hide it, so both outcomes pass.
TEST_F(GameFilterWindow, EnterInTheYearEntryTakesTheYearOnlyElsewhereItAppliesAndEscapeCancels) {
    choose(1);
    ASSERT_TRUE(openFilter());
    filter->show();
    filter->cmdyear_Click();
    filter->txtyear->setFocus();
    filter->txtyear->setText("2004");
    test::pressKey(*filter, Qt::Key_Return);
    EXPECT_TRUE(filter->txtyear->isHidden());
    EXPECT_EQ(filter->pnlto->text(), "Dec. 31,2004");
    EXPECT_FALSE(filter->isHidden()) << "applied on the year's Enter";

    filter->pnlall->setFocus();
    test::pressKey(*filter, Qt::Key_Return);
    EXPECT_TRUE(filter->isHidden());
    EXPECT_EQ(stats->cboGame->currentIndex(), 0);

    stats->Command6_Click();
    filter = forms->ifLoaded<frmFilter>();
    ASSERT_TRUE(filter);
    filter->show();
    test::pressKey(*filter, Qt::Key_Escape);
    EXPECT_TRUE(filter.isNull() || filter->isHidden());
}

// Owls were played in games 1 and 3, so the count is 2. The only loss was game 2 against Jays, so
// the filtered losses are 0.
TEST_F(GameFilterWindow, OpponentListNarrowsTheCount) {
    ASSERT_TRUE(openFilter());
    const int owls = filter->Combo1->findText("Owls", Qt::MatchStartsWith);
    ASSERT_GE(owls, 0);
    filter->Combo1->setCurrentIndex(owls);
    emit filter->Combo1->activated(owls);
    EXPECT_EQ(filter->pnlall->text().trimmed(), "Owls");
    EXPECT_EQ(filter->pnltotround->text(), "2");
    filter->cmdapply_click();
    EXPECT_EQ(stats->Label7->text(), "2  Games with Owls - Apr. 05, 2004 to May. 03, 2004");
    EXPECT_EQ(stats->grid().FilterLosses, 0);
}

// A successful save (`Command4_Click` returns true) and closing the stats window each delete the
// filter, which is seen after deferred deletes run.
TEST_F(GameFilterWindow, ClosingTheStatsManagerOrSavingClosesTheFilter) {
    choose(1);
    stats->Command6_Click();
    filter = forms->ifLoaded<frmFilter>();
    ASSERT_TRUE(filter);
    choose(1);
    stats->grid().setText(C::T3, 1, "2");
    EXPECT_TRUE(stats->Command4_Click());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(filter);

    stats->Command6_Click();
    filter = forms->ifLoaded<frmFilter>();
    ASSERT_TRUE(filter);
    stats->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(filter);
}

} // namespace

namespace {

// The file dialog answers with the page path, and the View question is answered No. The suggested
// name is `OFF-` followed by the description without its dots and commas. The record is 1 win in 3
// games, so the page shows Win% 333.
TEST_F(GameFilterWindow, StatisticsPageOfTheTotalsCarriesTheRecord) {
    ASSERT_TRUE(openFilter());
    filter->cmdapply_click();
    QTemporaryDir out;
    const QString page = out.path() + "/season";
    fakes.files->answers.push_back(page);
    fakes.prompts->expect(Icon::Question, "View", "Would you like to view " + page + ".htm?", Answer::No);
    stats->Label9_Change();
    ASSERT_EQ(fakes.files->requests.size(), 1u);
    EXPECT_EQ(fakes.files->requests[0].fileName,
              "OFF-3  Games with All Teams - Apr 05 2004 to May 03 2004.htm");
    QFile written(page + ".htm");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray html = written.readAll();
    EXPECT_TRUE(html.contains("<td ALIGN=CENTER><font size=+1>Win%  333</font></td>"));
    EXPECT_TRUE(html.contains("<td><b>Other Teams</b></td>"));
    EXPECT_TRUE(html.contains("<td><b>Hawks</b></td>"));
}

} // namespace
