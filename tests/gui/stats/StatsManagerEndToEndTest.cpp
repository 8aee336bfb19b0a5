// A whole game entered through the real windows, as a coach enters it, and
// the bytes it leaves in stats.dax.
#include "core/store/LoadTeam.h"
#include "core/store/TeamFolders.h"
#include "gui/windows/Forms.h"
#include "gui/app/MDIForm1.h"
#include "gui/stats/frmBatStats.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dv;
using dv::test::aGame;
using dv::test::aPlayer;
using dv::test::statsFor;
using C = StatCol;

namespace {

// Sends one press and one release per character, as a keyboard does, so that the cell's key
// handlers run. Digits map to Key_0..Key_9 and any other character maps to Key_Period, which
// covers the "2.5" below.
void type(QWidget* box, const QString& text) {
    for (QChar ch : text) {
        const int key = ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_Period;
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &up);
    }
}

// The record the session below must leave: both modes of game 1, entered
// one after the other.
GameStatsRecord expectedGame1() {
    // Derived figures are written as the window computes them. Ann's average and slugging are 2 in
    // 3 → 667. Cy's slugging is 4 bases in 1 at-bat → 4000, and his on-base is (1 hit + 1 walk) of
    // 2 → 1000.
    GameStatsRecord r = statsFor(1);
    r.PlayerId[0] = 11;
    r.PlayerId[1] = 12;
    r.PlayerId[2] = 13;
    // Batting: Ann 2 singles and a strike-out, Cy a walk and a home run.
    r.StrikeOuts[0] = 1;
    r.Singles[0] = 2;
    r.AtBats[0] = 3;
    r.Hits[0] = 2;
    r.BattingAvg[0] = 667;
    r.Slugging[0] = 667.f;
    r.OnBaseAvg[0] = 667.f;
    r.Walks[2] = 1;
    r.HomeRuns[2] = 1;
    r.AtBats[2] = 1;
    r.Hits[2] = 1;
    r.BattingAvg[2] = 1000;
    r.Slugging[2] = 4000.f;
    r.OnBaseAvg[2] = 1000.f;
    // Fielding and pitching: Ann 3 put-outs, an assist and an error; Bo
    // pitched 2.5 innings with one earned run and the win.
    r.PutOuts[0] = 3;
    r.Assists[0] = 1;
    r.Errors[0] = 1;
    // Chances are 3 + 1 + 1 = 5, and the fielding average is (3 + 1) of 5 → 800.
    r.Chances[0] = 5;
    r.FieldingAvg[0] = 800.f;
    r.InningsPitched[1] = 2.5f;
    r.EarnedRuns[1] = 1;
    // 1 earned run × 9 innings ÷ 2.5 innings pitched = 3.6.
    r.EarnedRunAvg[1] = 3.6f;
    r.Wins[1] = 1;
    // The line-score arrays start at 0 where the boxes start at 1. Thome[1] is [0] and Thome[3] is
    // [2]; Thome[11], the runs 2 + 1 = 3, is [10]; Thome[12] is [11].
    r.TeamLineScore[0] = 2;
    r.TeamLineScore[2] = 1;
    r.TeamLineScore[10] = 3;
    r.TeamLineScore[11] = 4;
    r.OpponentLineScore[1] = 1;
    r.OpponentLineScore[10] = 1;
    r.GameNotes = QStringLiteral("Windy\r\nCold"); // line breaks as stored
    return r;
}

