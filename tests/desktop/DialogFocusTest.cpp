#include "desktop/DesktopDriver.h"

#include "gui/app/MDIForm1.h"
#include "gui/app/filefrm.h"
#include "gui/windows/ActivationKeeper.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <ostream>

using namespace dv;
using namespace dv::desktop;

// Where the focus goes when our own dialogs and message boxes close, and a
// message box minimized by the window manager: real keys, clicks and window
// manager requests through the X server, real message boxes.

namespace {

// The window the user's next key goes to: the program's and the X server's
// view agree on it.
bool inFront(QWidget* w) {
    return w && w->isVisible() && w->isActiveWindow() && hasKeyboard(w);
}

bool inFront(Desktop& d, const char* name) {
    return inFront(d.window(name));
}

void openStatsGame(Desktop& d) {
    d.menu("mnuWindow", "mnuStats");
    ASSERT_TRUE(d.managersSettled());
    d.choose("frmBatStats", "cboGame", 1);
}

void openGraph(Desktop& d, const char* graph) {
    openStatsGame(d);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    d.click("frmBatStats", QLatin1String(graph) == QLatin1String("playergraph") ? "cpgraph" : "Command5");
    ASSERT_TRUE(waitFor([&] { return inFront(d, graph); })) << graph << " never came to the front";
}

// Clicks the day of the month shown in the calendar.
void pickDay(Desktop& d, int day) {
    QWidget* calendar = nullptr;
    ASSERT_TRUE(waitFor([&] { return (calendar = d.window("frmCal")) && inFront(calendar); }))
        << "the calendar never came to the front";
    ASSERT_TRUE(waitFor([calendar] { return placed(calendar); }));
    for (QLabel* cell : calendar->findChildren<QLabel*>()) {
        if (cell->objectName().startsWith(QLatin1String("pnlday")) &&
            cell->text().trimmed() == QString::number(day)) {
            ASSERT_TRUE(clickAt(cell->mapToGlobal(cell->rect().center())));
            return;
        }
    }
    FAIL() << "the calendar shows no day " << day;
}

// The Stats Manager's Game Filter on the game, in front.
void openGameFilter(Desktop& d) {
    openStatsGame(d);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    d.click("frmBatStats", "Command6");
    ASSERT_TRUE(waitFor([&d] { return inFront(d, "frmFilter"); }))
        << "the Game Filter never came to the front";
}

// The Game Filter with From on the 25th: picking the 1st for To then brings
// up its "Date Change" message, which the caller arranges to answer.
void openFilterAndPickToBeforeFrom(Desktop& d) {
    openGameFilter(d);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    d.click("frmFilter", "Command3d2");
    pickDay(d, 25);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(waitFor([&d] { return !d.window("frmCal") && inFront(d, "frmFilter"); }));
    d.click("frmFilter", "Command3d3");
    pickDay(d, 1);
}

// Asks the window manager to activate a window, as a task bar or pager does.
bool activateThroughWindowManager(QWidget* w) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(w->winId())});
    return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

} // namespace

// The Print Graph dialog closed by its own keys or buttons gives the focus
// back to the graph: the window manager alone hands it to the main window,
// and the next click there drops the graph behind it.
struct PrintDialogClose {
    const char* how;
    const char* graph;
    bool byEscape;
};

void PrintTo(const PrintDialogClose& c, std::ostream* out) {
    *out << c.how;
}

class PrintGraphDialog : public ::testing::TestWithParam<PrintDialogClose> {};

