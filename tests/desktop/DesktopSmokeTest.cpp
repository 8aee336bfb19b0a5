#include "desktop/DesktopDriver.h"

#include "gui/app/MDIForm1.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace dv;
using namespace dv::test;
using namespace dv::desktop;

namespace {

enum class OnDeactivation { Stays, Closes };

// One way a user opens a window, and the window it opens. Windows still to
// come add their rows here.
// The Teams commands close every manager first, and the bare work area is no
// window to activate: their dialog closes for another manager (tested with
// the dialog itself) and stays here.
struct Opening {
    const char* how;
    std::function<void(Desktop&)> open;
    const char* window;
    OnDeactivation deactivation;
    // The manager open before, which this one's close-others step closes.
    const char* closesOlder = nullptr;
};

void PrintTo(const Opening& o, std::ostream* out) {
    *out << o.how;
}

void afterScheduleManager(Desktop& d) {
    d.menu("mnuWindow", "mnuSchedule");
    ASSERT_TRUE(d.managersSettled());
}

void afterStatsManager(Desktop& d) {
    d.menu("mnuWindow", "mnuStats");
    ASSERT_TRUE(d.managersSettled());
}

// The Stats Manager with the first game of the list shown.
void afterStatsGame(Desktop& d) {
    afterStatsManager(d);
    d.choose("frmBatStats", "cboGame", 1);
}

// The player graph of the game shown, in front.
void afterPlayerGraph(Desktop& d) {
    afterStatsGame(d);
    d.click("frmBatStats", "cpgraph");
    ASSERT_TRUE(
        waitFor([&d] { return d.window("playergraph") && d.window("playergraph")->isActiveWindow(); }));
}

void afterTeamGraph(Desktop& d) {
    afterStatsGame(d);
    d.click("frmBatStats", "Command5");
    // Its buttons are where the window manager puts the window.
    ASSERT_TRUE(waitFor([&d] { return d.window("frmGDif") && d.window("frmGDif")->isActiveWindow(); }));
}

const Opening kOpenings[] = {
    {"FilePrintSchedule", [](Desktop& d) { d.menu("mnuFile", "mnupsche"); }, "frmCal", OnDeactivation::Stays},
    // While the printer dialog is up the coach clicks the main window, which
    // the window manager raises: the calendar must come back in front.
    {"FilePrintScheduleMonthPrintout",
     [](Desktop& d) {
         d.menu("mnuFile", "mnupsche");
         ASSERT_TRUE(waitFor([&d] { return d.window("frmCal") && d.window("frmCal")->isActiveWindow(); }));
         d.fakes.printer->whileDialogShows = [&d] {
             d.clickMainWindowAwayFrom(d.window("frmCal"));
             waitFor([&d] { return d.main->isActiveWindow(); }, 2000);
             // Off that point, so that the closing click there moves the pointer.
             const QPoint corner = d.window("frmCal")->mapToGlobal(QPoint(5, 5));
             QProcess::execute(
                 QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QString::number(corner.x()), QString::number(corner.y())});
         };
         d.click("frmCal", "cmdprint");
         ASSERT_TRUE(waitFor([&d] { return d.fakes.printer->dialogsShown == 1; })) << "nothing was printed";
     },
     "frmCal", OnDeactivation::Closes},
    {"TeamsSelect", [](Desktop& d) { d.menu("mnut", "mnuts"); }, "filefrm", OnDeactivation::Stays},
    {"TeamsAdd", [](Desktop& d) { d.menu("mnut", "mnuat"); }, "filefrm", OnDeactivation::Stays},
    {"TeamsDelete", [](Desktop& d) { d.menu("mnut", "mnudt"); }, "filefrm", OnDeactivation::Stays},
    {"TeamsImportRestore", [](Desktop& d) { d.menu("mnut", "mnuit"); }, "restore", OnDeactivation::Closes},
    {"TeamsBackup", [](Desktop& d) { d.menu("mnut", "mnubt"); }, "copydat", OnDeactivation::Closes},
    {"WindowTeamManager",
     [](Desktop& d) {
         d.menu("mnuWindow", "mnumain");
         ASSERT_TRUE(waitFor([&d] { return d.window("frmTeam") == nullptr; }));
         d.menu("mnuWindow", "mnuteam");
     },
     "frmTeam", OnDeactivation::Stays},
    {"WindowScheduleManager", afterScheduleManager, "frmSchedule", OnDeactivation::Stays, "frmTeam"},
    {"WindowLineupManager", [](Desktop& d) { d.menu("mnuWindow", "mnuLineup"); }, "frmLineup",
     OnDeactivation::Stays, "frmTeam"},
    {"LineupManagerViewPrintSummary", openLineupSummary, "frmLSummary", OnDeactivation::Stays},
    {"WindowStatsManager", [](Desktop& d) { d.menu("mnuWindow", "mnuStats"); }, "frmBatStats",
     OnDeactivation::Stays, "frmTeam"},
    {"HelpAbout", [](Desktop& d) { d.menu("mnuHelp", "mnuAbout"); }, "Orvel", OnDeactivation::Closes},
    {"HtmlViewAGraph",
     [](Desktop& d) {
         const QString graph = d.hawks.programFolder() + QStringLiteral("/graph.jpg");
         QImage picture(200, 120, QImage::Format_RGB32);
         picture.fill(Qt::darkGreen);
         ASSERT_TRUE(picture.save(graph));
         d.fakes.files->answers.push_back(graph);
         afterScheduleManager(d);
         d.menu("mnuhtm", "mnuviewhtm");
     },
     "frmimage", OnDeactivation::Closes},
    {"HtmlEmailSchedule",
     [](Desktop& d) {
         // The page is saved first: the Save dialog answers with a name.
         d.fakes.files->answers.push_back(d.hawks.programFolder() + QStringLiteral("/schedule.htm"));
         afterScheduleManager(d);
         d.menu("mnuhtm", "mnuemailsch");
     },
     "email2", OnDeactivation::Closes},
    {"TeamManagerPrint", [](Desktop& d) { d.click("frmTeam", "Command3"); }, "FrmPrint",
     OnDeactivation::Closes},
    {"TeamManagerSendEmail", [](Desktop& d) { d.click("frmTeam", "Command8"); }, "email2",
     OnDeactivation::Closes},
    {"TeamManagerBirthDate", [](Desktop& d) { d.click("frmTeam", "cmdcal"); }, "frmCal",
     OnDeactivation::Stays},
    {"ScheduleManagerViewCalendar",
     [](Desktop& d) {
         afterScheduleManager(d);
         d.click("frmSchedule", "Command2");
     },
     "frmCal", OnDeactivation::Stays},
    {"ScheduleManagerPickADate",
     [](Desktop& d) {
         afterScheduleManager(d);
         d.click("frmSchedule", "Command5");
     },
     "frmCal", OnDeactivation::Stays},
    {"StatsManagerFilter",
     [](Desktop& d) {
         afterStatsGame(d);
         d.click("frmBatStats", "Command6");
     },
     "frmFilter", OnDeactivation::Stays},
    {"StatsManagerGameFilterItem",
     [](Desktop& d) {
         afterStatsManager(d);
         d.choose("frmBatStats", "cboGame", 0);
     },
     "frmFilter", OnDeactivation::Stays},
    {"GameFilterFromDate",
     [](Desktop& d) {
         afterStatsGame(d);
         d.click("frmBatStats", "Command6");
         ASSERT_TRUE(waitFor([&d] { return d.window("frmFilter") && d.window("frmFilter")->isActiveWindow(); }));
         d.click("frmFilter", "Command3d2");
     },
     "frmCal", OnDeactivation::Closes},
    {"StatsManagerPrint",
     [](Desktop& d) {
         afterStatsGame(d);
         d.click("frmBatStats", "cmdPrint");
     },
     "statprint", OnDeactivation::Closes},
    {"HtmlEmailStats",
     [](Desktop& d) {
         d.fakes.files->answers.push_back(d.hawks.programFolder() + QStringLiteral("/stats.htm"));
         afterStatsGame(d);
         d.menu("mnuhtm", "mnuemailsch");
     },
     "email2", OnDeactivation::Closes},
    {"StatsManagerTeamGraphs", afterTeamGraph, "frmGDif", OnDeactivation::Stays},
    // The window manager offers to minimize the graph and takes its
    // transient parent, the main window, along: both come back at once.
    {"TeamGraphMinimized",
     [](Desktop& d) {
         afterTeamGraph(d);
         if (underKWin())
             GTEST_SKIP() << "KWin minimizes no utility window while its main window is shown";
         if (onXwayland())
             GTEST_SKIP() << "mutter minimizes no window that asks for no minimize button";
         ASSERT_TRUE(Desktop::minimize(d.window("frmGDif")));
     },
     "frmGDif", OnDeactivation::Stays},
    {"TeamGraphPrint",
     [](Desktop& d) {
         afterTeamGraph(d);
         d.click("frmGDif", "cmdPrint");
     },
     "frmsavegraph", OnDeactivation::Closes},
    {"TeamGraphFilter",
     [](Desktop& d) {
         afterTeamGraph(d);
         d.click("frmGDif", "Command4");
     },
     "frmFilter", OnDeactivation::Stays},
    {"StatsManagerPlayerStats",
     [](Desktop& d) {
         afterStatsGame(d);
         d.click("frmBatStats", "cpgraph");
     },
     "playergraph", OnDeactivation::Closes},
    {"TeamGraphPlayerGraphs",
     [](Desktop& d) {
         afterTeamGraph(d);
         d.click("frmGDif", "Command2");
     },
     "playergraph", OnDeactivation::Closes},
    // The graph must stay up when its own Save dialog, or the message that
    // refuses a name, closes.
    {"PlayerGraphSaveDialog",
     [](Desktop& d) {
         afterPlayerGraph(d);
         d.fakes.files->whileShown = [&d] { showModalOver(d); };
         d.click("playergraph", "Command2");
         ASSERT_TRUE(waitFor([&d] { return !d.fakes.files->requests.empty(); }));
         d.fakes.files->whileShown = nullptr;
     },
     "playergraph", OnDeactivation::Closes},
    {"PlayerGraphSaveRefused",
     [](Desktop& d) {
         afterPlayerGraph(d);
         d.fakes.files->answers.push_back(d.hawks.programFolder() + QStringLiteral("/graph.png"));
         d.fakes.prompts->expect(
             Prompts::Icon::Warning, QString(),
             QStringLiteral("The graph was not saved as graph.png.\n"
                            "A graph can be saved only as a .jpg, .gif, .bmp or .wmf file."));
         d.fakes.prompts->whileShown = [&d](const auto&) { showModalOver(d); };
         d.click("playergraph", "Command2");
         ASSERT_TRUE(waitFor([&d] { return d.fakes.prompts->allShown(); }));
         d.fakes.prompts->whileShown = nullptr;
     },
     "playergraph", OnDeactivation::Closes},
    {"PlayerGraphPrint",
     [](Desktop& d) {
         afterStatsGame(d);
         d.click("frmBatStats", "cpgraph");
         ASSERT_TRUE(waitFor([&d] { return d.window("playergraph") && d.window("playergraph")->isActiveWindow(); }));
         d.click("playergraph", "cmdPrint");
     },
     "frmsavegraph", OnDeactivation::Closes},
};

