/*
 * Drives the Stats Manager window through its buttons, its game list and key events sent to its
 * cells, against a temporary team folder and a fake platform that scripts prompts, help and file
 * dialogs. The StatsManager fixture writes the roster, the schedule and game 2's record, loads the
 * team, and opens the window with Timer1 stopped. Each test then chooses a game with choose(),
 * types into cells, and checks the cells, the session fields and the records read back from the
 * stats file. A prompt is queued before the action that shows it.
 */
#include "gui/stats/frmBatStats.h"
#include "core/stats/GameFilter.h"
#include "core/store/LoadTeam.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"
#include "gui/support/ShownNames.h"
#include "gui/widgets/CaptionLabel.h"
#include "gui/widgets/ElidingLabel.h"
#include "gui/windows/Forms.h"
#include "render/Twips.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

// Lets gtest print a QString in failure messages as its quoted text.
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

// The title and text of the question asked before unsaved changes are left behind; both are
// compared whole.
const QString kSaveWarning = QStringLiteral("Dugvane....Save Warning");
const QString kSaveChanges = QStringLiteral("Changes have been made...Do you want to save Changes?");

// Players are numbered 1..n: roster(3) gives F01 L01, F02 L02 and F03 L03 with ids 101, 102 and
// 103, so a row's player is known from its number.
std::vector<PlayerRecord> roster(int n) {
    std::vector<PlayerRecord> players;
    for (int i = 1; i <= n; ++i)
        players.push_back(aPlayer()
                              .named(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')),
                                     QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')))
                              .id(qint16(100 + i)));
    return players;
}

// Two games and a practice; game 2 has a record.
std::vector<ScheduleRecord> schedule() {
    // Practice game 5 comes first, but the game list leaves it out. Item 0 is Game Filter, item 1
    // is game 1 against Owls, and item 2 is game 2 against Jays.
    return {aGame(5).on(2004, 4, 1).practice().team("Hawks"),
            aGame(1).on(2004, 4, 5).team("Hawks").against("Owls").at("6:00 PM", "Park"),
            aGame(2).on(2004, 4, 12).team("Hawks").against("Jays").home()};
}

GameStatsRecord storedGame2() {
    GameStatsRecord r = statsFor(2);
    r.PlayerId[0] = 102; // the roster's second player in slot 1
    r.Singles[0] = 2;
    r.StrikeOuts[0] = 1;
    r.AtBats[0] = 3;
    r.Hits[0] = 2;
    r.BattingAvg[0] = 667;
    r.Slugging[0] = 667.f;
    r.OnBaseAvg[0] = 667.f;
    r.PutOuts[0] = 4;
    r.Chances[0] = 4;
    r.Wins[0] = 1;
    // Player 101 sits in the record's second slot but shows in row 1, because the grid orders its
    // rows by the roster.
    r.PlayerId[1] = 101;
    r.Walks[1] = 1;
    r.OnBaseAvg[1] = 0.f;
    // TeamLineScore[i] shows in Thome[i + 1]: 1 in the first box, 2 in the third, and the 3 runs
    // in Thome[11]. The opponent's [12] shows in taway[13].
    r.TeamLineScore[0] = 1;
    r.TeamLineScore[2] = 2;
    r.TeamLineScore[10] = 3;
    r.OpponentLineScore[12] = 1;
    r.GameNotes = QStringLiteral("Rain delay");
    return r;
}

// One press and one release, with the text carrying the character the box receives.
void press(QWidget* w, int key, const QString& text = QString()) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
}

// Types into a box key by key, as the user does.
void type(QLineEdit* box, const QString& text) {
    for (QChar ch : text)
        press(box, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A, QString(ch));
}

class StatsManager : public ::testing::Test {
protected:
    // open(n) builds the roster with roster(n). open() with no arguments gives 3 players and game
    // 2's record.
    void open(int players = 3, std::vector<GameStatsRecord> stats = {storedGame2()}) {
        open(roster(players), std::move(stats));
    }
    void open(const std::vector<PlayerRecord>& players,
              std::vector<GameStatsRecord> stats = {storedGame2()}) {
        // games is read here, so a test can replace it before calling open().
        team.withPlayers(players).withSchedule(games).withStats(stats);
        context = std::make_unique<AppContext>(AppPaths(team.programFolder(), team.programFolder()),
                                               fakes.platform());
        context->team.TeamFolder = team.folder();
        ASSERT_TRUE(LoadTeam(context->team, fakes.clock->now()));
        forms = std::make_unique<Forms>(*context);
        reopen();
    }
    // forms->get() opens the window again after it was closed. Timer1 is stopped at once so that
    // its tick cannot close other windows during the test.
    void reopen() {
        window = &forms->get<frmBatStats>();
        window->Timer1->stop();
        window->cboGame->show();
    }
    // Forms is destroyed first, and the window, if it still exists, is deleted after it. When the
    // window is already gone, window.data() is null and the delete does nothing.
    void TearDown() override {
        forms.reset();
        delete window.data();
    }

