/*
 * Drives the Lineup Manager window and its summary window through a fixture. The fixture writes a
 * temporary team with ten numbered players by default and three scheduled games, loads it into an
 * application context over a fake platform, and shows the window with its startup timer stopped.
 * Tests send synthetic mouse events to the window's labels and queue answers to its prompts before
 * the action that asks them. They then check label texts, fonts and twip-based geometry, the
 * lineup files read back from disk, and what the fake printer recorded. Pixel tests grab widgets
 * as images and compare where dark ink lies with where labels stand.
 */
#include "gui/lineup/frmLineup.h"
#include "gui/lineup/frmLSummary.h"

#include "core/lineup/LineupFile.h"
#include "core/store/LoadTeam.h"
#include "core/store/TeamFolders.h"
#include "gui/app/ProgramLook.h"
#include "gui/support/ShownNames.h"
#include "gui/widgets/ElidingLabel.h"
#include "gui/windows/Forms.h"
#include "render/Twips.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"
#include "support/TempTeam.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dv;
using dv::test::aGame;
using dv::test::aPlayer;
using Answer = Prompts::Answer;

namespace {

// Prompt titles that the scripted answers of the fake prompts are matched against.
const QString kWarning = QStringLiteral("Dugvane....Save Warning");
const QString kSaveGame = QStringLiteral("Dugvane...Save Game");

// Builds n players named F and L followed by the two-digit index, with jersey i and id 100 + i.
// For example, player 3 is F03 L03 with jersey 3 and id 103.
std::vector<PlayerRecord> roster(int n) {
    std::vector<PlayerRecord> players;
    for (int i = 1; i <= n; ++i)
        players.push_back(aPlayer()
                              .named(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')),
                                     QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')))
                              .jersey(i)
                              .id(qint16(100 + i)));
    return players;
}

// The name as the window shows it, first and last joined by two spaces; name(7) gives "F07  L07".
QString name(int i) {
    return QStringLiteral("F%1  L%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Sends one left-button event straight to w, mapping the global point into w's coordinates. A
// release reports no buttons held, and every other event reports the left button held.
void mouse(QWidget* w, QEvent::Type type, const QPoint& globalPos) {
    const QPointF local = w->mapFromGlobal(globalPos);
    QMouseEvent e(type, local, local, globalPos, Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// The widget's centre in global coordinates, which is the form mouse() expects.
QPoint centre(QWidget* w) {
    return w->mapToGlobal(w->rect().center());
}

// Fixture owning the temporary team, the fake platform, the context and the forms. The window is
// held through a QPointer so tests can see when it has been deleted.
class LineupManager : public ::testing::Test {
protected:
    // Fields such as names and opponent must be set before this call, because the schedule and
    // roster are written to disk here.
    void open(int players = 10, qint16 innings = 9) {
        AdminRecord admin;
        admin.Innings = innings;
        admin.Team = QStringLiteral("Hawks");
        team.withAdmin(admin)
            .withPlayers(names.empty() ? roster(players) : names)
            .withSchedule({aGame(1).on(2004, 5, 4).team("Hawks").against(opponent).at("6 pm", "Park"),
                           aGame(2).on(2004, 5, 6).team("Hawks").practice(),
                           aGame(3).on(2004, 5, 8).team("Hawks").against("Jays").home()});
        context = std::make_unique<AppContext>(AppPaths(team.programFolder(), team.programFolder()),
                                               fakes.platform());
        context->team.TeamFolder = team.folder();
        // The team is read back from the files just written, using the fake clock's current time.
        ASSERT_TRUE(LoadTeam(context->team, fakes.clock->now()));
        forms = std::make_unique<Forms>(*context);
        window = &forms->get<frmLineup>();
        // Stopping the timer keeps its half-second tick, which closes other windows, from firing
        // during a test; the timer test calls the tick by hand.
        window->Timer1->stop();
        window->show();
    }
    // The forms go first. If they already deleted the window, the QPointer is null and the delete
    // does nothing, so a test may also call TearDown itself.
    void TearDown() override {
        forms.reset();
        delete window.data();
    }
    // The combo box emits activated only on a user's pick, so the test sets the index and emits
    // activated itself.
    void choose(int item) {
        window->Combo1->setCurrentIndex(item);
        emit window->Combo1->activated(item);
    }
    // A drag as the mouse makes it: press on the source, move, release over the target.
    void drag(QWidget* from, QWidget* to) {
        // All three events go to the source widget, as under a mouse grab, so the target is known
        // only from the global position of the move and the release.
        mouse(from, QEvent::MouseButtonPress, centre(from));
        mouse(from, QEvent::MouseMove, centre(to));
        mouse(from, QEvent::MouseButtonRelease, centre(to));
    }
    // Follows the event order a real double click produces: press, release, double-click, release.
    void doubleClick(QWidget* w) {
        mouse(w, QEvent::MouseButtonPress, centre(w));
        mouse(w, QEvent::MouseButtonRelease, centre(w));
        mouse(w, QEvent::MouseButtonDblClick, centre(w));
        mouse(w, QEvent::MouseButtonRelease, centre(w));
    }
    QString path(qint16 game) const { return team.file(GameLineupFile(game)); }
    // Reads the game's lineup file from disk. It holds one record per inning; the seven-inning
    // test expects seven records.
    std::vector<LineupRecord> onFile(qint16 game) const { return readLineupFile(path(game)).records; }
    void expectRows(int players);
    void expectGameListShowsEntriesWhole();
    // close() may be refused, and it asks about unsaved changes first. Flushing deferred deletes
    // lets the QPointer go null once the window deletes itself.
    bool closeWindow() {
        const bool closed = window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }

    // A roster of its own instead of the numbered one.
    std::vector<PlayerRecord> names;
    QString opponent = QStringLiteral("Owls"); // of game 1
    test::TempTeam team;
    test::FakePlatform fakes;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<Forms> forms;
    // Nulls itself when the window is deleted, which the close tests check.
    QPointer<frmLineup> window;
};

} // namespace

// One bench row, batting slot and grid row per player; frames as tall as the rows.
void LineupManager::expectRows(int players) {
    // Opens with the given number of players on the default nine innings.
    open(players);
    // The label vectors hold one more entry than there are players, and entry 0 is a hidden
    // placeholder, so index i is player i.
    EXPECT_EQ(window->l1.size(), std::size_t(players + 1));
    EXPECT_FALSE(window->l1[0]->isVisible());
    EXPECT_TRUE(window->l1.back()->isVisible());
    EXPECT_EQ(window->l1.back()->text(), name(players));
    EXPECT_EQ(window->lb.back()->text(), QString::number(players));
    // Rows lie 270 twips apart below 380 twips of heading. For example, 10 players give 270 × 10 +
    // 380 = 3080 twips.
    EXPECT_EQ(window->Frame1->height(), twipsToPixels(270 * players + 380));
    EXPECT_EQ(window->f1->height(), window->Frame1->height());
    // Slot i stands in the row of bench row i.
    EXPECT_EQ(window->T1.back()->y(), twipsToPixels(270 * players + 380));
    // lf[8] is the grid column of the ninth inning, indexed from 1 like the bench.
    EXPECT_EQ(window->lf[8].size(), std::size_t(players + 1));
    // Two of the three scheduled entries are games; the practice on the second date is expected to
    // be left out of the game box.
    EXPECT_EQ(window->Combo1->count(), 2);
    EXPECT_TRUE(window->tclick->isVisible());
    for (int i = 1; i <= players; ++i)
        EXPECT_TRUE(window->l1[std::size_t(i)]->font().bold()) << "before a game nobody bats: row " << i;
    // Command2 saves fielding positions; with nothing changed it starts disabled. Command5 opens
    // the grid.
    EXPECT_FALSE(window->Command2->isEnabled());
    EXPECT_TRUE(window->Command5->isEnabled());
    EXPECT_FALSE(window->lbl1[9]->isVisible());
    // Help context 420 is the topic that Command1 later opens.
    EXPECT_EQ(context->session.HelpContext, 420);
    // The tip keeps its place unless a long bench reaches it, and is never covered.
    const QRect tip = window->Label38->geometry();
    EXPECT_FALSE(tip.intersects(window->Frame1->geometry()));
    EXPECT_FALSE(tip.intersects(window->T1.back()->geometry()));
    // From 24 players on, the bench may push the tip down, so its fixed place at 7260 twips is
    // only checked below that.
    if (players < 24) {
        EXPECT_EQ(tip.y(), twipsToPixels(7260));
    }
}

TEST_F(LineupManager, OpensWithOnePlayer) {
    expectRows(1);
}

TEST_F(LineupManager, OpensWithTwentyFivePlayers) {
    expectRows(25);
}

TEST_F(LineupManager, HalfASecondAfterOpeningTheOtherWindowsClose) {
    open();
    EXPECT_EQ(window->Timer1->interval(), 500);
    // Loading the summary after the Lineup Manager makes it the other window that the tick must
    // close.
    QPointer<frmLSummary> other = &forms->get<frmLSummary>();
    // The Lineup Manager opened again, after the other window.
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = &forms->get<frmLineup>();
    // Starting the timer before calling the tick lets the test check that the tick stops it.
    window->Timer1->start();
    window->Timer1_Timer();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The summary was closed and deleted, while the Lineup Manager survives its own tick.
    EXPECT_TRUE(other.isNull());
    EXPECT_FALSE(window.isNull());
    EXPECT_FALSE(window->Timer1->isActive());
}

TEST_F(LineupManager, TheGridCaptionsInningNumbersStandOverTheirColumns) {
    // In the program's own font, where they stood half a column to the left.
    struct ProgramFont {
        // Restores the application font in the destructor, so later tests see the previous font
        // even when an assertion ends this one early.
        QFont before = QApplication::font();
        ProgramFont() { QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8)); }
        ~ProgramFont() { QApplication::setFont(before); }
    } programFont;
    open();
    // Command5 shows the grid frame f1 with its caption of inning numbers.
    window->Command5_Click();
    ASSERT_TRUE(window->f1->isVisible());
    // The caption's glyphs: runs of dark pixel columns above the first grid row.
    const QImage picture = window->f1->grab().toImage();
    std::vector<int> centres;
    int runStart = -1;
    // x runs one past the last column so that a run touching the right edge still gets closed. At
    // x == width the inner loop is skipped and dark stays false.
    for (int x = 0; x <= picture.width(); ++x) {
        bool dark = false;
        // Only the band above the top of the first grid row is scanned.
        for (int y = 0; x < picture.width() && y < window->lf[0][1]->y(); ++y)
            dark = dark || picture.pixelColor(x, y).lightness() < 100;
        if (dark && runStart < 0)
            runStart = x;
        if (!dark && runStart >= 0) {
            // The midpoint of the run. For a run from 40 to 47, found when x is 48, the centre is
            // (40 + 47) / 2 = 43.
            centres.push_back((runStart + x - 1) / 2);
            runStart = -1;
        }
    }
    // Each single-digit inning number must form exactly one run; a digit split in two, or two
    // digits merged, would change the count.
    ASSERT_EQ(centres.size(), 9u);
    for (std::size_t v = 0; v < 9; ++v) {
        const QLabel* cell = window->lf[v][1];
        // The centre of each digit must fall within its inning's cell, from the cell's left edge
        // up to but not including its right edge.
        EXPECT_GE(centres[v], cell->x()) << "inning " << v + 1;
        EXPECT_LT(centres[v], cell->x() + cell->width()) << "inning " << v + 1;
    }
}

// The game box keeps its width; its open list shows every entry whole.
void LineupManager::expectGameListShowsEntriesWhole() {
    // The long opponent makes game 1's entry wider than the box; it is set before open() because
    // the schedule is written there.
    opponent = QStringLiteral("Riverside Thunderbolts of the East Bay");
    open();
    QComboBox* games = window->Combo1;
    // The box is 3465 twips wide, whatever its entries.
    EXPECT_EQ(games->width(), twipsToPixels(3465));
    games->showPopup();
    const QAbstractItemView* list = games->view();
    ASSERT_TRUE(list->isVisible());
    // Checks the test itself: if entry 0 fitted in the box, the loop below would prove nothing.
    ASSERT_GT(list->fontMetrics().horizontalAdvance(games->itemText(0)), games->width()) << "a short entry";
    for (int row = 0; row < games->count(); ++row)
        EXPECT_LT(list->fontMetrics().horizontalAdvance(games->itemText(row)), list->viewport()->width())
            << games->itemText(row).toStdString();
    games->hidePopup();
    // Closing the list must leave the box at its own width.
    EXPECT_EQ(games->width(), twipsToPixels(3465));
}

TEST_F(LineupManager, TheGameBoxKeepsItsWidthAndItsOpenListShowsEveryEntryWhole) {
    expectGameListShowsEntriesWhole();
}

// The program's own look opens the list as a menu as wide as its entries;
// a style that opens it only as wide as the box must not cut them either.
TEST_F(LineupManager, InABoxWideStyleTheOpenGameListShowsEveryEntryWhole) {
    // Switches the application style for this test only; the destructor puts the program's look
    // back.
    struct BoxWideStyle {
        BoxWideStyle() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows"))); }
        ~BoxWideStyle() { applyProgramLook(); }
    } style;
    expectGameListShowsEntriesWhole();
    // TearDown runs here so the window is destroyed while the other style is still in place. The
    // fixture's later call finds no forms and a null window.
    TearDown();
}

TEST_F(LineupManager, DragsThroughTheMouseEditTheFieldAndTheBattingOrder) {
    open();
    // Choosing game 1 fills in its date and time and hides the hint tclick.
    choose(0);
    EXPECT_FALSE(window->tclick->isVisible());
    EXPECT_TRUE(window->Label38->isVisible());
    EXPECT_EQ(window->txtdate->text(), QStringLiteral("May. 04, 2004"));
    EXPECT_EQ(window->txttime->text(), QStringLiteral("6 pm"));

    // Bench player 1 goes to position 0 and player 2 to position 5.
    drag(window->l1[1], window->lbl1[0]);
    drag(window->l1[2], window->lbl1[5]);
    EXPECT_EQ(window->lbl1[0]->text(), name(1));
    EXPECT_EQ(window->lbl1[0]->font().pointSize(), 8);
    // Player 1's code appears both in the column beside the bench and in inning 1 of the grid.
    EXPECT_EQ(window->ch2[1]->text(), QStringLiteral("Pi"));
    EXPECT_EQ(window->lf[0][1]->text(), QStringLiteral("Pi"));
    // Each drop onto the field beeps once: two drops, two beeps.
    EXPECT_EQ(fakes.prompts->beeps, 2);

    // Two fielders trade places.
    drag(window->lbl1[0], window->lbl1[5]);
    EXPECT_EQ(window->lbl1[5]->text(), name(1));
    EXPECT_EQ(window->lbl1[0]->text(), name(2));
    // The codes follow the players, not the labels.
    EXPECT_EQ(window->ch2[1]->text(), QStringLiteral("Ca"));
    EXPECT_EQ(window->ch2[2]->text(), QStringLiteral("Pi"));

    drag(window->l1[3], window->T1[1]);
    EXPECT_EQ(window->T1[1]->text(), name(3));
    // Player 3 now bats, so his bench name loses its bold; player 4 keeps his.
    EXPECT_FALSE(window->l1[3]->font().bold());
    EXPECT_TRUE(window->l1[4]->font().bold());
    // Released anywhere else, a drag changes nothing.
    drag(window->T1[1], window->Image1);
    EXPECT_EQ(window->T1[1]->text(), name(3));

    // A double-click clears the position. It shows its own name again in 12 points, and player 1's
    // code is cleared.
    doubleClick(window->lbl1[5]);
    EXPECT_EQ(window->lbl1[5]->text(), QStringLiteral("Catcher"));
    EXPECT_EQ(window->lbl1[5]->font().pointSize(), 12);
    EXPECT_EQ(window->ch2[1]->text(), QString());
    // A double-click on a batting slot empties it.
    doubleClick(window->T1[1]);
    EXPECT_EQ(window->T1[1]->text(), QString());
}

TEST_F(LineupManager, ALongNameIsShownWholeOnEveryPosition) {
    names = {aPlayer().named(QStringLiteral("Maximiliano"), QStringLiteral("Worthington")).jersey(4).id(101)};
    open();
    choose(0);
    // The same bench player is dropped on each of the nine positions in turn.
    for (std::size_t n = 0; n < 9; ++n) {
        QLabel* position = window->lbl1[n];
        const int top = position->y();
        drag(window->l1[1], position);
        ASSERT_EQ(position->text(), QStringLiteral("Maximiliano  Worthington"));
        // Wraps the text at the label's width with room to spare in height. The wrapped height
        // must fit inside the label, and the label must not move to make room.
        const QRect needed = position->fontMetrics().boundingRect(
            QRect(0, 0, position->width(), 1000), int(position->alignment()) | Qt::TextWordWrap,
            position->text());
        EXPECT_LE(needed.height(), position->height()) << dv::positionName(int(n)).toStdString();
        EXPECT_EQ(position->y(), top);
    }
}

TEST_F(LineupManager, AnInningChangeAsksAndYesSavesAsTheInningLeft) {
    open();
    choose(0);
    drag(window->l1[4], window->lbl1[3]);
    // The Yes answer saves inning 1; the No answer to the next question keeps innings 2 to 9 from
    // copying it.
    fakes.prompts->expect(
        kWarning,
        QStringLiteral("Changes have been made to Fielding Positions ...Do you want to save "
                       "Changes?"),
        Answer::Yes);
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like Fielding Positions for innings 2 through 9 to be the same as "
                       "inning 1 ?"),
        Answer::No);
    // The up arrow goes to the next inning.
    window->Sinning->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("2"));
    EXPECT_EQ(window->board().Sinning(), 2);
    // PositionCode is indexed by player, so player 4 holds 3B in inning 1's record, and inning 2's
    // record stays empty.
    EXPECT_EQ(onFile(1).at(0).PositionCode[4].trimmed(), QStringLiteral("3B"));
    EXPECT_EQ(onFile(1).at(1).PositionCode[4].trimmed(), QString());
    // Inning 2 opens with position 3 empty, showing its own name.
    EXPECT_EQ(window->lbl1[3]->text(), QStringLiteral("Third"));

