#include "gui/app/MDIForm1.h"
#include "gui/lineup/frmLineup.h"

#include "core/app/TeamsDialogLogic.h"
#include "core/session/AppContext.h"
#include "gui/windows/Forms.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using namespace dv;
using namespace dv::test;

namespace {

// Handles events until the condition holds or the time is up.
// The bound only ends a wait that would never end: a machine busy with
// other builds and the sanitizers may take seconds for one step.
bool waitFor(const std::function<bool()>& done, int ms = 20000) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// Handles what is waiting now (queued closes, deletions), without waiting
// for anything still to come.
void flush() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* frameOf(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}

// What an X tool prints about a window, or nothing when it failed.
QString xTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Whether the program knows where the window manager has put the window:
// a click aimed from an old place would miss.
bool placed(QWidget* window) {
    const QString info = xTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s*(-?\\d+)"));
    const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s*(-?\\d+)"));
    const QRegularExpressionMatch mx = x.match(info);
    const QRegularExpressionMatch my = y.match(info);
    return mx.hasMatch() && my.hasMatch() &&
           window->mapToGlobal(QPoint(0, 0)) == QPoint(mx.captured(1).toInt(), my.captured(1).toInt());
}

// Whether the X server shows the window: a window manager that minimizes it
// unmaps it.
bool mappedOnScreen(QWidget* w) {
    return xTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())})
        .contains(QLatin1String("Map State: IsViewable"));
}

// The windows that have neither a minimize nor a maximize button.
const QStringList kNoMinimizeOrMaximize = {QStringLiteral("frmGDif"), QStringLiteral("playergraph"),
                                           QStringLiteral("frmsavegraph"), QStringLiteral("statprint"),
                                           QStringLiteral("FrmPrint")};

// What the window asks of the window manager: no minimize or maximize in
// its Motif hints (decorations and functions), and a fixed size, which
// leaves nothing to maximize. A window manager that honours the hints draws
// neither button.
void expectNoMinimizeOrMaximizeAskedFor(QWidget* w) {
    const QString id = QString::number(w->winId());
    // "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x26, 0x1e, 0x0, 0x0"
    const QString motif =
        xTool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_MOTIF_WM_HINTS")});
    const QStringList fields = motif.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    ASSERT_GE(fields.size(), 3) << "no Motif hints: " << motif.toStdString();
    bool ok = true;
    const uint flags = fields[0].trimmed().toUInt(&ok, 16);
    const uint functions = fields[1].trimmed().toUInt(&ok, 16);
    const uint decorations = fields[2].trimmed().toUInt(&ok, 16);
    constexpr uint kFunctionsGiven = 0x1, kDecorationsGiven = 0x2;
    constexpr uint kFunctionAll = 0x1, kFunctionMinimize = 0x8, kFunctionMaximize = 0x10;
    constexpr uint kDecorationAll = 0x1, kDecorationMinimize = 0x20, kDecorationMaximize = 0x40;
    EXPECT_TRUE(flags & kFunctionsGiven) << motif.toStdString();
    EXPECT_EQ(functions & (kFunctionAll | kFunctionMinimize | kFunctionMaximize), 0u) << motif.toStdString();
    EXPECT_TRUE(flags & kDecorationsGiven) << motif.toStdString();
    EXPECT_EQ(decorations & (kDecorationAll | kDecorationMinimize | kDecorationMaximize), 0u)
        << motif.toStdString();
    const QString sizes =
        xTool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_NORMAL_HINTS")});
    const QRegularExpression minimum(QStringLiteral("minimum size: (\\d+) by (\\d+)"));
    const QRegularExpression maximum(QStringLiteral("maximum size: (\\d+) by (\\d+)"));
    const QRegularExpressionMatch least = minimum.match(sizes);
    const QRegularExpressionMatch most = maximum.match(sizes);
    ASSERT_TRUE(least.hasMatch() && most.hasMatch()) << sizes.toStdString();
    EXPECT_EQ(least.captured(1), most.captured(1)) << sizes.toStdString();
    EXPECT_EQ(least.captured(2), most.captured(2)) << sizes.toStdString();
}

QRect globalRect(QWidget* w) {
    QWidget* frame = frameOf(w);
    if (frame->isWindow())
        return frame->frameGeometry();
    return QRect(frame->parentWidget()->mapToGlobal(frame->pos()), frame->size());
}

// The program and its team Hawks on the display: the main window with the
// Team Manager, as after a start with the last team. Message boxes and file
// dialogs stay scripted, so nothing here can wait on a user.
class Desktop {
public:
    Desktop() {
        hawks.withPlayers({aPlayer().named(QStringLiteral("Ann"), QStringLiteral("Lee")).id(1)});
        hawks.withSchedule({aGame(1).on(2004, 5, 4).team("Hawks").against("Owls").at("6 pm", "Memorial Park").score(7, 3),
                            aGame(2).on(2004, 5, 11).team("Hawks").against("Eagles").at("7 pm", "Elm Field").home()});
        // The program's own screen is the display, so windows land on it.
        *fakes.screen = FixedScreen{};
        const QRect real = QGuiApplication::primaryScreen()->geometry();
        fakes.screen->whole = real;
        fakes.screen->available = real;
    }
    ~Desktop() {
        forms.reset();
        flush();
    }