    QLineEdit* cell(C c, int row) const { return window->cell(c, row); }
    QString text(C c, int row) const { return cell(c, row)->text(); }
    void choose(int item) {
        window->cboGame->setCurrentIndex(item);
        emit window->cboGame->activated(item);
    }
    qint16 pending() const { return context->session.ChangesPending; }
    // Reads the stats file itself rather than the team in memory, so a test sees what a save
    // wrote.
    std::vector<GameStatsRecord> statsOnDisk() const {
        return RecordFile<GameStatsRecord>::readAll(team.file(kStatsFile), CountRule::Nearest).records;
    }
    // Closes the window as the user does; true when it closed.
    bool closeWindow() {
        // close() returns false when the window refuses to close, as it does after a failed save.
        // The flush then deletes a window that did close, which nulls window.
        const bool closed = window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }

    // A member rather than a constant, so a test can set other games before open().
    std::vector<ScheduleRecord> games = schedule();
    test::TempTeam team;
    test::FakePlatform fakes;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<Forms> forms;
    QPointer<frmBatStats> window;
};

TEST_F(StatsManager, OpensWithARowPerPlayerTheTotalsRowAndTheSecondHeaderRowBelowIt) {
    // One player and 25 players, each on a fresh team and fake platform of its own.
    for (int players : {1, 25}) {
        SCOPED_TRACE(players);
        test::TempTeam fresh;
        fresh.withPlayers(roster(players)).withSchedule(schedule());
        test::FakePlatform own;
        AppContext ctx(AppPaths(fresh.programFolder(), fresh.programFolder()), own.platform());
        ctx.team.TeamFolder = fresh.folder();
        ASSERT_TRUE(LoadTeam(ctx.team, own.clock->now()));
        ctx.session.FormState = Defensive; // left over from an earlier opening
        Forms f(ctx);
        frmBatStats& w = f.get<frmBatStats>();
        w.Timer1->stop();
        // The totals row follows the last player: row 2 with one player, row 26 with 25.
        const int totals = players + 1;
        EXPECT_EQ(w.Lplayer[1]->text(), QStringLiteral("F01  L01 ----"));
        EXPECT_EQ(w.Lplayer[std::size_t(players)]->text(),
                  QStringLiteral("F%1  L%1 ----").arg(players, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(w.Lplayer[std::size_t(totals)]->text(), QStringLiteral("TOTALS"));
        EXPECT_FALSE(w.Lplayer[std::size_t(totals)]->isHidden());
        EXPECT_TRUE(w.Lplayer[0]->isHidden());
        // Rows past the totals are hidden, and every cell is disabled while no game is chosen.
        for (int row = 1; row < kGridElements; ++row) {
            EXPECT_EQ(w.cell(C::T3, row)->isHidden(), row > totals) << row;
            EXPECT_FALSE(w.cell(C::T3, row)->isEnabled());
        }
        EXPECT_TRUE(w.Lplayer[27]->isHidden());
        // The second header row's position follows the row count: one player gives 1140 + 240 × 2
        // + 306 = 1926 twips, and 25 players give 1140 + 240 × 26 + 306 = 7686.
        EXPECT_EQ(w.Label8[18]->y(), twipsToPixels(1140 + 240 * totals + 306));
        EXPECT_EQ(w.Label8[35]->y(), w.Label8[18]->y());
        // Totals cells take five characters where a player's take three.
        EXPECT_EQ(w.grid().maxLength(C::T3, totals), 5);
        EXPECT_EQ(w.cell(C::T3, totals)->palette().color(QPalette::Base), QColor(255, 128, 128));
        EXPECT_EQ(w.cell(C::T3, 1)->palette().color(QPalette::Base), QColor(255, 224, 192));

        // Opening resets the mode to batting, whatever the session held.
        EXPECT_EQ(ctx.session.FormState, Offensive);
        EXPECT_EQ(ctx.session.HelpContext, 422);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Game Stats - Offensive"));
        EXPECT_EQ(w.Command3->text(), QStringLiteral("Fielding Stats"));
        EXPECT_FALSE(w.Label8[0]->isHidden());
        EXPECT_TRUE(w.Label2[0]->isHidden());
        EXPECT_FALSE(w.tclick->isHidden());
        // No game is chosen yet: the index is -1, and the list holds the Game Filter item and the
        // two games.
        EXPECT_EQ(w.cboGame->currentIndex(), -1);
        EXPECT_EQ(w.cboGame->count(), 3); // the practice is not listed
        EXPECT_EQ(w.listedGames().ListedGameId[1], 1);
        // Game titles are kept padded to 50 characters and indexed by the list's item.
        EXPECT_EQ(ctx.session.GameTitles[1], QStringLiteral("Hawks at Owls").leftJustified(50));
        // The buttons that need a game stay off until one is chosen.
        for (QPushButton* b : {w.Command3, w.Command2, w.cmdGNotes, w.Command5, w.cpgraph})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(w.Command6->isEnabled()); // the Game Filter opens before any game
        EXPECT_EQ(w.Thome[1]->text(), QStringLiteral("0"));
        EXPECT_FALSE(w.Thome[1]->isEnabled());
        EXPECT_FALSE(w.taway[13]->isEnabled());
        EXPECT_EQ(ctx.session.ChangesPending, 0);
        // Every header caption shows whole, the second row's beside the
        // buttons included.
        for (QLabel* l : w.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label[248]\\(")))) {
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text().trimmed()), l->width());
            EXPECT_LE(l->geometry().right(), w.Command3->x());
        }
        delete &w;
    }
}

TEST_F(StatsManager, NothingCanBeTypedBeforeAGameIsChosen) {
    open();
    // A score typed with no game shown would make the first choice ask to
    // save into a record that does not exist.
    type(window->Thome[1], QStringLiteral("5"));
    // The key is refused: the score stays 0 and nothing is pending.
    EXPECT_EQ(window->Thome[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(pending(), 0);
    choose(2); // no question: the script holds none
    // Game 2's stored first inning, TeamLineScore[0] = 1.
    EXPECT_EQ(window->Thome[1]->text(), QStringLiteral("1"));
}

TEST_F(StatsManager, ChoosingAGameShowsItsRecordAndMakesTheWindowUsable) {
    open();
    choose(2);
    // tclick, shown while no game is chosen, goes away.
    EXPECT_TRUE(window->tclick->isHidden());
    EXPECT_EQ(window->Ldate->text(), QStringLiteral("Apr. 12, 2004"));
    EXPECT_EQ(window->Lhome->text(), QStringLiteral("Hawks"));
    EXPECT_EQ(window->Laway->text(), QStringLiteral("Jays"));
    // Rows follow the roster, not the record's slots.
    EXPECT_EQ(text(C::T8, 2), QStringLiteral("2"));
    EXPECT_EQ(text(C::t13, 2), QStringLiteral("667"));
    // Player 101's walk, from the record's second slot, shows in row 1.
    EXPECT_EQ(text(C::T6, 1), QStringLiteral("1"));
    EXPECT_EQ(text(C::T1, 1), QString()); // zeros are emptied
    // Row 4 totals the three players: 3 at-bats, and an on-base of (2 hits + 1 walk) of (3 + 1) →
    // 750.
    EXPECT_EQ(text(C::T1, 4), QStringLiteral("3"));
    EXPECT_EQ(text(C::T17, 4), QStringLiteral("750"));
    EXPECT_EQ(window->Thome[11]->text(), QStringLiteral("3"));
    EXPECT_EQ(window->Thome[2]->text(), QString());
    EXPECT_EQ(window->taway[13]->text(), QStringLiteral("1"));
    EXPECT_EQ(window->txtGNotes->toPlainText(), QStringLiteral("Rain delay"));
    // Command1 appends a new record and Command4 updates an existing one; with game 2 stored, only
    // Command4 shows.
    EXPECT_TRUE(window->Command1->isHidden());
    EXPECT_FALSE(window->Command4->isHidden());
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(context->session.GridLoading, 0);
    for (QPushButton* b : {window->Command3, window->Command2, window->cmdPrint, window->Command4,
                           window->cmdGNotes, window->Command6, window->Command5, window->cpgraph})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(cell(C::T3, 1)->isEnabled());
    EXPECT_TRUE(window->Thome[1]->isEnabled());
    EXPECT_TRUE(window->taway[13]->isEnabled());

    // The help button opens topic 422, the HelpContext set at opening.
    window->Command2_Click();
    EXPECT_EQ(fakes.help->topics, std::vector<int>{422});

    // A game without a record: everything empty, and the Save button appends.
    choose(1);
    EXPECT_EQ(text(C::T8, 2), QString());
    EXPECT_EQ(window->Thome[11]->text(), QString());
    EXPECT_EQ(window->txtGNotes->toPlainText(), QString());
    EXPECT_FALSE(window->Command1->isHidden());
    EXPECT_TRUE(window->Command4->isHidden());
    // Ltime shows the scheduled time, which only game 1 has.
    EXPECT_EQ(window->Ltime->text(), QStringLiteral("6:00 PM"));
}

TEST_F(StatsManager, TypingUpdatesTheRowAndTheTotalsAndTheLineScoreRuns) {
    open();
    choose(1);
    // 1 single and 12 strike-outs make 1 hit in 13 at-bats. The average 1 ÷ 13 = .077 shows as
    // 077.
    type(cell(C::T8, 1), QStringLiteral("1"));
    type(cell(C::T3, 1), QStringLiteral("12"));
    EXPECT_EQ(text(C::T2, 1), QStringLiteral("1"));
    EXPECT_EQ(text(C::T1, 1), QStringLiteral("13"));
    EXPECT_EQ(text(C::t13, 1), QStringLiteral("077"));
    // The row 4 totals follow at once, with one change pending.
    EXPECT_EQ(text(C::T3, 4), QStringLiteral("12"));
    EXPECT_EQ(text(C::T1, 4), QStringLiteral("13"));
    EXPECT_EQ(pending(), 1);
    // A typed total is replaced by the column's total at once.
    type(cell(C::T3, 4), QStringLiteral("9"));
    EXPECT_EQ(text(C::T3, 4), QStringLiteral("12"));

    // The opponent's R box sums the inning boxes typed, 3 + 1 = 4, and the grid's copy of the line
    // score agrees.
    type(window->taway[2], QStringLiteral("3"));
    type(window->taway[10], QStringLiteral("1"));
    EXPECT_EQ(window->taway[11]->text(), QStringLiteral("4"));
    EXPECT_EQ(window->grid().lineText(LineRow::taway, 11), QStringLiteral("4"));
}

TEST_F(StatsManager, SaveAppendsTheGameThenUpdatesItsRecord) {
    open();
    choose(1);
    // An empty grid stores nothing, and says so.
    fakes.prompts->expect(Icon::Information, QString(),
                          QStringLiteral("Nothing was saved for the game against Owls on Apr. 05, 2004: the "
                                         "statistics grid is empty."));
    window->Command1->click();
    EXPECT_EQ(statsOnDisk().size(), 1u);
    EXPECT_FALSE(window->Command1->isHidden());

    // A double for player 103 in row 3: his slugging is 2 bases in 1 at-bat → 2000.
    type(cell(C::T9, 3), QStringLiteral("1"));
    type(window->Thome[1], QStringLiteral("2"));
    // Notes are stored trimmed and padded to 600 characters.
    window->txtGNotes->setPlainText(QStringLiteral("  Windy "));
    window->Command1->click();
    auto disk = statsOnDisk();
    ASSERT_EQ(disk.size(), 2u);
    EXPECT_EQ(disk[1].GameNumber, 1);
    EXPECT_EQ(disk[1].PlayerId[2], 103);
    EXPECT_EQ(disk[1].Doubles[2], 1);
    EXPECT_EQ(disk[1].Slugging[2], 2000.f);
    EXPECT_EQ(disk[1].TeamLineScore[0], 2);
    EXPECT_EQ(disk[1].GameNotes.str(), QStringLiteral("Windy").leftJustified(600));
    // After the append the window switches to updating: Command1 hides and Command4 shows.
    EXPECT_TRUE(window->Command1->isHidden());
    EXPECT_FALSE(window->Command4->isHidden());
    EXPECT_EQ(text(C::T9, 3), QStringLiteral("1")); // reloaded from the new record
    EXPECT_EQ(pending(), 0);

    // A home run in row 1 is updated in place: there are still two records, the earlier double is
    // kept, and the loaded team's copy changes too.
    type(cell(C::T11, 1), QStringLiteral("1"));
    window->Command4->click();
    disk = statsOnDisk();
    ASSERT_EQ(disk.size(), 2u);
    EXPECT_EQ(disk[1].HomeRuns[0], 1);
    EXPECT_EQ(disk[1].Doubles[2], 1);
    EXPECT_EQ(context->team.StatsRecords()[1].HomeRuns[0], 1);
    EXPECT_EQ(pending(), 0);
}

TEST_F(StatsManager, FailedSaveTellsWhyAndKeepsWhatWasTyped) {
    open();
    // Each case types one value into game 1's row 1 and tries to save it; the prompt names the
    // game and the cause.
    const QString notSaved =
        QStringLiteral("The statistics of the game against Owls on Apr. 05, 2004 were not saved: ");
    struct Case {
        const char* name;
        bool diskFull;
        C column;
        const char* typed;
        QString why;
    } cases[] = {
        {"disk full", true, C::T3, "1",
         QStringLiteral("Cannot write %1: File too large").arg(team.file(kStatsFile))},
        {"too large", false, C::T7, "99999",
         QStringLiteral("the value \"99999\" in the bo cell of F01  L01 is too large to be stored.")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(1);
        type(cell(c.column, 1), QString::fromLatin1(c.typed));
        // The file's bytes before the attempt, to show that a failed save leaves them untouched.
        const QByteArray before = team.bytes(kStatsFile);
        fakes.prompts->expect(Icon::Stop, QString(), notSaved + c.why);
        {
            // DiskFull lives only in this block, so only the save inside it meets the full disk;
            // the too-large case never creates it.
            std::unique_ptr<test::DiskFull> full;
            if (c.diskFull)
                full = std::make_unique<test::DiskFull>();
            // Command1_Click() returns false when nothing was saved.
            EXPECT_FALSE(window->Command1_Click());
        }
        EXPECT_EQ(team.bytes(kStatsFile), before);
        EXPECT_EQ(text(c.column, 1), QString::fromLatin1(c.typed));
        EXPECT_FALSE(window->Command1->isHidden());
        EXPECT_EQ(pending(), 1);

        // Choosing another game offers the save again; when it fails the game stays.
        fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::Yes);
        fakes.prompts->expect(Icon::Stop, QString(), notSaved + c.why);
        {
            std::unique_ptr<test::DiskFull> full;
            if (c.diskFull)
                full = std::make_unique<test::DiskFull>();
            choose(2);
        }
        EXPECT_EQ(window->cboGame->currentIndex(), 1);
        EXPECT_EQ(window->Laway->text(), QStringLiteral("Owls"));
        EXPECT_EQ(text(c.column, 1), QString::fromLatin1(c.typed));
        EXPECT_EQ(pending(), 1);
        EXPECT_EQ(context->session.GridLoading, 0);
        // Cleared by hand so that the next case's choose(1) shows no question.
        context->session.ChangesPending = 0;
    }
}

TEST_F(StatsManager, ChoosingAnotherGameAsksAndSavesUnderTheGameShownOrDropsTheChanges) {
    open();
    choose(1);
    type(cell(C::T10, 2), QStringLiteral("1"));
    // Yes saves the typed triple under game 1, the game shown, before game 2 loads.
    fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::Yes);
    choose(2);
    auto disk = statsOnDisk();
    ASSERT_EQ(disk.size(), 2u);
    EXPECT_EQ(disk[1].GameNumber, 1);
    EXPECT_EQ(disk[1].Triples[1], 1);
    EXPECT_EQ(window->Laway->text(), QStringLiteral("Jays"));
    // Game 2's record has no triple for row 2; its 2 singles show instead.
    EXPECT_EQ(text(C::T10, 2), QString());
    EXPECT_EQ(text(C::T8, 2), QStringLiteral("2"));
    EXPECT_EQ(pending(), 0);

    type(cell(C::T8, 2), QStringLiteral("5"));
    // No drops the typed 5. Game 2's first slot keeps its 2 singles, and game 1 shows its saved
    // triple again.
    fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::No);
    choose(1);
    EXPECT_EQ(statsOnDisk()[0].Singles[0], 2);
    EXPECT_EQ(text(C::T10, 2), QStringLiteral("1"));
    EXPECT_EQ(pending(), 0);
}

TEST_F(StatsManager, ClosingWithChangesAsksAndSavesThenResetsTheGraphHandOver) {
    open();
    choose(2);
    type(cell(C::T14, 1), QStringLiteral("2"));
    // Set as a graph window would leave them; closing puts both back to 0.
    context->session.StatIndex = 2;
    context->session.SelectedGameIndex = 2;
    fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::Yes);
    // Yes saves the 2 runs before the window closes and is deleted.
    EXPECT_TRUE(closeWindow());
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(statsOnDisk()[0].Runs[0], 2);
    EXPECT_EQ(context->session.StatIndex, 0);
    EXPECT_EQ(context->session.SelectedGameIndex, 0);
    EXPECT_EQ(pending(), 0);

    // A save that fails keeps the window open with what was typed.
    reopen();
    choose(2);
    type(cell(C::T15, 1), QStringLiteral("3"));
    fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::Yes);
    fakes.prompts->expect(
        Icon::Stop, QString(),
        QStringLiteral("The statistics of the game against Jays on Apr. 12, 2004 were not saved: "
                       "Cannot write %1: File too large")
            .arg(team.file(kStatsFile)));
    {
        test::DiskFull full;
        // The save fails, so the close is refused and the typed 3 stays pending.
        EXPECT_FALSE(closeWindow());
    }
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(text(C::T15, 1), QStringLiteral("3"));
    EXPECT_EQ(pending(), 1);
    fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::No);
    // No closes without saving, so the file keeps the 2 runs saved earlier.
    EXPECT_TRUE(closeWindow());
    EXPECT_EQ(statsOnDisk()[0].Runs[0], 2);
}