    // Save with the copy forward, then the grid shows every inning.
    drag(window->l1[5], window->lbl1[1]);
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like Fielding Positions for innings 3 through 9 to be the same as "
                       "inning 2 ?"),
        Answer::Yes);
    // Command2 saves player 5 at first base with the copy forward to innings 3 to 9, and Command5
    // shows the grid.
    window->Command2->click();
    window->Command5->click();
    EXPECT_TRUE(window->f1->isVisible());
    EXPECT_FALSE(window->T1[1]->isVisible());
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Fielding Positions"));
    // The grid is lf[inning - 1][player]. Player 4 has 3B only in inning 1, and player 5 has 1B
    // from inning 2 through 9 but none in inning 1.
    EXPECT_EQ(window->lf[0][4]->text(), QStringLiteral("3B"));
    EXPECT_EQ(window->lf[1][5]->text(), QStringLiteral("1B"));
    EXPECT_EQ(window->lf[8][5]->text(), QStringLiteral("1B"));
    EXPECT_EQ(window->lf[0][5]->text(), QString());
}

TEST_F(LineupManager, SevenInningsLeaveTheLastGridColumnsEmpty) {
    open(10, 7);
    choose(0);
    // The slider's range follows the number of innings: seven innings give a minimum of -7.
    EXPECT_EQ(window->Sinning->minimum(), -7);
    drag(window->l1[1], window->lbl1[0]);
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like Fielding Positions for innings 2 through 7 to be the same as "
                       "inning 1 ?"),
        Answer::Yes);
    window->Command2->click();
    window->Command5->click();
    // The copy reaches inning 7 only, so the last two grid columns stay empty and the file holds
    // seven records.
    EXPECT_EQ(window->lf[6][1]->text(), QStringLiteral("Pi"));
    EXPECT_EQ(window->lf[7][1]->text(), QString());
    EXPECT_EQ(window->lf[8][1]->text(), QString());
    EXPECT_EQ(onFile(1).size(), 7u);
}

