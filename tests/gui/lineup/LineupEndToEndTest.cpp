/*
 * Runs the lineup window end to end from the main window's menu. The test builds a ten-player team
 * with one game, then fills inning 1 by dragging player labels onto position and batting slots. It
 * copies inning 1 to the other innings through two prompts answered Yes, and changes inning 6 with
 * a prompt answered No. It then unloads the window, reloads the team, and decodes the saved lineup
 * file record by record. Each prompt's title and message is scripted on the fake platform before
 * the click that raises it.
 */
#include "gui/app/MDIForm1.h"
#include "gui/lineup/frmLineup.h"

#include "core/lineup/Positions.h"
#include "core/store/LoadTeam.h"
#include "core/store/TeamFolders.h"
#include "gui/windows/Forms.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"
#include "support/TempTeam.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dv;
using dv::test::aGame;
using dv::test::aPlayer;
using Answer = Prompts::Answer;

namespace {

// Builds a left-button mouse event at a global point mapped into w; the release event carries no
// held buttons. The event is sent straight to w, not to whatever widget lies under the point.
void mouse(QWidget* w, QEvent::Type type, const QPoint& globalPos) {
    const QPointF local = w->mapFromGlobal(globalPos);
    QMouseEvent e(type, local, local, globalPos, Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Both the press and the release go to the source widget. The release carries the target's centre
// as its global position, which is the only thing that tells the source where the drop landed.
void drag(QWidget* from, QWidget* to) {
    const QPoint target = to->mapToGlobal(to->rect().center());
    mouse(from, QEvent::MouseButtonPress, from->mapToGlobal(from->rect().center()));
    mouse(from, QEvent::MouseButtonRelease, target);
}

// Player i's name as the builder writes it, with first and last name joined by two spaces; for
// example, name(3) is "P3  Q3".
QString name(int i) {
    return QStringLiteral("P%1  Q%1").arg(i);
}

} // namespace

TEST(LineupEndToEnd, AWholeGamesLineupIsStoredFieldByField) {
    test::TempTeam team;
    std::vector<PlayerRecord> players;
    // Player i gets jersey i and id 20 + i, so ids run from 21 to 30; the decoded PlayerId rows
    // are checked against these.
    for (int i = 1; i <= 10; ++i)
        players.push_back(aPlayer()
                              .named(QStringLiteral("P%1").arg(i), QStringLiteral("Q%1").arg(i))
                              .jersey(i)
                              .id(qint16(20 + i)));
    team.withPlayers(players).withSchedule({aGame(4).on(2004, 6, 1).team("Hawks").against("Owls")});
    test::FakePlatform fakes;
    AppContext context(AppPaths(team.programFolder(), team.programFolder()), fakes.platform());
    context.team.TeamFolder = team.folder();
    ASSERT_TRUE(LoadTeam(context.team, fakes.clock->now()));

    Forms forms(context);
    MDIForm1& main = forms.get<MDIForm1>();
    main.show();
    ASSERT_TRUE(main.mnuLineup->isEnabled());
    main.mnuLineup_Click();
    QPointer<frmLineup> w = forms.ifLoaded<frmLineup>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    EXPECT_TRUE(main.mnuLineup->isChecked());
    w->Timer1->stop();
    // Emits activated(0) directly, the same signal a user's choice of the first entry raises.
    emit w->Combo1->activated(0);

    // Players 1 to 9 field positions 0 to 8 and bat in roster order; 10 sits.
    for (int i = 1; i <= 9; ++i) {
        // l1 is indexed from 1 and lbl1 from 0, so player i fields position i - 1 and bats in slot
        // i.
        drag(w->l1[std::size_t(i)], w->lbl1[std::size_t(i - 1)]);
        drag(w->l1[std::size_t(i)], w->T1[std::size_t(i)]);
    }
    // Expected before the click because the prompt is raised inside Command2's handler.
    fakes.prompts->expect(
        QStringLiteral("Dugvane...Save Game"),
        QStringLiteral("Would you like Fielding Positions for innings 2 through 9 to be the same as "
                       "inning 1 ?"),
        Answer::Yes);
    w->Command2->click();
    fakes.prompts->expect(
        QStringLiteral("Dugvane...Save Game"),
        QStringLiteral("Would you like the Batting Order for innings 2 through 9 to be the same as "
                       "inning 1 ?"),
        Answer::Yes);
    w->Command6->click();
    // Inning 6: player 10 pitches, player 1 sits.
    w->Sinning->setValue(-6);
    ASSERT_EQ(w->Label1->text(), QStringLiteral("6"));
    // Player 10 takes position 0. Player 1's position code is cleared and player 10's becomes
    // "Pi".
    drag(w->l1[10], w->lbl1[0]);
    // Answering No leaves innings 7 to 9 as copies of inning 1.
    fakes.prompts->expect(
        QStringLiteral("Dugvane...Save Game"),
        QStringLiteral("Would you like Fielding Positions for innings 7 through 9 to be the same as "
                       "inning 6 ?"),
        Answer::No);
    w->Command2->click();

    ASSERT_TRUE(Forms::unload(w.data()));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_FALSE(main.mnuLineup->isChecked());

    ASSERT_TRUE(LoadTeam(context.team, fakes.clock->now()));
    const QByteArray bytes = team.bytes(GameLineupFile(4));
    // One fixed-size record per inning, nine in all.
    ASSERT_EQ(bytes.size(), 9 * LineupRecord::Size);
    // Unused slots hold 25 NUL characters, while blank used slots hold 25 spaces.
    const QString none(25, QChar(0));
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        const LineupRecord r =
            LineupRecord::decode(bytes.mid((k - 1) * LineupRecord::Size, LineupRecord::Size));
        EXPECT_EQ(r.GameNumber, 4);
        EXPECT_EQ(r.Inning, k);
        const bool sixth = k == 6;
        for (int p = 0; p < 10; ++p) {
            // Slot 9 holds "Float" in every inning; in inning 6, slot 0 holds player 10.
            const QString expected = p == 9            ? QStringLiteral("Float")
                                     : sixth && p == 0 ? name(10)
                                                       : name(p + 1);
            EXPECT_EQ(r.PositionPlayer[std::size_t(p)].str(), expected.leftJustified(25));
        }
        EXPECT_EQ(r.PositionPlayer[10].str(), none);
        // Row 0 of each per-player array is blank with id 0. Rows 1 to 10 hold the players in
        // roster order, and rows 11 to 30 are NUL with id 0.
        EXPECT_EQ(r.BenchName[0].str(), QString(25, QLatin1Char(' ')));
        EXPECT_EQ(r.BattingName[0].str(), QString(25, QLatin1Char(' ')));
        EXPECT_EQ(r.PositionCode[0].str(), QString(25, QLatin1Char(' ')));
        EXPECT_EQ(r.PlayerId[0], 0);
        for (int i = 1; i <= 10; ++i) {
            const auto row = std::size_t(i);
            EXPECT_EQ(r.BenchName[row].str(), name(i).leftJustified(25));
            EXPECT_EQ(r.BattingName[row].str(), (i <= 9 ? name(i) : QString()).leftJustified(25));
            QString code = i <= 9 ? positionCode(i - 1) : QString();
            if (sixth && i == 1)
                code.clear();
            if (sixth && i == 10)
                code = QStringLiteral("Pi");
            EXPECT_EQ(r.PositionCode[row].str(), code.leftJustified(25));
            EXPECT_EQ(r.PlayerId[row], 20 + i);
        }
        for (std::size_t row = 11; row < 31; ++row) {
            EXPECT_EQ(r.BenchName[row].str(), none);
            EXPECT_EQ(r.PlayerId[row], 0);
        }
        // The 781 bytes starting at offset 2604 must all be zero.
        EXPECT_EQ(r.raw.mid(2604, 6 + 775), QByteArray(781, '\0'));
    }
}
