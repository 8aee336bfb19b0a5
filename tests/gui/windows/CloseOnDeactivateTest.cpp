#include "gui/support/ShellFixture.h"
#include "gui/support/Activation.h"
#include "gui/support/Keys.h"
#include "gui/graphs/playergraph.h"
#include "gui/reports/statprint.h"
#include "gui/stats/frmBatStats.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>

#include <functional>

using namespace dv;
using dv::test::becomesActive;
using dv::test::handedTo;

using DeactivatedWindows = test::ShellFixture;

// A window manager may take the focus from the program for a moment (while a
// window maps, say) and give it back to the same window. The work area then
// activates its current child again, inside a main window that is not the
// active one: no choice of the coach's, and the window he is in stays. Turning
// to the main window still closes it.
TEST_F(DeactivatedWindows, TheProgramRegainingTheActivationOnTheWindowKeepsItOpen) {
    struct Case {
        const char* name;
        std::function<void(frmBatStats&)> open;
        std::function<QWidget*(Forms&)> window;
    };
    const Case cases[] = {
        {"player graph", [](frmBatStats& s) { s.cpgraph_Click(); },
         [](Forms& f) -> QWidget* { return f.ifLoaded<playergraph>(); }},
        {"print stats", [](frmBatStats& s) { s.cmdPrint_Click(); },
         [](Forms& f) -> QWidget* { return f.ifLoaded<statprint>(); }},
    };
    loadHawks();
    MDIForm1& main = mainWindow();
    frmBatStats* stats = statsManagerOnTheGame(main);
    ASSERT_NE(stats, nullptr);
    auto* area = main.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(becomesActive(main));
        c.open(*stats);
        settle();
        QWidget* window = c.window(*forms);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(becomesActive(*window));

        QEvent lost(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &lost);
        ASSERT_EQ(area->activeSubWindow(), nullptr);
        QEvent regained(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(qApp, &regained);
        settle();
        if (c.window(*forms) != window) {
            ADD_FAILURE() << "closed when the program regained the activation";
            continue;
        }

        ASSERT_TRUE(becomesActive(main));
        settle();
        EXPECT_EQ(c.window(*forms), nullptr) << "stayed open when the coach turned to the main window";
    }
}

// After its own question the window may get the activation back and lose it
// again to the main window, as a window manager's late hand-over does: no
// choice of the coach's, so the window takes it back. The key that answered
// the question does not count; the coach's next press does.
TEST_F(DeactivatedWindows, AfterItsOwnQuestionAWindowTakesTheActivationBackUntilTheCoachActs) {
    loadHawks();
    MDIForm1& main = mainWindow();
    frmBatStats* stats = statsManagerOnTheGame(main);
    ASSERT_NE(stats, nullptr);
    stats->cpgraph_Click();
    settle();
    QPointer<playergraph> graph = forms->ifLoaded<playergraph>();
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(becomesActive(*graph));

    test::answerAMessage(graph);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(becomesActive(*graph));

    ASSERT_TRUE(handedTo(main));
    settle();
    ASSERT_FALSE(graph.isNull()) << "closed when the main window was handed the activation";
    EXPECT_TRUE(test::activeAgain(*graph)) << "the graph did not take the activation back";

    const QPoint inside = main.rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, inside, main.mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&main, &press);
    ASSERT_TRUE(becomesActive(main));
    settle();
    EXPECT_TRUE(graph.isNull()) << "stayed open when the coach turned to the main window";
}