class OnTheDesktop : public ::testing::TestWithParam<Opening> {
protected:
    Desktop desktop;
};

TEST_P(OnTheDesktop, WindowOpensAndStaysUpUntilTheMainWindowIsClicked) {
    const Opening& row = GetParam();
    ASSERT_TRUE(desktop.start()) << "the main window did not come up";
    const QPointer<QWidget> older = row.closesOlder ? desktop.window(row.closesOlder) : nullptr;
    if (row.closesOlder) {
        ASSERT_FALSE(older.isNull()) << row.closesOlder << " was not open before";
    }

    row.open(desktop);
    ASSERT_FALSE(HasFatalFailure());
    if (IsSkipped())
        return;
    QWidget* w = nullptr;
    ASSERT_TRUE(waitFor([&] { return (w = desktop.window(row.window)) && w->isVisible(); }))
        << row.window << " did not open";
    // Up means in front once the window manager has given it the focus, and
    // still there after every manager's close-others step has run.
    EXPECT_TRUE(waitFor([&] {
        return (w = desktop.window(row.window)) && w->window()->isActiveWindow() && mappedOnScreen(w->window()) &&
               mappedOnScreen(desktop.main);
    })) << row.window << " never came to the front with the main window on the screen";
    ASSERT_TRUE(desktop.managersSettled());
    w = desktop.window(row.window);
    ASSERT_NE(w, nullptr) << row.window << " closed after it opened";
    if (row.closesOlder) {
        EXPECT_TRUE(older.isNull()) << row.closesOlder << " is still there";
        EXPECT_EQ(desktop.window(row.closesOlder), nullptr);
    }
    EXPECT_TRUE(w->isVisible());
    // A window manager may hand the activation about a while longer; the
    // program takes it back where it is its own doing.
    const QPointer<QWidget> shown = w;
    EXPECT_TRUE(waitFor([&shown] { return shown && shown->window()->isActiveWindow(); }))
        << row.window << " is not the window in front";
    ASSERT_FALSE(shown.isNull()) << row.window << " closed while in front";
    EXPECT_TRUE(mappedOnScreen(w->window())) << row.window << " is not on the screen";
    EXPECT_TRUE(mappedOnScreen(desktop.main)) << "the main window is not on the screen";
    if (kNoMinimizeOrMaximize.contains(QLatin1String(row.window)))
        expectNoMinimizeOrMaximizeAskedFor(w->window());
    // To look at every window as a user sees it: DUGVANE_DESKTOP_SHOTS=<folder>.
    if (const QString shots = qEnvironmentVariable("DUGVANE_DESKTOP_SHOTS"); !shots.isEmpty())
        w->window()->grab().save(QDir(shots).filePath(QLatin1String(row.how) + QStringLiteral(".png")));

    if (row.deactivation == OnDeactivation::Closes) {
        desktop.clickMainWindowAwayFrom(w);
        EXPECT_TRUE(waitFor([&] { return desktop.window(row.window) == nullptr; }))
            << row.window << " stayed up after a click on the main window";
    }
    EXPECT_TRUE(desktop.fakes.prompts->allShown());
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, OnTheDesktop, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.how); });

} // namespace