TEST(StatsManagerEndToEnd, AGameTypedInBothModesIsStoredByteForByteAndFoundAgain) {
    GameStatsRecord other = statsFor(2);
    other.PlayerId[0] = 12;
    other.Runs[0] = 1;
    test::TempTeam team;
    team.withPlayers({aPlayer().named("Ann", "Abel").id(11), aPlayer().named("Bo", "Berg").id(12),
                      aPlayer().named("Cy", "Cole").id(13)})
        .withSchedule({aGame(1).on(2004, 5, 4).team("Hawks").against("Owls"),
                       aGame(2).on(2004, 5, 11).team("Hawks").against("Jays")})
        .withStats({other});
    test::FakePlatform fakes;
    AppContext context(AppPaths(team.programFolder(), team.programFolder()), fakes.platform());
    context.team.TeamFolder = team.folder();
    ASSERT_TRUE(LoadTeam(context.team, fakes.clock->now()));
    // The 9 innings per game are what make Bo's ERA 3.6.
    ASSERT_EQ(context.team.InningsPerGame, 9);

    Forms forms(context);
    MDIForm1& main = forms.get<MDIForm1>(); // its load opens the Team Manager
    main.show();

    main.mnuStats_Click();
    QPointer<frmBatStats> stats = forms.ifLoaded<frmBatStats>();
    ASSERT_TRUE(stats);
    EXPECT_EQ(context.session.ActiveManager, 4);
    EXPECT_TRUE(stats->cboGame->isVisible());
    stats->Timer1->stop();
    // Opened from the menu, the Stats Manager sits in an MDI sub-window.
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(stats->parentWidget()));

    stats->cboGame->setCurrentIndex(1);
    // Emitted by hand because setCurrentIndex() does not send activated().
    emit stats->cboGame->activated(1);
    type(stats->cell(C::T3, 1), QStringLiteral("1"));
    type(stats->cell(C::T8, 1), QStringLiteral("2"));
    type(stats->cell(C::T6, 3), QStringLiteral("1"));
    type(stats->cell(C::T11, 3), QStringLiteral("1"));
    type(stats->Thome[1], QStringLiteral("2"));
    type(stats->Thome[3], QStringLiteral("1"));
    type(stats->Thome[12], QStringLiteral("4"));
    type(stats->taway[2], QStringLiteral("1"));
    // Runs are summed as the innings are typed: 2 + 1.
    EXPECT_EQ(stats->Thome[11]->text(), QStringLiteral("3"));
    // The totals row's average: 3 hits in 4 at-bats → 750.
    EXPECT_EQ(stats->cell(C::t13, 4)->text(), QStringLiteral("750"));
    stats->cmdGNotes->click();
    stats->txtGNotes->setPlainText(QStringLiteral("Windy\nCold"));
    // Command1 appends the new record. Command4, the update button, shows once the record exists,
    // and the fielding figures are saved through it below.
    stats->Command1->click();
    ASSERT_FALSE(stats->Command4->isHidden());

    // Switches to fielding with nothing pending after the save just above.
    stats->Command3->click();
    type(stats->cell(C::T2, 1), QStringLiteral("3"));
    type(stats->cell(C::T3, 1), QStringLiteral("1"));
    type(stats->cell(C::T4, 1), QStringLiteral("1"));
    type(stats->cell(C::T7, 2), QStringLiteral("2.5"));
    type(stats->cell(C::T11, 2), QStringLiteral("1"));
    type(stats->cell(C::T14, 2), QStringLiteral("1"));
    EXPECT_EQ(stats->cell(C::T6, 1)->text(), QStringLiteral("800"));
    EXPECT_EQ(stats->cell(C::T12, 2)->text(), QStringLiteral("3.60"));
    stats->Command4->click();
    EXPECT_EQ(context.session.ChangesPending, 0);

    // Unloading queues the deletion. Flushing it lets the QPointer show that the window is gone.
    ASSERT_TRUE(Forms::unload(stats.data()));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stats.isNull());

    ASSERT_TRUE(LoadTeam(context.team, fakes.clock->now()));
    // Game 2's record comes first, then game 1's appended after it, each exactly as encode()
    // writes it: the save appends rather than sorting by game.
    EXPECT_EQ(team.bytes(kStatsFile), other.encode() + expectedGame1().encode());
    ASSERT_EQ(context.team.StatsRecordCount(), 2);

    // Opened again, the game shows what was typed.
    stats = &forms.get<frmBatStats>();
    stats->Timer1->stop();
    stats->cboGame->setVisible(true);
    stats->cboGame->setCurrentIndex(1);
    emit stats->cboGame->activated(1);
    // Reopened in batting mode: Ann's 3 at-bats, Cy's slugging of 4000, and the notes with their
    // \n line breaks back.
    EXPECT_EQ(stats->cell(C::T1, 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(stats->cell(C::T16, 3)->text(), QStringLiteral("4000"));
    EXPECT_EQ(stats->Thome[12]->text(), QStringLiteral("4"));
    EXPECT_EQ(stats->txtGNotes->toPlainText(), QStringLiteral("Windy\nCold"));
    ASSERT_TRUE(Forms::unload(stats.data()));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
