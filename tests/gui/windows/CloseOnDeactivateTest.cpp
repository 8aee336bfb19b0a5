#include "gui/support/ShellFixture.h"
#include "gui/graphs/playergraph.h"
#include "gui/reports/statprint.h"
#include "gui/stats/frmBatStats.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <functional>

using namespace dv;

namespace {

bool becomesActive(QWidget& w) {
    w.activateWindow();
    const QDeadlineTimer deadline(5000);
    while (!w.isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return w.isActiveWindow();
}

} // namespace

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
    main.mnuStats_Click();
    frmBatStats* stats = forms->ifLoaded<frmBatStats>();
    ASSERT_NE(stats, nullptr);
    stats->Timer1->stop();
    stats->setListIndex(1);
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