    // Loads the team and shows the main window; false when it never came up.
    bool start() {
        if (!applyTeam(context, QStringLiteral("Hawks")).ok())
            return false;
        main = &forms->get<MDIForm1>();
        main->show();
        if (!waitFor([this] { return main->isActiveWindow(); }))
            return false;
        return managersSettled();
    }

    // A manager closes the windows opened before it half a second after it
    // opens: waits, however long the machine takes, until every loaded
    // manager has done so.
    bool managersSettled() {
        const bool done = waitFor([this] {
            for (const char* name : {"frmTeam", "frmSchedule", "frmLineup", "frmBatStats"}) {
                QWidget* w = window(name);
                auto* timer = w ? w->findChild<QTimer*>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly) : nullptr;
                if (timer && timer->isActive())
                    return false;
            }
            return true;
        });
        flush();
        return done;
    }

    QWidget* window(const char* name) const { return forms->loadedNamed(QLatin1String(name)); }

    // A real click through the X server: the window manager sees it and
    // moves the focus as it would for a user.
    static bool clickAt(QPoint global) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                  QString::number(global.x()), QString::number(global.y()),
                                                  QStringLiteral("click"), QStringLiteral("1")});
        return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
    }

    // Asks the window manager to minimize the window, as its title bar's
    // button would.
    // Minimizes a window through the window manager and waits until the
    // program has seen it minimized, however briefly.
    static bool minimize(QWidget* w) {
        struct SeesMinimized : QObject {
            bool seen = false;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::WindowStateChange &&
                    (static_cast<QWidget*>(watched)->windowState() & Qt::WindowMinimized))
                    seen = true;
                return false;
            }
        } watch;
        w->installEventFilter(&watch);
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("windowminimize"), QString::number(w->winId())});
        const bool done = xdotool.waitForFinished(5000) && xdotool.exitCode() == 0 &&
                          waitFor([&watch] { return watch.seen; });
        w->removeEventFilter(&watch);
        return done;
    }

    // Opens a menu of the menu bar with the mouse and clicks one of its items.
    void menu(const char* menuName, const char* itemName) {
        auto* m = main->findChild<QMenu*>(QLatin1String(menuName));
        ASSERT_NE(m, nullptr) << menuName;
        QAction* item = nullptr;
        for (QAction* a : m->actions())
            if (a->objectName() == QLatin1String(itemName))
                item = a;
        ASSERT_NE(item, nullptr) << itemName;
        ASSERT_TRUE(m->menuAction()->isVisible()) << menuName << " is hidden";
        ASSERT_TRUE(item->isEnabled()) << itemName << " is disabled";
        QMenuBar* bar = main->menuBar();
        ASSERT_TRUE(clickAt(bar->mapToGlobal(bar->actionGeometry(m->menuAction()).center())));
        ASSERT_TRUE(waitFor([m] { return m->isVisible(); })) << menuName << " did not open";
        ASSERT_TRUE(clickAt(m->mapToGlobal(m->actionGeometry(item).center())));
        ASSERT_TRUE(waitFor([m] { return !m->isVisible(); })) << menuName << " did not close";
    }

    // Clicks a control of a loaded window.
    void click(const char* windowName, const char* control) {
        QWidget* w = nullptr;
        ASSERT_TRUE(waitFor([&] { return (w = window(windowName)) && w->isVisible(); }))
            << windowName << " is not up";
        auto* c = w->findChild<QWidget*>(QLatin1String(control));
        ASSERT_NE(c, nullptr) << control;
        ASSERT_TRUE(waitFor([c] { return c->isVisible() && c->isEnabled(); })) << control << " cannot be clicked";
        ASSERT_TRUE(waitFor([c] { return placed(c->window()); })) << windowName << " was never placed";
        ASSERT_TRUE(clickAt(c->mapToGlobal(c->rect().center())));
    }

    // Opens a drop-down list with the mouse and clicks one of its items.
    void choose(const char* windowName, const char* comboName, int item) {
        QWidget* w = nullptr;
        ASSERT_TRUE(waitFor([&] { return (w = window(windowName)) && w->isVisible(); }))
            << windowName << " is not up";
        auto* combo = w->findChild<QComboBox*>(QLatin1String(comboName));
        ASSERT_NE(combo, nullptr) << comboName;
        ASSERT_TRUE(waitFor([combo, item] { return combo->isVisible() && combo->isEnabled() && combo->count() > item; }))
            << comboName << " cannot be opened";
        ASSERT_TRUE(waitFor([combo] { return placed(combo->window()); })) << windowName << " was never placed";
        // The arrow: a hint box may lie over the text part.
        ASSERT_TRUE(clickAt(combo->mapToGlobal(QPoint(combo->width() - 6, combo->height() / 2))));
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(waitFor([list] { return list->isVisible(); })) << comboName << " did not open";
        const QModelIndex index = combo->model()->index(item, combo->modelColumn());
        ASSERT_TRUE(clickAt(list->viewport()->mapToGlobal(list->visualRect(index).center())));
        ASSERT_TRUE(waitFor([list] { return !list->isVisible(); })) << comboName << " did not close";
        ASSERT_TRUE(waitFor([combo, item] { return combo->currentIndex() == item; }))
            << comboName << " did not take item " << item;
    }

    // Clicks the main window where the dialog does not cover it.
    void clickMainWindowAwayFrom(QWidget* dialog) {
        const QRect covered = globalRect(dialog);
        QWidget* area = main->mdiArea()->viewport();
        const QRect r = area->rect().adjusted(12, 12, -12, -12);
        QPoint best;
        int farthest = -1;
        for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            const QPoint global = area->mapToGlobal(corner);
            const int distance = (global - covered.center()).manhattanLength();
            if (!covered.contains(global) && distance > farthest) {
                farthest = distance;
                best = global;
            }
        }
        ASSERT_GE(farthest, 0) << "the dialog covers the main window";
        ASSERT_TRUE(clickAt(best));
    }

    TempTeam hawks{QStringLiteral("Hawks")};
    FakePlatform fakes;
    AppContext context{AppPaths(hawks.programFolder(), hawks.programFolder()), fakes.platform()};
    std::unique_ptr<Forms> forms = std::make_unique<Forms>(context);
    MDIForm1* main = nullptr;
};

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

