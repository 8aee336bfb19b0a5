#include "gui/support/ShellFixture.h"
#include "gui/graphs/frmGDif.h"
#include "gui/stats/frmBatStats.h"
#include "gui/stats/frmFilter.h"
#include "gui/windows/WindowHelpers.h"

#include <QDeadlineTimer>
#include <QTimer>
#include <QWindow>

using namespace dv;

using InFrontOfMainWindow = test::ShellFixture;

// Neither is in the task bar: behind the main window, a coach could not get
// back to them.
TEST_F(InFrontOfMainWindow, GameFilterAndTeamGraphStayInFrontOfTheMainWindow) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.mnuStats_Click();
    frmBatStats* stats = forms->ifLoaded<frmBatStats>();
    ASSERT_NE(stats, nullptr);
    stats->Timer1->stop();
    stats->setListIndex(1);

    stats->Command6_Click();
    frmFilter* filter = forms->ifLoaded<frmFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->windowHandle(), nullptr);
    EXPECT_EQ(filter->windowHandle()->transientParent(), main.windowHandle());

    stats->Command5_Click();
    frmGDif* graph = forms->ifLoaded<frmGDif>();
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(graph->windowHandle(), nullptr);
    EXPECT_EQ(graph->windowHandle()->transientParent(), main.windowHandle());
}

// A window manager may minimize a window kept in front of the main window
// though it asks for no minimize button, and take the main window, its
// transient parent, along: the main window comes back at once. The main
// window minimized while it is the active one stays minimized.
TEST_F(InFrontOfMainWindow, AKeptWindowMinimizedTakesNotTheMainWindowAlong) {
    loadHawks();
    MDIForm1& main = mainWindow();
    for (const bool keptWindowActive : {true, false}) {
        QWidget kept(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        keepInFrontOfMainWindow(kept, *forms);
        kept.show();
        QWidget& active = keptWindowActive ? kept : static_cast<QWidget&>(main);
        active.activateWindow();
        const QDeadlineTimer deadline(5000);
        while (!active.isActiveWindow() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(active.isActiveWindow());
        // As the window manager does: the transient parent first.
        main.setWindowState(Qt::WindowMinimized);
        kept.setWindowState(Qt::WindowMinimized);
        EXPECT_EQ(main.isMinimized(), !keptWindowActive)
            << (keptWindowActive ? "the kept window" : "the main window") << " was minimized";
        main.setWindowState(Qt::WindowNoState);
    }
}