TEST_F(LineupManager, CopyAndGameReset) {
    open();
    choose(1);
    // At inning 9 of game 3, Command6 saves the batting order without asking about a copy, since
    // no inning follows.
    window->Sinning->setValue(-9);
    drag(window->l1[6], window->T1[1]);
    window->Command6->click(); // the last inning: no question
    // The copy list holds game 3 alone, the only game saved so far.
    EXPECT_EQ(window->Combo2->count(), 1);
    EXPECT_EQ(window->Combo2->itemText(0), QStringLiteral("Jays at Hawks"));

    choose(0);
    drag(window->l1[1], window->lbl1[0]);
    // Copy mode swaps the cmdcopy button for the list of source games.
    window->cmdcopy->click();
    EXPECT_TRUE(window->Combo2->isVisible());
    EXPECT_FALSE(window->cmdcopy->isVisible());
    window->Combo2->setCurrentIndex(0);
    emit window->Combo2->activated(0);
    EXPECT_EQ(window->LDate->text(), QStringLiteral("May. 08, 2004"));
    const QString question =
        QStringLiteral("Are you sure you want to copy all the game data from Jays at Hawks to ") +
        window->Combo1->itemText(0) + QStringLiteral("?");
    // Cancel writes nothing for game 1, and its unsaved pick stays pending.
    fakes.prompts->expect(QStringLiteral("Dugvane...Copy a Game"), question, Answer::Cancel);
    window->Cgamcopy->click();
    EXPECT_FALSE(QFileInfo::exists(path(1)));
    EXPECT_EQ(context->session.ChangesPending, 1); // still asked about later

    window->cmdcopy->click();
    window->Combo2->setCurrentIndex(0);
    emit window->Combo2->activated(0);
    fakes.prompts->expect(QStringLiteral("Dugvane...Copy a Game"), question, Answer::Ok);
    window->Cgamcopy->click();
    // Ok copies the file byte for byte, and the window shows the copy, so the unsaved pick on
    // position 0 is gone.
    EXPECT_EQ(team.bytes(GameLineupFile(1)), team.bytes(GameLineupFile(3)));
    EXPECT_EQ(window->lbl1[0]->text(), QStringLiteral("Pitcher"));

    fakes.prompts->expect(QStringLiteral("Dugvane...Delete a Game Information"),
                          QStringLiteral("Are you sure you want to Delete all the information for ") +
                              window->Combo1->itemText(0) + QStringLiteral("?"),
                          Answer::Ok);
    // Command3 deletes the game's lineup file after the answer Ok.
    window->Command3->click();
    EXPECT_FALSE(QFileInfo::exists(path(1)));
}