// What the desktop does around a window's own file dialog or message box: a
// real modal window over it takes the focus and, closed, gives it back
// through the window manager.
void showModalOver(Desktop& d) {
    // Owned by the window it stands over, as the real one is: a window that
    // closes under it takes it along, and the test says so instead of
    // freeing it twice.
    QPointer<QDialog> owned = new QDialog(QApplication::activeWindow());
    QDialog& modal = *owned;
    modal.setAttribute(Qt::WA_DeleteOnClose);
    modal.setObjectName(QStringLiteral("modal"));
    modal.setModal(true);
    modal.resize(300, 120);
    modal.show();
    ASSERT_TRUE(waitFor([&owned] { return owned && owned->isActiveWindow(); })) << "the modal window never came up";
    // The key goes where the X server has the focus: wait until that is here.
    const QString id = QString::number(modal.winId());
    ASSERT_TRUE(waitFor([&id] {
        QProcess focus;
        focus.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
        return focus.waitForFinished(5000) && QString::fromLatin1(focus.readAllStandardOutput()).trimmed() == id;
    })) << "the modal window never had the keyboard";
    // Closed with Escape, as a user does: the window manager decides where
    // the focus goes next.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Escape")});
    ASSERT_TRUE(xdotool.waitForFinished(5000));
    ASSERT_TRUE(waitFor([&owned] { return !owned || !owned->isVisible(); })) << "the modal window did not close";
    (void)d;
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
    {"WindowScheduleManager", afterScheduleManager, "frmSchedule", OnDeactivation::Stays},
    {"WindowLineupManager", [](Desktop& d) { d.menu("mnuWindow", "mnuLineup"); }, "frmLineup",
     OnDeactivation::Stays},
    {"LineupManagerViewPrintSummary",
     [](Desktop& d) {
         d.menu("mnuWindow", "mnuLineup");
         ASSERT_TRUE(d.managersSettled());
         auto* lineup = qobject_cast<frmLineup*>(d.window("frmLineup"));
         ASSERT_NE(lineup, nullptr) << "the Lineup Manager is not up";
         // The hint lies over the game list: the coach clicks its arrow.
         QComboBox* games = lineup->Combo1;
         ASSERT_TRUE(Desktop::clickAt(games->mapToGlobal(QPoint(games->width() - 8, games->height() / 2))));
         QAbstractItemView* list = games->view();
         ASSERT_TRUE(waitFor([list] { return list->isVisible(); })) << "the game list did not open";
         const QRect first = list->visualRect(list->model()->index(0, 0));
         ASSERT_TRUE(Desktop::clickAt(list->viewport()->mapToGlobal(first.center())));
         ASSERT_TRUE(waitFor([lineup] { return lineup->Command4->isEnabled(); })) << "no game was chosen";
         d.click("frmLineup", "Command4");
     },
     "frmLSummary", OnDeactivation::Stays},
    {"WindowStatsManager", [](Desktop& d) { d.menu("mnuWindow", "mnuStats"); }, "frmBatStats",
     OnDeactivation::Stays},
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

    row.open(desktop);
    ASSERT_FALSE(HasFatalFailure());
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
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->window()->isActiveWindow()) << row.window << " is not the window in front";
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