TEST_F(StatsManager, ModeSwitchAsksFirstAndReloadsTheGameInTheOtherMode) {
    // With 25 players, the totals are row 26.
    open(25);
    choose(2);
    type(cell(C::T8, 1), QStringLiteral("4"));
    // The typed 4 is answered No before the grid reloads in fielding mode.
    fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::No);
    window->Command3->click();
    EXPECT_EQ(context->session.FormState, Defensive);
    EXPECT_EQ(context->session.StatIndex, 2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Game Stats - Defensive"));
    EXPECT_EQ(window->Command3->text(), QStringLiteral("Batting Stats"));
    // Batting-only cells are hidden, while fielding columns such as T14 show.
    EXPECT_TRUE(cell(C::T1, 1)->isHidden());
    EXPECT_TRUE(cell(C::t13, 26)->isHidden());
    EXPECT_TRUE(cell(C::T17, 3)->isHidden());
    EXPECT_FALSE(cell(C::T14, 3)->isHidden());
    EXPECT_TRUE(window->Label8[0]->isHidden());
    EXPECT_FALSE(window->Label2[0]->isHidden());
    EXPECT_FALSE(window->Label4[9]->isHidden());
    EXPECT_EQ(window->Label2[11]->text(), QStringLiteral("FIELDING "));
    // Fielding's second header row is placed by the same rule: 1140 + 240 × 26 + 306 twips.
    EXPECT_EQ(window->Label2[11]->y(), twipsToPixels(1140 + 240 * 26 + 306));
    EXPECT_EQ(window->Label4[10]->y(), window->Label2[11]->y());
    EXPECT_EQ(window->Label4[10]->x(), window->Label4[9]->x());
    EXPECT_EQ(text(C::T2, 2), QStringLiteral("4"));  // po of the record
    EXPECT_EQ(text(C::T14, 2), QStringLiteral("1")); // W
    // 4 chances, all of them put-outs, give a fielding average of 4 ÷ 4 → 1000.
    EXPECT_EQ(text(C::T5, 2), QStringLiteral("4"));
    EXPECT_EQ(text(C::T6, 2), QStringLiteral("1000"));
    EXPECT_EQ(text(C::T8, 1), QString());
    EXPECT_EQ(cell(C::T5, 1)->palette().color(QPalette::Base), QColor(255, 128, 128));
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(context->session.GridLoading, 0);

    // The graph windows ask for the switch through Lc3; the typed offensive
    // value answered No is gone.
    window->Lc3->setCaption(QStringLiteral("1"));
    // A caption of "1" on Lc3 switches back to batting without a question, as nothing is pending.
    EXPECT_EQ(context->session.FormState, Offensive);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Game Stats - Offensive"));
    EXPECT_EQ(window->Command3->text(), QStringLiteral("Fielding Stats"));
    // The game reloads from its record, so the 4 answered No is gone and row 2 shows its 2
    // singles.
    EXPECT_EQ(text(C::T8, 1), QString());
    EXPECT_EQ(text(C::T8, 2), QStringLiteral("2"));
    EXPECT_FALSE(cell(C::T1, 1)->isHidden());
    EXPECT_FALSE(window->Label8[20]->isHidden());
    EXPECT_TRUE(window->Label4[10]->isHidden());
    EXPECT_EQ(cell(C::T5, 4)->palette().color(QPalette::Base), QColor(255, 224, 192)); // bands gone
    EXPECT_EQ(cell(C::T3, 4)->palette().color(QPalette::Base), QColor(255, 255, 192));

    // Closing in defensive mode and opening again shows the batting grid.
    window->Command3->click();
    EXPECT_TRUE(closeWindow());
    reopen();
    EXPECT_EQ(context->session.FormState, Offensive);
    EXPECT_FALSE(window->Label8[0]->isHidden());
    EXPECT_TRUE(window->Label2[0]->isHidden());
}