TEST_F(LineupManager, ClosingWithChangesAsksFirst) {
    open();
    choose(0);
    // Player 2 goes to batting slot 3 and is not saved.
    drag(window->l1[2], window->T1[3]);
    fakes.prompts->expect(kWarning,
                          QStringLiteral("Changes have been made to Batting Order...Do you want to save "
                                         "Changes?"),
                          Answer::Yes);
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like the Batting Order for innings 2 through 9 to be the same as "
                       "inning 1 ?"),
        Answer::No);
    // Closing asks about the change, saves on Yes and then lets the close go ahead. BattingName is
    // indexed by slot.
    EXPECT_TRUE(closeWindow());
    EXPECT_EQ(onFile(1).at(0).BattingName[3].trimmed(), name(2));
    EXPECT_FALSE(window);
}

TEST_F(LineupManager, PrintsTheInningShownAndHelpOpensItsTopic) {
    open();
    choose(0);
    drag(window->l1[1], window->lbl1[0]);
    // No discards inning 1's pick when the inning changes to 9.
    fakes.prompts->expect(kWarning,
                          QStringLiteral("Changes have been made to Fielding Positions ...Do you want to "
                                         "save Changes?"),
                          Answer::No);
    window->Sinning->setValue(-9);
    drag(window->l1[1], window->lbl1[8]);
    window->cmdPrint->click(); // the last inning saves without a question
    ASSERT_TRUE(fakes.printer->recording);
    EXPECT_TRUE(fakes.printer->recording->find(QStringLiteral("INNING  #9")));
    EXPECT_TRUE(fakes.printer->recording->find(name(1)));
    // The print saved inning 9 first, with player 1's code from position 8.
    EXPECT_EQ(onFile(1).at(8).PositionCode[1].trimmed(), QStringLiteral("LF"));
    window->Command1->click();
    // Help opens topic 420, the context set when the window opened.
    EXPECT_EQ(fakes.help->topics, std::vector<int>{420});
}

