#pragma once

// Drives the program on a real X display (scripts/on-desktop.sh gives each
// run its own Xvfb and openbox): real clicks and keys through the X server,
// so the window manager moves the focus as it does for a user. Every wait
// is for a condition, with a bound that only ends a wait that would never
// end.

#include "core/session/AppContext.h"
#include "gui/windows/Forms.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

class MDIForm1;
class QMessageBox;
class QTimer;
class QWidget;

namespace dv::desktop {

// Handles events until the condition holds or the time is up.
// The bound only ends a wait that would never end: a machine busy with
// other builds and the sanitizers may take seconds for one step.
bool waitFor(const std::function<bool()>& done, int ms = 20000);

// Handles what is waiting now (queued closes, deletions), without waiting
// for anything still to come.
void flush();

// The frame a window is shown in: its work-area frame when it is hosted.
QWidget* frameOf(QWidget* w);

// Where a window and its frame lie on the screen.
QRect globalRect(QWidget* w);

// What an X tool prints about a window, or nothing when it failed.
QString xTool(const QString& tool, const QStringList& arguments);

// Whether the program knows where the window manager has put the window:
// a click aimed from an old place would miss.
bool placed(QWidget* window);

// Whether the X server shows the window: a window manager that minimizes it
// unmaps it.
bool mappedOnScreen(QWidget* w);

// Whether the X server gives the window's keystrokes to this top-level
// window: a key pressed now goes there.
bool hasKeyboard(QWidget* window);

// Presses keys through the X server, as xdotool names them ("Return",
// "Escape", "alt+w", "s"), one after the other.
bool pressKeys(const QStringList& keys);

// Whether the display is the Xwayland of GNOME's compositor
// (scripts/on-mutter.sh) or of KDE's (scripts/on-kwin.sh), where the window
// manager takes its own title bars and keys through the compositor, which
// the X test input of Xwayland 22 never reaches.
bool onXwayland();

// Whether that Xwayland is KDE's (scripts/on-kwin.sh): KWin minimizes other
// windows than mutter does.
bool underKWin();

// Where the X server has the pointer.
QPoint pointerAt();

// A real click through the X server: the window manager sees it and moves
// the focus as it would for a user. Buttons 4 and 5 turn the wheel one
// notch up or down.
bool clickAt(QPoint global, int button = 1);

// Moves the pointer to the screen's bottom right corner, away from where
// our windows and menus open, for what is done by keys alone.
bool parkPointer();

// The windows that have neither a minimize nor a maximize button.
extern const QStringList kNoMinimizeOrMaximize;

// What the window asks of the window manager in its Motif hints (functions
// and decorations): no minimize, and no maximize when maximizeToo. Records
// gtest failures.
void expectNoMinimizeAskedFor(QWidget* w, bool maximizeToo);

// What the window asks of the window manager: no minimize or maximize in
// its Motif hints (decorations and functions), and a fixed size, which
// leaves nothing to maximize. A window manager that honours the hints draws
// neither button. Records gtest failures.
void expectNoMinimizeOrMaximizeAskedFor(QWidget* w);

// Which message boxes the program shows.
enum class MessageBoxes {
    // The scripted prompts (fakes.prompts): nothing can wait on a user.
    Scripted,
    // Qt's own message boxes, answered through the X server: see
    // Desktop::onMessageBox. fakes.prompts is then never asked.
    Real,
};

// The program and its team Hawks on the display: the main window with the
// Team Manager, as after a start with the last team. File dialogs stay
// scripted; message boxes are scripted unless real ones are asked for.
class Desktop {
public:
    explicit Desktop(MessageBoxes boxes = MessageBoxes::Scripted);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Loads the team and shows the main window; false when it never came up.
    bool start();

    // Starts as the program does: the splash, whose timers load the last
    // team (Hawks, or none) and bring the main window. True once the main
    // window is up in front with the Team Manager (the Teams dialog when
    // there is no last team) and the splash is gone. The splash's messages,
    // if any, must be arranged before (onMessageBox).
    enum class LastTeam { Hawks, None };
    bool startThroughSplash(LastTeam last = LastTeam::Hawks);