TEST_F(StatsManager, DefensiveWinLossOrSaveBecomesOneWhenTheKeyIsReleased) {
    open();
    choose(1);
    window->Command3->click();
    // In fielding mode, typing 2 into T14 stores 1 and clears the row's T15. The totals then count
    // 1 in T14 and 0 in T15, and the save writes them as Wins and Losses.
    type(cell(C::T15, 1), QStringLiteral("1"));
    type(cell(C::T14, 1), QStringLiteral("2"));
    EXPECT_EQ(text(C::T14, 1), QStringLiteral("1"));
    EXPECT_EQ(text(C::T15, 1), QString());
    EXPECT_EQ(text(C::T14, 4), QStringLiteral("1"));
    EXPECT_EQ(text(C::T15, 4), QStringLiteral("0"));
    window->Command1->click();
    EXPECT_EQ(statsOnDisk().back().Wins[0], 1);
    EXPECT_EQ(statsOnDisk().back().Losses[0], 0);
}

TEST_F(StatsManager, ArrowKeysMoveThroughTheGridAndTheLineScore) {
    open(3);
    window->show();
    choose(2);
    // Reads the focus widget afresh after each key.
    const auto focused = [this] { return window->focusWidget(); };
    cell(C::T3, 1)->setFocus();
    // Each step presses its key in the focused widget and names the cell that must hold the focus
    // after it.
    struct Step {
        int key;
        QLineEdit* lands;
    } steps[] = {
        {Qt::Key_Left, cell(C::T3, 1)}, // to ab, which passes it back to so
        {Qt::Key_Right, cell(C::T4, 1)}, {Qt::Key_Down, cell(C::T4, 2)}, {Qt::Key_Down, cell(C::T4, 3)},
        {Qt::Key_Down, cell(C::T4, 3)}, // never down to the totals row
        {Qt::Key_Up, cell(C::T4, 2)},    {Qt::Key_Up, cell(C::T4, 1)},   {Qt::Key_Up, cell(C::T4, 1)},
    };
    for (const Step& s : steps) {
        press(focused(), s.key);
        EXPECT_EQ(focused(), s.lands) << focused()->objectName().toStdString();
    }
    cell(C::T15, 2)->setFocus();
    press(focused(), Qt::Key_Right); // rbi is the end: slg passes it back
    EXPECT_EQ(focused(), cell(C::T15, 2));
    // From the totals row Up goes to the last player.
    cell(C::T9, 4)->setFocus();
    press(focused(), Qt::Key_Up);
    EXPECT_EQ(focused(), cell(C::T9, 3));

    // A click on a computed cell lands in the cell named for it.
    QFocusEvent click(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(cell(C::t13, 2), &click);
    EXPECT_EQ(focused(), cell(C::T3, 2));
    // ...and the cell passed over never takes the focus itself: a Tab into
    // it would have selected its text (and started its caret).
    ASSERT_FALSE(cell(C::t13, 2)->text().isEmpty());
    // A Tab into a computed cell must not select its text either.
    QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(cell(C::t13, 2), &tab);
    EXPECT_FALSE(cell(C::t13, 2)->hasSelectedText());

    // The line score: R passes to H, Left from H to X, Down to the opponent.
    window->Thome[10]->setFocus();
    press(focused(), Qt::Key_Right);
    EXPECT_EQ(focused(), window->Thome[12]);
    press(focused(), Qt::Key_Left);
    EXPECT_EQ(focused(), window->Thome[10]);
    press(focused(), Qt::Key_Down);
    EXPECT_EQ(focused(), window->taway[10]);
    press(focused(), Qt::Key_Down);
    EXPECT_EQ(focused(), window->taway[10]);
    press(focused(), Qt::Key_Up);
    EXPECT_EQ(focused(), window->Thome[10]);
    EXPECT_EQ(window->Thome[11]->text(), QStringLiteral("3")); // arrows leave the stored R
    // Moving with the arrow keys leaves nothing pending.
    EXPECT_EQ(pending(), 0);
}

TEST_F(StatsManager, NotesPanelOpensClosesAndItsTextIsSavedWithTheGame) {
    open();
    choose(2);
    EXPECT_TRUE(window->txtGNotes->isHidden());
    window->cmdGNotes->click();
    EXPECT_FALSE(window->txtGNotes->isHidden());
    EXPECT_FALSE(window->lblGNotes->isHidden());
    EXPECT_EQ(window->cmdGNotes->text(), QStringLiteral("Hide Notes"));
    EXPECT_TRUE(window->cmdGNotes->font().bold());
    // 700 characters are set; the box keeps 600, the stored notes' width, and one change is
    // pending.
    window->txtGNotes->setPlainText(QString(700, QLatin1Char('n')));
    EXPECT_EQ(window->txtGNotes->toPlainText().size(), 600);
    EXPECT_EQ(pending(), 1);
    // A double-click on the notes closes the panel and restores the button.
    window->txtGNotes_DblClick();
    EXPECT_TRUE(window->txtGNotes->isHidden());
    EXPECT_EQ(window->cmdGNotes->text(), QStringLiteral("Game Notes"));
    EXPECT_FALSE(window->cmdGNotes->font().bold());
    // Command4 updates game 2's record with the 600 n's.
    window->Command4->click();
    EXPECT_EQ(statsOnDisk()[0].GameNotes.str(), QString(600, QLatin1Char('n')));

    // Choosing a game closes the open panel.
    window->cmdGNotes->click();
    choose(1);
    EXPECT_TRUE(window->txtGNotes->isHidden());
    EXPECT_EQ(window->cmdGNotes->text(), QStringLiteral("Game Notes"));
}

TEST_F(StatsManager, NotesOfAGameWithoutStatisticsAreNotSavedAndSaidSoAndStayOnScreen) {
    open();
    choose(1);
    window->cmdGNotes->click();
    window->txtGNotes->setPlainText(QStringLiteral("Bring the tarp"));
    const QString notSaved = QStringLiteral(
        "The notes of the game against Owls on Apr. 05, 2004 were not saved: notes are kept with the game's "
        "statistics. Enter at least one statistic, then save again.");
    fakes.prompts->expect(Icon::Information, QString(), notSaved);
    // Game 1 has no record and its grid is empty, so the save stores nothing and returns false.
    EXPECT_FALSE(window->Command1_Click());
    EXPECT_EQ(statsOnDisk().size(), 1u);

    // Answering Yes on another game keeps them on screen, still unsaved.
    fakes.prompts->expect(Icon::Question, kSaveWarning, kSaveChanges, Answer::Yes);
    fakes.prompts->expect(Icon::Information, QString(), notSaved);
    choose(2);
    // The notes message stops the choice: game 1 stays shown with its unsaved notes.
    EXPECT_EQ(window->Laway->text(), QStringLiteral("Owls"));
    EXPECT_EQ(window->txtGNotes->toPlainText(), QStringLiteral("Bring the tarp"));
    EXPECT_EQ(pending(), 1);
}

TEST_F(StatsManager, TimerClosesTheOtherWindowsOnce) {
    open();
    // Another window registered with forms and deleted when it closes, so watch can tell whether
    // it was closed.
    auto* other = new QWidget;
    other->setObjectName(QStringLiteral("frmOther"));
    forms->adopt(*other);
    other->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> watch(other);
    // The Stats Manager opened again, after the other window.
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = &forms->get<frmBatStats>();
    // Timer1_Timer() is called directly. Starting the timer first lets the test see the tick stop
    // it.
    window->Timer1->start();
    window->Timer1_Timer();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The other window is closed and the timer is stopped, so one tick does its work once.
    EXPECT_TRUE(watch.isNull());
    EXPECT_FALSE(window->Timer1->isActive());
}

} // namespace