TEST_F(LineupManager, TheSummaryListsInningOneFlashesIncompleteInningsAndCloseReturnsToTheInning) {
    open();
    choose(0);
    // Nine fielders who all bat in inning 1; only eight fielders from inning 6 on.
    for (int i = 1; i <= 9; ++i) {
        // Player i takes position i - 1 and batting slot i.
        drag(window->l1[std::size_t(i)], window->lbl1[std::size_t(i - 1)]);
        drag(window->l1[std::size_t(i)], window->T1[std::size_t(i)]);
    }
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like Fielding Positions for innings 2 through 9 to be the same as "
                       "inning 1 ?"),
        Answer::Yes);
    window->Command2->click();
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like the Batting Order for innings 2 through 9 to be the same as "
                       "inning 1 ?"),
        Answer::No);
    // Command6 saves the batting order for inning 1 only.
    window->Command6->click();
    // In inning 6, clearing position 8 removes player 9, and saving it forward leaves innings 6 to
    // 9 with eight fielders.
    window->Sinning->setValue(-6);
    doubleClick(window->lbl1[8]);
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like Fielding Positions for innings 7 through 9 to be the same as "
                       "inning 6 ?"),
        Answer::Yes);
    window->Command2->click();
    // The summary is opened from inning 4 so the test can check that its close returns there.
    window->Sinning->setValue(-4);

    window->Command4->click();
    // Opening the summary moves the board to inning 1.
    EXPECT_EQ(window->board().Sinning(), 1);
    QPointer<frmLSummary> summary = forms->ifLoaded<frmLSummary>();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->l2->text(), window->Combo1->itemText(0));
    EXPECT_EQ(summary->l3->text(), QStringLiteral("May. 04, 2004 at 6 pm"));
    ASSERT_EQ(summary->Lst1->count(), 10);
    // Row 9 shows slot 9, jersey 9 and the name, then LF for innings 1 to 5 and -- for innings 6
    // to 9, padded to 100 characters.
    EXPECT_EQ(summary->Lst1->item(8)->text(),
              QStringLiteral(" 9  9    F09  L09                 LF  LF  LF  LF  LF  --  --  --  --")
                  .leftJustified(100));
    EXPECT_TRUE(summary->Label1->isVisibleTo(summary));
    // L1 is indexed by inning. Inning 6, the first with eight fielders, is red, while inning 5
    // stays grey.
    for (int k : {5, 6}) {
        const QColor c = summary->L1[std::size_t(k)]->palette().color(QPalette::WindowText);
        EXPECT_EQ(c, k == 6 ? QColor(255, 0, 0) : QColor(64, 64, 64)) << k;
    }
    // Each tick toggles only the red numbers.
    summary->Timer1_Timer();
    EXPECT_TRUE(summary->L1[6]->isHidden());
    EXPECT_FALSE(summary->L1[5]->isHidden());
    summary->Timer1_Timer();
    EXPECT_FALSE(summary->L1[6]->isHidden());

    // The summary's Command1 prints the summary.
    summary->Command1->click();
    ASSERT_TRUE(fakes.printer->recording);
    EXPECT_TRUE(fakes.printer->recording->find(QStringLiteral("INNING/POSITION")));

    // The summary's Command2 closes it and puts the Lineup Manager back at inning 4.
    summary->Command2->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(summary);
    EXPECT_EQ(window->board().Sinning(), 4);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("4"));
    // The focus event after the return finds no reload pending and keeps the inning.
    window->Form_GotFocus();
    EXPECT_EQ(context->session.LineupReloadPending, 0);
    EXPECT_EQ(window->board().Sinning(), 4);
}