TEST_P(PrintGraphDialog, ClosedGivesTheFocusBackToTheGraph) {
    const PrintDialogClose& c = GetParam();
    Desktop d;
    ASSERT_TRUE(d.start()) << "the main window did not come up";
    openGraph(d, c.graph);
    ASSERT_FALSE(HasFatalFailure());
    d.click(c.graph, "cmdPrint");
    ASSERT_TRUE(waitFor([&d] { return inFront(d, "frmsavegraph"); }))
        << "the Print Graph dialog never had the keyboard";
    if (c.byEscape)
        ASSERT_TRUE(pressKeys({QStringLiteral("Escape")}));
    else
        d.click("frmsavegraph", "cmdCancel");
    ASSERT_TRUE(waitFor([&d] { return d.window("frmsavegraph") == nullptr; })) << "the dialog did not close";
    EXPECT_TRUE(waitFor([&] { return inFront(d, c.graph); })) << c.graph << " did not get the focus back";
    // With the dialog gone, the player graph is as before it: a click on the
    // main window closes it, where it would otherwise be left out of reach
    // behind the main window. The team graph stays in front of the main
    // window until it is opened again.
    if (QLatin1String(c.graph) == QLatin1String("playergraph")) {
        QPointer<QWidget> graph = d.window(c.graph);
        ASSERT_FALSE(graph.isNull());
        d.clickMainWindowAwayFrom(graph);
        EXPECT_TRUE(waitFor([&graph] { return graph.isNull(); }))
            << "the graph stayed up behind the main window";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGraph, PrintGraphDialog,
                         ::testing::Values(PrintDialogClose{"PlayerGraphEscape", "playergraph", true},
                                           PrintDialogClose{"PlayerGraphCancel", "playergraph", false},
                                           PrintDialogClose{"TeamGraphEscape", "frmGDif", true},
                                           PrintDialogClose{"TeamGraphCancel", "frmGDif", false}),
                         [](const auto& info) { return std::string(info.param.how); });

// The Game Filter's "Date Change" message, answered with Enter, gives the
// focus back to the filter, not to the main window, where the next key would
// go to the Stats Manager. The box itself asks for no minimize button.
TEST(MessageBoxFocus, DateChangeAnsweredGivesTheFocusBackToTheGameFilter) {
    Desktop d(MessageBoxes::Real);
    ASSERT_TRUE(d.start()) << "the main window did not come up";
    d.onMessageBox([](QMessageBox& box) {
        expectNoMinimizeAskedFor(&box, false);
        pressKeys({QStringLiteral("Return")});
    });
    openFilterAndPickToBeforeFrom(d);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([&d] { return d.messageBoxesAnswered(); })) << "no message came up";
    EXPECT_EQ(d.messageBoxTexts,
              QStringList{QStringLiteral("The TO date cannot be earlier then the FROM date.")});
    EXPECT_TRUE(waitFor([&d] { return inFront(d, "frmFilter"); }))
        << "the Game Filter did not get the focus back";
}

// A message box minimized through the window manager comes back in front as
// soon as a window of the program is activated: minimized with the program
// (a box over the Game Filter takes the main window along) or alone (a box
// over the player graph leaves the main window on the screen, blocked).
TEST(MessageBoxFocus, MinimizedBoxComesBackWhenTheProgramIsActivated) {
    if (onXwayland() && !underKWin())
        GTEST_SKIP() << "mutter minimizes no window that asks for no minimize button";
    struct Case {
        const char* where;
        std::function<void(Desktop&)> ask;
        const char* asker;
    };
    const Case cases[] = {
        {"over the Game Filter", openFilterAndPickToBeforeFrom, "frmFilter"},
        {"over the player graph",
         [](Desktop& d) {
             openGraph(d, "playergraph");
             ASSERT_FALSE(testing::Test::HasFatalFailure());
             // A name the graph cannot be saved under: the save says so.
             d.fakes.files->answers.push_back(d.hawks.programFolder() + QStringLiteral("/graph.png"));
             d.click("playergraph", "Command2");
         },
         "playergraph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Desktop d(MessageBoxes::Real);
        ASSERT_TRUE(d.start()) << "the main window did not come up";
        bool cameBack = false;
        d.onMessageBox([&d, &cameBack](QMessageBox& box) {
            // On a loaded machine the box may be back before the program
            // has seen it minimized: what counts is where it is afterwards.
            Desktop::minimize(&box);
            // The user goes back to the program: a click on the main window
            // where it is still on the screen, else its task bar entry.
            if (mappedOnScreen(d.main))
                d.clickMainWindowAwayFrom(&box);
            else
                activateThroughWindowManager(d.main);
            cameBack = waitFor([&box] { return mappedOnScreen(&box) && inFront(&box); });
            // Answered either way, so that the test never waits on it.
            if (!cameBack && !mappedOnScreen(&box))
                box.done(QMessageBox::Ok);
            else
                pressKeys({QStringLiteral("Return")});
        });
        c.ask(d);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitFor([&d] { return d.messageBoxesAnswered(); })) << "no message came up";
        EXPECT_TRUE(cameBack) << "the minimized box stayed away";
        EXPECT_NE(d.window(c.asker), nullptr) << c.asker << " closed under its message";
    }
}