// The player column is right-aligned; a name too long for it keeps its
// start ("Maximilian...") and loses its end, not the other way round.
TEST_F(StatsManager, APlayerNameTooLongForItsColumnIsCutAtItsEnd) {
    const QString first25 = QStringLiteral("Bartholomew-Christophers");
    // Three names: one that fits, and two first names too long for the column.
    open({aPlayer().named("Ann", "Lee").id(101),
          aPlayer().named("Maximilian-Alexander", "Worthington-Smythe").id(102),
          aPlayer().named(first25 + QLatin1Char('X'), QStringLiteral("Montgomery-Fitzwilliamson")).id(103)});
    window->show();
    // start is what the shown text must begin with, and whole says whether the label shows its
    // text uncut.
    const struct {
        int row;
        const char* start;
        bool whole;
    } rows[] = {{1, "Ann  Lee", true}, {2, "Maximilian-Alexander", false}, {3, "Bartholomew", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.start);
        // Each player label is an ElidingLabel; a null cast fails the case.
        auto* label = dynamic_cast<ElidingLabel*>(window->Lplayer[std::size_t(r.row)]);
        ASSERT_NE(label, nullptr);
        const QString shown = label->shownText();
        EXPECT_TRUE(shown.startsWith(QLatin1String(r.start))) << shown.toStdString();
        EXPECT_EQ(shown == label->text(), r.whole) << shown.toStdString();
        // The cut text fits the label's contents in the font it is drawn with.
        EXPECT_LE(QFontMetrics(label->shownFont()).horizontalAdvance(shown), label->contentsRect().width());
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight)
            << "the column's alignment stays";
    }
}