    // A manager closes the windows opened before it half a second after it
    // opens: waits, however long the machine takes, until every loaded
    // manager has done so.
    bool managersSettled();

    // The loaded window of that name (the registry's view), or null.
    QWidget* window(const char* name) const;

    // Asks the window manager to minimize the window, as its title bar's
    // button would, and waits until the program has seen it minimized,
    // however briefly.
    static bool minimize(QWidget* w);

    // Opens a menu of the menu bar with the mouse and clicks one of its
    // items. Records gtest failures (use ASSERT_FALSE(HasFatalFailure())).
    void menu(const char* menuName, const char* itemName);

    // The same through the keyboard, as a user without a mouse: Alt to the
    // menu bar, arrows to the menu and the item, Enter.
    void menuByKeys(const char* menuName, const char* itemName);

    // Clicks a control of a loaded window.
    void click(const char* windowName, const char* control);

    // Opens a drop-down list with the mouse and clicks one of its items.
    void choose(const char* windowName, const char* comboName, int item);

    // Clicks the main window where the dialog does not cover it.
    void clickMainWindowAwayFrom(QWidget* dialog);

    // With real message boxes: what to do with the next box that comes up.
    // A real box holds the test inside its exec() until it is answered, so
    // the answer is arranged before the command that shows the box:
    //
    //     Desktop d(MessageBoxes::Real);
    //     d.onMessageBox([](QMessageBox&) { pressKeys({QStringLiteral("Return")}); });
    //     d.menu(...);   // shows the box; returns once it is answered
    //     EXPECT_TRUE(waitFor([&] { return d.messageBoxesAnswered(); }));
    //
    // Each action runs once, in order, for the next box up, once that box is
    // the active window and has the X server's keyboard. It runs inside the
    // box's exec(): it may wait (waitFor), look at the windows behind, press
    // keys and click, and it ends with the box answered as a user would, by
    // a key or a click. The text of each box served is kept in
    // messageBoxTexts. A box that comes up with no action arranged, or that
    // never gets the keyboard (20 s), fails the test and is closed, so that
    // the test never waits on it.
    void onMessageBox(std::function<void(QMessageBox&)> action);
    // Every arranged action has run.
    bool messageBoxesAnswered() const { return m_boxActions.empty() && !m_serving; }
    QStringList messageBoxTexts;

    dv::test::TempTeam hawks{QStringLiteral("Hawks")};
    dv::test::FakePlatform fakes;

private:
    // The scripted prompts while real boxes stand in for them: fakes.prompts
    // stays valid, never asked.
    std::unique_ptr<Prompts> m_scriptedPrompts;

public:
    AppContext context;
    std::unique_ptr<Forms> forms = std::make_unique<Forms>(context);
    MDIForm1* main = nullptr;

private:
    void serveMessageBox();

    std::deque<std::function<void(QMessageBox&)>> m_boxActions;
    std::unique_ptr<QTimer> m_boxWatch;
    QPointer<QMessageBox> m_lastServed;
    QPointer<QMessageBox> m_waitingBox;
    QElapsedTimer m_waitingSince;
    bool m_serving = false;
};

// Holds back the timeouts of one window's timer (found by the names of the
// timer and its window) until released, as a busy machine might: a row can
// put a timer's work exactly where a race puts it, however fast the machine.
class HeldTimer : public QObject {
public:
    HeldTimer(const char* windowName, const char* timerName);
    ~HeldTimer() override;
    void release() { m_held = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_window;
    QString m_timer;
    bool m_held = true;
};

// What the desktop does around a window's own file dialog or message box: a
// real modal window over the active window takes the focus and, closed with
// Escape, gives it back through the window manager. Records gtest failures.
void showModalOver(Desktop& d);

// The Lineup Manager chosen from the menu, its first game picked from its
// list and its View/Print Summary clicked, as the coach does. Records gtest
// failures.
void openLineupSummary(Desktop& d);

} // namespace dv::desktop