TEST_F(LineupManager, TheSummarysCloseTakesItsFrameAlongInTheWorkArea) {
    open();
    // open() showed the Lineup Manager before the work area was set, so the only frame in the area
    // is the summary's.
    QMdiArea area;
    forms->setWorkArea(&area);
    area.show();
    choose(0);
    window->Command4->click();
    QPointer<frmLSummary> summary = forms->ifLoaded<frmLSummary>();
    ASSERT_TRUE(summary);
    ASSERT_EQ(area.subWindowList().size(), 1);

    summary->Command2->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(summary);
    // No empty frame is left behind the Lineup Manager.
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(LineupManager, InTheWorkAreaTheSummarysCloseReadsTheGameAgainAtTheInningLeft) {
    open();
    QMdiArea area;
    area.resize(1200, 900);
    // The window shown by open() is closed so that it is created again inside the work area.
    ASSERT_TRUE(closeWindow());
    forms->setWorkArea(&area);
    area.show();
    window = &forms->get<frmLineup>();
    window->Timer1->stop();
    Forms::show(*window);
    choose(0);
    window->Sinning->setValue(-4);
    window->Command4->click();
    QPointer<frmLSummary> summary = forms->ifLoaded<frmLSummary>();
    ASSERT_TRUE(summary);

    // Saved elsewhere while the summary was open: the Lineup Manager shows it on its return.
    std::vector<LineupRecord> nine(9);
    // Slot 1 of inning i holds player i, so a reload at inning 4 must show player 4.
    for (qint16 i = 1; i <= 9; ++i) {
        nine[std::size_t(i - 1)].Inning = i;
        nine[std::size_t(i - 1)].BattingName[1] = name(i);
    }
    std::vector<LineupRecord> table;
    // The callback replaces the records to be written with the nine built above.
    ASSERT_TRUE(saveLineupFile(path(1), table, [&](auto& recs) { recs = nine; }).ok());
    summary->Command2->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(summary);
    EXPECT_EQ(context->session.LineupReloadPending, 0);
    EXPECT_EQ(window->board().Sinning(), 4);
    // The reread file shows at the inning left, not at inning 1.
    EXPECT_EQ(window->T1[1]->text(), name(4));
}

TEST_F(LineupManager, TheSummaryComesToTheFrontOnceAndItsCloseBoxLeavesTheInningAlone) {
    open();
    choose(0);
    drag(window->l1[2], window->T1[1]);
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like the Batting Order for innings 2 through 9 to be the same as "
                       "inning 1 ?"),
        Answer::No);
    // Only inning 1's batting order is saved.
    window->Command6->click();
    window->Sinning->setValue(-4);
    window->Command4->click();
    QPointer<frmLSummary> summary = forms->ifLoaded<frmLSummary>();
    ASSERT_TRUE(summary);
    ASSERT_EQ(summary->Lst1->count(), 10);
    // Row 0 shows slot 1 with player 2 and jersey 2, and no code in any inning.
    EXPECT_EQ(summary->Lst1->item(0)->text().trimmed(),
              QStringLiteral("1  2    ") + name(2) +
                  QStringLiteral("                 --  --  --  --  --  --  --  --  --"));

    // Asked again while open, the same summary comes up, not built anew.
    drag(window->l1[3], window->T1[2]);
    fakes.prompts->expect(
        kWarning, QStringLiteral("Changes have been made to Batting Order...Do you want to save Changes?"),
        Answer::No);
    window->Command4->click();
    // The loaded summary is reused, not rebuilt.
    EXPECT_EQ(forms->ifLoaded<frmLSummary>(), summary.data());
    EXPECT_EQ(summary->Lst1->count(), 10);
    // Slot 2 stays empty, since the discarded pick never reached the file.
    EXPECT_EQ(summary->Lst1->item(1)->text().trimmed(), QString());

    // The close box, unlike Command2, restores nothing: the board stays at inning 1, where the
    // summary put it.
    ASSERT_TRUE(summary->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(summary);
    EXPECT_EQ(context->session.LineupReloadPending, 0);
    EXPECT_EQ(window->board().Sinning(), 1);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("1"));
}

