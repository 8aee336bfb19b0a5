#include "gui/support/ShellFixture.h"
#include "gui/support/Keys.h"
#include "gui/support/Activation.h"
#include "gui/schedule/frmCal.h"
#include "gui/graphs/frmGDif.h"
#include "gui/stats/frmBatStats.h"
#include "gui/stats/frmFilter.h"
#include "gui/windows/WindowHelpers.h"

#include <QApplication>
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
    frmBatStats* stats = statsManagerOnTheGame(main);
    ASSERT_NE(stats, nullptr);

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

// The window manager restores the main window with the kept window and may
// activate it only after the kept window took up where it was: the kept
// window takes the activation back, until the coach presses something.
TEST_F(InFrontOfMainWindow, AKeptWindowBroughtBackTakesTheActivationBackUntilTheCoachActs) {
    loadHawks();
    MDIForm1& main = mainWindow();
    QWidget kept(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    keepInFrontOfMainWindow(kept, *forms);
    kept.show();
    ASSERT_TRUE(test::becomesActive(kept));
    main.setWindowState(Qt::WindowMinimized);
    kept.setWindowState(Qt::WindowMinimized);
    ASSERT_FALSE(main.isMinimized());
    kept.setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(test::activeAgain(kept));

    QApplication::setActiveWindow(&main);
    EXPECT_TRUE(test::activeAgain(kept)) << "the kept window did not take the activation back";

    test::pressKey(kept, Qt::Key_Shift);
    QApplication::setActiveWindow(&main);
    settle();
    EXPECT_TRUE(main.isActiveWindow()) << "the kept window took the activation the coach gave the main window";
}

// The Print Schedule calendar is there to print months: after each printout,
// printed or cancelled, it is back in front, though the printer dialog's
// closing gave the activation to the main window. Escape still closes it.
TEST_F(InFrontOfMainWindow, PrintScheduleCalendarIsBackInFrontAfterEachMonthPrintout) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.mnupsche_Click();
    settle();
    frmCal* cal = forms->ifLoaded<frmCal>();
    ASSERT_NE(cal, nullptr);
    ASSERT_NE(cal->windowHandle(), nullptr);
    EXPECT_EQ(cal->windowHandle()->transientParent(), main.windowHandle());
    QApplication::setActiveWindow(cal);
    QCoreApplication::processEvents();
    ASSERT_TRUE(cal->isActiveWindow());

    fakes.printer->whileDialogShows = [&main] {
        QApplication::setActiveWindow(&main);
        QCoreApplication::processEvents();
    };
    for (auto answer : {test::FakePrinter::Answer::Ok, test::FakePrinter::Answer::Cancel}) {
        fakes.printer->answer = answer;
        cal->cmdPrint_Click();
        settle();
        ASSERT_EQ(forms->ifLoaded<frmCal>(), cal) << int(answer);
        EXPECT_TRUE(cal->isVisible());
        EXPECT_TRUE(cal->isActiveWindow());
    }
    EXPECT_EQ(fakes.printer->dialogsShown, 2);

    test::pressKey(*cal, Qt::Key_Escape);
    settle();
    EXPECT_EQ(forms->ifLoaded<frmCal>(), nullptr);
}

// Back in front, the calendar takes back an activation the window manager
// hands the main window later still; once the coach has pressed something,
// it goes as any dialog does when he turns to another window.
TEST_F(InFrontOfMainWindow, PrintScheduleCalendarStillClosesWhenTheMainWindowIsActivatedLater) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.mnupsche_Click();
    settle();
    frmCal* cal = forms->ifLoaded<frmCal>();
    ASSERT_NE(cal, nullptr);
    QApplication::setActiveWindow(cal);
    QCoreApplication::processEvents();
    fakes.printer->whileDialogShows = [&main] {
        QApplication::setActiveWindow(&main);
        QCoreApplication::processEvents();
    };
    cal->cmdPrint_Click();
    settle();
    ASSERT_TRUE(cal->isActiveWindow());

    QApplication::setActiveWindow(&main);
    settle();
    ASSERT_EQ(forms->ifLoaded<frmCal>(), cal);
    EXPECT_TRUE(test::activeAgain(*cal)) << "the calendar did not take the activation back";

    test::pressKey(*cal, Qt::Key_Shift);
    QApplication::setActiveWindow(&main);
    settle();
    EXPECT_EQ(forms->ifLoaded<frmCal>(), nullptr);
}