// A window given the activation back (the Game Filter after its calendar
// closed by Escape, or after its "Date Change" message was answered) takes
// it back from the window manager's own hand-over, but not from the coach:
// his turn to the main window through the window manager (its title bar, or
// a task bar: a press there, then the window manager's activation) goes
// there at the first try, though the program sees no press of his.
// Up to the close of what gives the activation back, which `closing`, when
// given, announces just before.
using GiveBack = std::function<void(Desktop&, const std::function<void()>& closing)>;

struct CoachTurn {
    const char* name;
    GiveBack giveBack;
    std::function<void(Desktop&)> turnToMain;
};

void PrintTo(const CoachTurn& c, std::ostream* out) {
    *out << c.name;
}

namespace {

void calendarClosedByEscape(Desktop& d, const std::function<void()>& closing) {
    openGameFilter(d);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    d.click("frmFilter", "Command3d2");
    ASSERT_TRUE(waitFor([&d] { return inFront(d, "frmCal"); })) << "the calendar never came to the front";
    if (closing)
        closing();
    ASSERT_TRUE(pressKeys({QStringLiteral("Escape")}));
}

void dateChangeAnswered(Desktop& d, const std::function<void()>& closing) {
    d.onMessageBox([closing](QMessageBox&) {
        if (closing)
            closing();
        pressKeys({QStringLiteral("Return")});
    });
    openFilterAndPickToBeforeFrom(d);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(waitFor([&d] { return d.messageBoxesAnswered(); })) << "no message came up";
}

// A button pressed on the main window at height y, where no other window
// covers it.
void pressOnMainWindowAt(Desktop& d, int y, int button) {
    const QRect frame = d.main->frameGeometry();
    QList<QRect> covers;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != d.main && w->isVisible())
            covers << w->frameGeometry();
    }
    for (int x = frame.left() + frame.width() / 4; x < frame.right() - frame.width() / 4; x += 8) {
        const QPoint at(x, y);
        if (std::none_of(covers.begin(), covers.end(), [at](const QRect& r) { return r.contains(at); })) {
            ASSERT_TRUE(clickAt(at, button));
            return;
        }
    }
    FAIL() << "other windows cover the main window at height " << y;
}

// A click on the main window's title bar.
void clickTitleBar(Desktop& d) {
    const QRect frame = d.main->frameGeometry();
    ASSERT_GT(d.main->geometry().top() - frame.top(), 4) << "the main window has no title bar";
    pressOnMainWindowAt(d, (frame.top() + d.main->geometry().top()) / 2, 1);
}

// A task bar's entry: a press on a window that is none of the program's (the
// desktop here), then the window manager activates the window. A task bar
// may choose by a wheel turned over the entry too (tint2's default does).
void taskBarEntryBy(Desktop& d, int button) {
    const QPoint empty = QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(4, 4);
    for (QWidget* w : QApplication::topLevelWidgets())
        ASSERT_FALSE(w->isVisible() && w->frameGeometry().contains(empty))
            << "a window covers the desktop's corner";
    ASSERT_TRUE(clickAt(empty, button));
    ASSERT_TRUE(activateThroughWindowManager(d.main));
}

void taskBarEntry(Desktop& d) {
    taskBarEntryBy(d, 1);
}

void taskBarEntryByWheel(Desktop& d) {
    taskBarEntryBy(d, 5);
}

// Alt+Tab, then Alt let go, goes back to the main window. The Alt press
// reaches the Game Filter, which has the keyboard, before the window manager
// takes the Tab: this is the road where the program sees the coach's first
// key itself.
void altTabFromOurWindow(Desktop&) {
    ASSERT_TRUE(pressKeys({QStringLiteral("alt+Tab")}));
}

} // namespace

class CoachTurnsThroughTheWindowManager : public ::testing::TestWithParam<CoachTurn> {};