namespace {

// Where ink stands in one band of a picture: the right end of each run of
// dark columns, runs split by a gap of more than `gap` pixels.
std::vector<int> inkRunEnds(const QImage& picture, const QRect& band, int gap) {
    std::vector<int> ends;
    // Starting gap + 1 left of 0 makes the first inked column open a new run: with gap 6, ink at x
    // = 0 gives 0 - (-7) = 7 > 6.
    int lastInk = -gap - 1;
    for (int x = band.left(); x <= band.right(); ++x) {
        bool ink = false;
        // A column counts as ink once any pixel in the band has a gray below 128.
        for (int y = band.top(); y <= band.bottom() && !ink; ++y)
            ink = qGray(picture.pixel(x, y)) < 128;
        if (!ink)
            continue;
        if (x - lastInk > gap)
            ends.push_back(x);
        else
            ends.back() = x;
        lastInk = x;
    }
    return ends;
}

} // namespace

TEST_F(LineupManager, TheSummarysInningNumbersStandOverTheirCodeColumns) {
    open();
    choose(0);
    drag(window->l1[1], window->lbl1[0]);
    drag(window->l1[1], window->T1[1]);
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like Fielding Positions for innings 2 through 9 to be the same "
                       "as inning 1 ?"),
        Answer::Yes);
    window->Command2->click();
    fakes.prompts->expect(
        kSaveGame,
        QStringLiteral("Would you like the Batting Order for innings 2 through 9 to be the same "
                       "as inning 1 ?"),
        Answer::No);
    window->Command6->click();
    window->Command4->click();
    QPointer<frmLSummary> summary = forms->ifLoaded<frmLSummary>();
    ASSERT_TRUE(summary);
    // Stopping the blink keeps the red inning numbers from being hidden when the picture is
    // grabbed.
    summary->Timer1->stop();
    // Checks the test's premise: row 0 carries player 1's code in the innings.
    ASSERT_TRUE(summary->Lst1->item(0)->text().contains(QStringLiteral("Pi  Pi")));

    const QImage picture = summary->grab().toImage();
    const QListWidget* list = summary->Lst1;
    const QRect line =
        list->visualItemRect(list->item(0)).translated(list->viewport()->mapTo(summary, QPoint()));
    // The viewport's geometry is relative to the list, so adding the list's position gives summary
    // coordinates.
    const QRect inside = list->viewport()->geometry().translated(list->pos());
    const std::vector<int> codeEnds =
        inkRunEnds(picture, QRect(inside.left(), line.top(), inside.width(), line.height()), 6);
    ASSERT_GE(codeEnds.size(), 9u);
    // The band spans inning labels 1 to 9 and is scanned from there to the right edge of the
    // picture.
    const QRect numbers = summary->L1[1]->geometry().united(summary->L1[9]->geometry());
    const std::vector<int> numberEnds = inkRunEnds(
        picture, QRect(numbers.left(), numbers.top(), picture.width() - numbers.left(), numbers.height()), 6);
    ASSERT_EQ(numberEnds.size(), 9u);
    // The last nine runs of the line are the codes of innings 1 to 9.
    for (std::size_t k = 0; k < 9; ++k)
        EXPECT_NEAR(numberEnds[k], codeEnds[codeEnds.size() - 9 + k], 2) << "inning " << k + 1;
}

