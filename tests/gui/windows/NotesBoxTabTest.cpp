#include "core/store/LoadTeam.h"
#include "gui/stats/frmBatStats.h"
#include "gui/support/Keys.h"
#include "gui/support/TeamWindowTest.h"
#include "gui/team/frmTeam.h"
#include "gui/windows/Forms.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"
#include "support/TempTeam.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace dv;
using dv::test::aGame;
using dv::test::aPlayer;

namespace {

// A team whose player and game both have notes to show.
class NotesBoxes : public TeamWindowTest {
protected:
    void SetUp() override {
        PlayerRecord ann = aPlayer().named("Ann", "Abel").id(1);
        ann.Notes = QStringLiteral("Bats left");
        GameStatsRecord stats = test::statsFor(2);
        stats.PlayerId[0] = 1;
        stats.GameNotes = QStringLiteral("Rain delay");
        team.withPlayers({ann})
            .withSchedule({aGame(2).on(2004, 4, 12).team("Hawks").against("Jays").home()})
            .withStats({stats});
        ASSERT_NO_FATAL_FAILURE(loadTeam());
    }
};

// A window opened as the coach leaves it before typing into its notes box.
struct NotesBox {
    const char* name;
    std::function<QPlainTextEdit*(Forms&)> open;
};

QPlainTextEdit* playerNotes(Forms& forms) {
    frmTeam& w = forms.get<frmTeam>();
    w.Timer1->stop();
    w.lstTeam->setCurrentRow(0);
    QApplication::processEvents(); // the list's click is queued
    return w.Textplayernotes;
}

QPlainTextEdit* gameNotes(Forms& forms) {
    frmBatStats& w = forms.get<frmBatStats>();
    w.Timer1->stop();
    w.cboGame->setCurrentIndex(1); // the game; the Game Filter comes first
    emit w.cboGame->activated(1);
    w.cmdGNotes->click();
    return w.txtGNotes;
}

} // namespace

// Tab and Shift+Tab move on and back from a notes box as from any other box:
// no tab is typed into the notes, so closing the window asks nothing.
TEST_F(NotesBoxes, TabMovesOnFromEveryNotesBoxAndLeavesItsTextAsItWas) {
    const NotesBox boxes[] = {{"Textplayernotes", playerNotes}, {"txtGNotes", gameNotes}};
    for (const NotesBox& b : boxes) {
        SCOPED_TRACE(b.name);
        QPlainTextEdit* box = b.open(*forms);
        ASSERT_EQ(box->objectName(), QLatin1String(b.name));
        QPointer<QWidget> window = box->window();
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(box->isEnabled() && box->isVisible());
        const QString before = box->toPlainText();
        ASSERT_FALSE(before.isEmpty());
        box->setFocus(Qt::MouseFocusReason);
        box->moveCursor(QTextCursor::End);
        ASSERT_TRUE(box->hasFocus());

        test::pressKey(*window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        EXPECT_EQ(box->toPlainText(), before);
        QWidget* next = QApplication::focusWidget();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, box) << "Tab moves on";
        EXPECT_EQ(next->window(), window.data());

        test::pressKey(*window, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), box) << "Shift+Tab comes back";
        test::pressKey(*window, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_NE(QApplication::focusWidget(), box) << "and moves back past it";
        EXPECT_EQ(box->toPlainText(), before);

        // No question: the fakes fail on a prompt nobody scripted.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "the window closed without asking";
        EXPECT_EQ(context->session.ChangesPending, 0);
    }
}