// The line score's team names and the filter's caption, which names the
// opponent: a name too long for them ends with an ellipsis, and the grid keeps
// the whole names for the printouts and the saved file's name.
TEST_F(StatsManager, ALongTeamNameInTheTopBandEndsWithAnEllipsisAndStaysWhole) {
    // Two games replace the default schedule before open(): one with the longest team and opponent
    // names, one with short names.
    games = {aGame(2).on(2004, 4, 12).team(test::kLongestTeamName).against(test::kLongestOpponentName).home(),
             aGame(3).on(2004, 4, 19).team("Hawks").against("Jays").home()};
    open(3, {storedGame2()});
    window->show();
    const struct {
        int item; // of cboGame, after the Game Filter's
        QString home;
        QString away;
        bool whole;
    } cases[] = {{1, test::kLongestTeamName, test::kLongestOpponentName, false},
                 {2, QStringLiteral("Hawks"), QStringLiteral("Jays"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home.toStdString());
        // Item 1 is the long-named game and item 2 the short one.
        choose(c.item);
        test::expectShownWholeOrCut(window->Lhome, c.home, c.whole);
        test::expectShownWholeOrCut(window->Laway, c.away, c.whole);
        EXPECT_EQ(window->grid().Lhome, c.home);
        EXPECT_EQ(window->grid().Laway, c.away);
    }
    for (const QString& opponent : {QStringLiteral("Jays"), test::kLongestOpponentName}) {
        // The description names the opponent, so only the long opponent's description is cut in
        // Label7, while the grid keeps it whole.
        const QString description =
            FilterDescription(QStringLiteral("12"), 4, opponent, QStringLiteral("Apr. 05, 2004"),
                              QStringLiteral("May. 03, 2004"));
        window->showFilterDescription(description);
        test::expectShownWholeOrCut(window->Label7, description, opponent == QLatin1String("Jays"));
        EXPECT_EQ(window->grid().Label7, description);
    }
}