TEST_P(CoachTurnsThroughTheWindowManager, GoesToTheMainWindowAtTheFirstTry) {
    if (onXwayland())
        GTEST_SKIP() << "the hold ends with the window manager's answer there, before this row's control";
    const CoachTurn& c = GetParam();
    Desktop d(MessageBoxes::Real);
    ASSERT_TRUE(d.start()) << "the main window did not come up";
    c.giveBack(d, {});
    ASSERT_FALSE(HasFatalFailure());
    QPointer<QWidget> filter = d.window("frmFilter");
    ASSERT_TRUE(waitFor([&filter] { return filter && inFront(filter); }))
        << "the Game Filter was not given the activation";

    // The window manager's own hand-over, with no press of the coach's: the
    // Game Filter takes the activation back.
    bool handedOver = false;
    const QMetaObject::Connection seen =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&handedOver, &d](QWindow* focus) {
            handedOver |= focus == d.main->windowHandle();
        });
    ASSERT_TRUE(activateThroughWindowManager(d.main));
    const bool reached = waitFor([&handedOver] { return handedOver; });
    QObject::disconnect(seen);
    ASSERT_TRUE(reached) << "the window manager did not hand the activation to the main window";
    EXPECT_TRUE(waitFor([&filter] { return filter && inFront(filter); }))
        << "the Game Filter left the activation with the window manager's hand-over";

    c.turnToMain(d);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(filter.isNull()) << "the Game Filter closed";
    EXPECT_TRUE(waitFor([&d] { return inFront(d.main); })) << "the main window never came to the front";
    EXPECT_FALSE(ActivationKeeper::holds(*filter)) << "the coach's turn left the Game Filter's hold on";
    // Whatever the keeper had queued has run, and the window manager has
    // answered it.
    flush();
    (void)xTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    flush();
    EXPECT_TRUE(inFront(d.main)) << "the Game Filter took back the coach's turn";
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheActivationWasGivenBack, CoachTurnsThroughTheWindowManager,
    ::testing::Values(CoachTurn{"CalendarEscapeThenTitleBar", calendarClosedByEscape, clickTitleBar},
                      CoachTurn{"CalendarEscapeThenTaskBar", calendarClosedByEscape, taskBarEntry},
                      CoachTurn{"MessageAnsweredThenTitleBar", dateChangeAnswered, clickTitleBar},
                      CoachTurn{"MessageAnsweredThenTaskBar", dateChangeAnswered, taskBarEntry},
                      CoachTurn{"CalendarEscapeThenTaskBarByWheel", calendarClosedByEscape,
                                taskBarEntryByWheel},
                      CoachTurn{"CalendarEscapeThenAltTabWhoseAltReachesTheFilter", calendarClosedByEscape,
                                altTabFromOurWindow}),
    [](const auto& info) { return std::string(info.param.name); });

// A wheel turned inside the program's windows scrolls and chooses no window:
// the Game Filter, given the activation back, still takes back the window
// manager's hand-over that comes after it.
TEST(CoachTurnsTheWheel, InsideTheMainWindowAndTheHoldStillTakesBackTheWindowManagersHandOver) {
    if (onXwayland())
        GTEST_SKIP() << "the hold ends with the window manager's answer there, before this test's hand-over";
    Desktop d(MessageBoxes::Real);
    ASSERT_TRUE(d.start()) << "the main window did not come up";
    calendarClosedByEscape(d, {});
    ASSERT_FALSE(HasFatalFailure());
    QPointer<QWidget> filter = d.window("frmFilter");
    ASSERT_TRUE(waitFor([&filter] { return filter && inFront(filter); }))
        << "the Game Filter was not given the activation";

    // Below the menu bar, in the main window's work area.
    pressOnMainWindowAt(d, d.main->geometry().center().y(), 5);
    ASSERT_FALSE(HasFatalFailure());
    flush();
    ASSERT_TRUE(filter && ActivationKeeper::holds(*filter)) << "the wheel inside ended the hold";
    ASSERT_TRUE(activateThroughWindowManager(d.main));
    EXPECT_TRUE(waitFor([&filter] { return filter && inFront(filter); }))
        << "the Game Filter left the activation with the window manager's hand-over";
}

// Where the program sees no press outside its windows: on Xwayland, where the
// compositor's overview, dash and top bar take the coach's presses before
// any X client sees them, and on an X server without XInput 2 (stood for
// on X by the watch turned off). The window manager's own hand-over at the
// close is still taken back; once it is done with the close, a bare
// activation request for the main window, all that the overview's preview
// shows of itself to X, is the coach's turn and stands at the first try.
struct BlindTurn {
    const char* name;
    GiveBack giveBack;
    // The window given the activation back.
    const char* held;
};

void PrintTo(const BlindTurn& c, std::ostream* out) {
    *out << c.name;
}