// The title is right-aligned: a long matchup is drawn smaller to show whole,
// but never below the least size a name is read at; beyond that it keeps its
// start, the away team, and is cut at its end.
TEST_F(LineupManager, TheSummaryTitleFitsALongMatchupAndNeverGoesBelowEightPoints) {
    open();
    // The first matchup fits once drawn smaller; the second is too long even at the least size.
    const struct {
        const char* matchup;
        bool whole;
    } cases[] = {
        {"Riverside Thunderbolts at Northside Wildcats  May 4, 2004", true},
        {"Upper Valley North Harbor Hawks at Northfield River Cats Baseball Club  Oct 28, 2026", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.matchup);
        const QString matchup = QString::fromLatin1(c.matchup);
        // The summary takes its title from the session when it is built, so the title is set
        // before each get.
        context->session.SummaryGame = matchup;
        frmLSummary* summary = &forms->get<frmLSummary>();
        summary->Timer1->stop();
        const ElidingLabel& title = *summary->l2;
        EXPECT_EQ(title.text(), matchup) << "the printouts read the whole title";
        const QFont font = title.shownFont();
        EXPECT_GE(font.pointSizeF(), 8.0);
        const QString shown = title.shownText();
        EXPECT_EQ(shown == matchup, c.whole) << shown.toStdString();
        // The cut is at the end: the shown text keeps the matchup's first 20 characters.
        EXPECT_TRUE(shown.startsWith(matchup.left(20))) << shown.toStdString();
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown), title.contentsRect().width());
        // Unloading the summary and flushing deletes lets the next pass build a new summary with
        // the next title.
        Forms::unload(summary);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LineupManager, TheCopyListsDateCaptionIsNoDragSource) {
    open();
    choose(0);
    window->cmdcopy->click();
    ASSERT_TRUE(window->Label4->isVisible());
    // A press on the date caption and a release over slot 1, with no move between, must not beep,
    // fill the slot or leave a batting change pending.
    mouse(window->Label4, QEvent::MouseButtonPress, centre(window->Label4));
    mouse(window->Label4, QEvent::MouseButtonRelease, centre(window->T1[1]));
    EXPECT_EQ(fakes.prompts->beeps, 0);
    EXPECT_EQ(window->T1[1]->text(), QString());
    EXPECT_EQ(window->board().BattingChangesPending, 0);
}

// A name longer than the bench or its batting slot is drawn smaller, never
// below 8 points, and then cut at its end; the rows and the board keep the
// whole name, which a drag carries into the batting order.
TEST_F(LineupManager, ALongNameOnTheBenchAndInTheBattingOrderEndsWithAnEllipsisAndStaysWhole) {
    // The two players get distinct ids, 101 and 102.
    PlayerRecord longest = test::aPlayerWithTheLongestFields();
    longest.PlayerId = 101;
    names = {longest, aPlayer().named("Ann", "Lee").id(102)};
    open();
    choose(0);
    drag(window->l1[1], window->T1[1]);
    drag(window->l1[2], window->T1[2]);
    const struct {
        int row;
        bool whole;
    } rows[] = {{1, false}, {2, true}};
    for (const auto& r : rows) {
        // The board keeps the whole name even where the label shows a cut one.
        const QString name = window->board().l1(r.row);
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(window->board().T1(r.row), name) << "the drag carries the whole name";
        for (QLabel* shownIn : {window->l1[std::size_t(r.row)], window->T1[std::size_t(r.row)]})
            test::expectShownWholeOrCut(shownIn, name, r.whole);
    }
    // The whole name kept by the board includes the long player's trimmed last name.
    EXPECT_TRUE(window->board().l1(1).contains(longest.LastName.str().trimmed()));
}