namespace {

// The X server is asked for no press outside the program's windows while it
// stands.
class PressesOutsideUnseen {
public:
    explicit PressesOutsideUnseen(bool turnOff) : m_turnedOff(turnOff) {
        if (m_turnedOff)
            ActivationKeeper::seePressesOutside(false);
    }
    ~PressesOutsideUnseen() {
        if (m_turnedOff)
            ActivationKeeper::seePressesOutside(true);
    }
    PressesOutsideUnseen(const PressesOutsideUnseen&) = delete;
    PressesOutsideUnseen& operator=(const PressesOutsideUnseen&) = delete;

private:
    bool m_turnedOff;
};

// A graph's Print Graph dialog closed by Escape, or by its Cancel button,
// gives the activation back to the graph.
void printGraphCancelled(Desktop& d, const char* graph, bool byEscape, const std::function<void()>& closing) {
    openGraph(d, graph);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    d.click(graph, "cmdPrint");
    ASSERT_TRUE(waitFor([&d] { return inFront(d, "frmsavegraph"); }))
        << "the Print Graph dialog never had the keyboard";
    if (closing)
        closing();
    if (byEscape)
        ASSERT_TRUE(pressKeys({QStringLiteral("Escape")}));
    else
        d.click("frmsavegraph", "cmdCancel");
}

void teamGraphPrintClosedByEscape(Desktop& d, const std::function<void()>& closing) {
    printGraphCancelled(d, "frmGDif", true, closing);
}

// The player graph also closes when the coach turns away from it: the
// window manager's hand-over at the close must not pass for his turn,
// however late the program takes it in.
void playerGraphPrintClosedByEscape(Desktop& d, const std::function<void()>& closing) {
    printGraphCancelled(d, "playergraph", true, closing);
}

void playerGraphPrintCancelled(Desktop& d, const std::function<void()>& closing) {
    printGraphCancelled(d, "playergraph", false, closing);
}

} // namespace

class BlindToThePressesOutside : public ::testing::TestWithParam<BlindTurn> {};

TEST_P(BlindToThePressesOutside, ABareActivationOnceTheWindowManagerIsDoneWithTheCloseStands) {
    const BlindTurn& c = GetParam();
    const bool xwayland = onXwayland();
    const PressesOutsideUnseen unseen(!xwayland);
    Desktop d(MessageBoxes::Real);
    ASSERT_TRUE(d.start()) << "the main window did not come up";

    // The main window's activations from the close on.
    bool closed = false;
    int mainActivated = 0;
    const QMetaObject::Connection seen =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* focus) {
            if (closed && focus == d.main->windowHandle())
                ++mainActivated;
        });
    c.giveBack(d, [&closed] { closed = true; });
    ASSERT_FALSE(HasFatalFailure());
    // Not before the close is through: the window that closed may be the
    // one held before it.
    ASSERT_TRUE(waitFor([&d] {
        return !QApplication::activeModalWidget() && !d.window("frmCal") && !d.window("frmsavegraph");
    }));
    QPointer<QWidget> held = d.window(c.held);
    ASSERT_TRUE(waitFor([&held] { return held && inFront(held); }))
        << c.held << " was not given the activation";
    EXPECT_TRUE(waitFor([&held] { return held && !ActivationKeeper::holds(*held); }))
        << c.held << "'s hold outlasted the window manager's answer";
    flush();
    QObject::disconnect(seen);
    // The control: whatever the window manager handed the main window at the
    // close was taken back.
    EXPECT_TRUE(held && inFront(held))
        << "the window manager's hand-over at the close stood (" << mainActivated << " to the main window)";
    std::cout << "[          ] " << (xwayland ? "Xwayland" : "X without presses outside")
              << ": the window manager handed the main window the activation " << mainActivated
              << " times at the close\n";

    ASSERT_TRUE(activateThroughWindowManager(d.main));
    EXPECT_TRUE(waitFor([&d] { return inFront(d.main); })) << "the main window never came to the front";
    flush();
    (void)xTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    flush();
    EXPECT_TRUE(inFront(d.main)) << c.held << " took back the coach's turn";
}

INSTANTIATE_TEST_SUITE_P(AfterTheActivationWasGivenBack, BlindToThePressesOutside,
                         ::testing::Values(BlindTurn{"CalendarEscape", calendarClosedByEscape, "frmFilter"},
                                           BlindTurn{"MessageAnswered", dateChangeAnswered, "frmFilter"},
                                           BlindTurn{"PrintGraphEscape", teamGraphPrintClosedByEscape,
                                                     "frmGDif"},
                                           BlindTurn{"PlayerGraphPrintEscape", playerGraphPrintClosedByEscape,
                                                     "playergraph"},
                                           BlindTurn{"PlayerGraphPrintCancel", playerGraphPrintCancelled,
                                                     "playergraph"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window that returns on close goes back to the window whose menu, button
// or key opened it. A press reaches that window ahead of the window
// manager's activation of it, so the program may not yet call it active
// (on Xwayland the press passes the compositor by): the window the program
// called active at the opening is not where the activation goes back.
struct OpenedFrom {
    const char* name;
    // Brings another window than the opener to the front.
    std::function<void(Desktop&)> before;
    // Opens the window by a press on its opener.
    std::function<void(Desktop&)> open;
    const char* opened;
    std::function<void(Desktop&)> close;
    const char* opener;
};

void PrintTo(const OpenedFrom& c, std::ostream* out) {
    *out << c.name;
}

class ReturnOnClose : public ::testing::TestWithParam<OpenedFrom> {};

TEST_P(ReturnOnClose, GoesBackToTheWindowItWasOpenedFrom) {
    const OpenedFrom& c = GetParam();
    Desktop d;
    ASSERT_TRUE(d.start()) << "the main window did not come up";
    c.before(d);
    ASSERT_FALSE(HasFatalFailure());
    c.open(d);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([&] { return inFront(d, c.opened); })) << c.opened << " never came to the front";
    c.close(d);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([&] { return d.window(c.opened) == nullptr; })) << c.opened << " did not close";
    QWidget* opener = c.opener ? d.window(c.opener) : d.main;
    ASSERT_NE(opener, nullptr);
    EXPECT_TRUE(waitFor([opener] { return inFront(opener); })) << "the activation did not go back to "
                                                               << (c.opener ? c.opener : "the main window");
    flush();
    (void)xTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    flush();
    EXPECT_TRUE(inFront(opener)) << "another window took the activation from the opener";
}

INSTANTIATE_TEST_SUITE_P(
    ByAPressAheadOfTheActivation, ReturnOnClose,
    ::testing::Values(
        OpenedFrom{"AboutFromTheMainWindowsMenuWhileTheGameFilterIsActive", openGameFilter,
                   [](Desktop& d) { d.menu("mnuHelp", "mnuAbout"); }, "Orvel",
                   [](Desktop& d) { d.click("Orvel", "Command1"); }, nullptr},
        OpenedFrom{"BackupFromTheMainWindowsMenuWhileTheGameFilterIsActive", openGameFilter,
                   [](Desktop& d) { d.menu("mnut", "mnubt"); }, "copydat",
                   [](Desktop& d) { d.click("copydat", "Command3"); }, nullptr},
        OpenedFrom{"CalendarFromTheGameFilterWhileTheMainWindowIsActive",
                   [](Desktop& d) {
                       openGameFilter(d);
                       ASSERT_FALSE(testing::Test::HasFatalFailure());
                       ASSERT_TRUE(activateThroughWindowManager(d.main));
                       ASSERT_TRUE(waitFor([&d] { return inFront(d.main); }))
                           << "the main window never came to the front";
                   },
                   [](Desktop& d) { d.click("frmFilter", "Command3d2"); }, "frmCal",
                   [](Desktop&) { ASSERT_TRUE(pressKeys({QStringLiteral("Escape")})); }, "frmFilter"}),
    [](const auto& info) { return std::string(info.param.name); });

// A new user's first keys, on a start without a team, go into the Teams
// dialog's name box.
TEST(TeamsDialogFocus, FirstKeysOnAStartWithoutATeamGoIntoTheNameBox) {
    Desktop d;
    QDir(d.hawks.folder()).removeRecursively();
    d.main = &d.forms->get<MDIForm1>(); // no team: its load opens the dialog
    d.main->show();
    ASSERT_TRUE(waitFor([&d] { return inFront(d.main); })) << "the main window did not come up";
    auto* dialog = qobject_cast<filefrm*>(d.window("filefrm"));
    ASSERT_NE(dialog, nullptr) << "the Teams dialog did not open";
    ASSERT_TRUE(
        pressKeys({QStringLiteral("o"), QStringLiteral("w"), QStringLiteral("l"), QStringLiteral("s")}));
    EXPECT_TRUE(waitFor([dialog] { return dialog->Text1->text() == QLatin1String("owls"); }))
        << "the name box holds \"" << dialog->Text1->text().toStdString() << "\"";
}
