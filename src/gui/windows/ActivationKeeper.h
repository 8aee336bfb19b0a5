#pragma once

#include "gui/platform/DisplayWatch.h"

#include <functional>
#include <memory>

class QWidget;

// Where the activation goes when a window of ours closes, and for how long a
// window keeps it: the one rule, kept in one place.
//
// A window manager hands the activation about on its own when a window
// closes, maps or comes back from minimized, at once or a while later, and
// never to a tool window: the coach's next keys would go to a window he did
// not choose. So the rule: the window the program gives the activation takes
// back every activation of another window of ours (whenever Qt passes on one
// the X server told of while it held) until the coach next presses a key or
// a mouse button anywhere on the display (but to answer a question of ours; a
// wheel only outside our windows) or the program shows another window; and
// where his presses outside our windows cannot be seen (Xwayland, an X
// server without XInput 2), only until the window manager has answered a
// question sent after what the program did, or, under a window manager never
// heard to answer one, until the first activation taken back. A turn the
// coach makes through the window manager (a title bar, a task bar, Alt+Tab)
// starts with a press the X server reports, so it stands at the first try;
// one through a compositor's own surfaces (a Wayland desktop's overview, its
// dash, a task list) comes after that answer, so it stands too, whatever
// window manager runs. One window holds it at a time.
//
// The activation is given
// - to the window that asked, when a message or dialog of ours closes (the
//   window it stands over);
// - to the window it was opened from (the one whose menu, button or key
//   opened it, though Qt may not yet call that one active), when a window
//   that returns on close closes by its own doing (Escape, Cancel, a command
//   of its own) before the coach turned to another window;
// - to a window that takes up again by the program's hand (hold): after its
//   printout, or brought back with the main window;
// - to a question of ours that was minimized (a window manager may offer
//   that for any window), as soon as the coach turns to the program: every
//   other window waits for it.
class ActivationKeeper {
public:
    // Starts keeping the activation, once for the program: the registry of
    // windows does so as it comes up, before any window can ask something.
    static void start();
    // The window takes the activation, and keeps it until the coach acts.
    static void hold(QWidget& window);
    // A turn of the activation from this window (or the window it is in) to
    // another is, for now, the window manager's and not the coach's.
    static bool holds(const QWidget& window);
    // Closed by its own doing, the window gives the activation back to the
    // window it was opened from. Install it in the window's load.
    static void returnOnClose(QWidget& window);
    // A window that returns on close, closing now, closes by its own doing:
    // it is still active, the activation has not yet moved on, or it is
    // already back on the window it was opened from. Another window active
    // is the coach's turn to it.
    static bool closingByItsOwnDoing(const QWidget& window);
    // A window kept in front of the main window asks for no minimize button,
    // yet a window manager may offer to minimize it all the same, and as its
    // transient take the main window along: the whole program would vanish
    // from a desktop without a task bar. Minimized while it was the active
    // window (the coach's doing, not the main window's own minimizing), it
    // brings the main window back, which such a window manager restores
    // together with it, and takes up where it was.
    static void keptInFrontOf(QWidget& window, QWidget& main);
    // Another window took the activation from this one, which goes when the
    // coach turns away from it. Under a question of ours, while the window
    // holds the activation, or where the X server told of the hand-over
    // while it held it, the turn is none of his and the window has it back;
    // otherwise, or once he pressed something in the same breath,
    // `turnedAway` runs.
    static void handedAway(QWidget& window, std::function<void()> turnedAway);
    // Whether the X server is asked for the coach's presses outside the
    // program's windows, as it is from the start where it can tell them:
    // tests turn it off to stand for a server that cannot.
    static void seePressesOutside(bool see);
    // Stands a display of the test's for the program's (none: the program's
    // own again); the keeper hears from it through what this returns.
    static DisplayWatch::Listener& watch(std::unique_ptr<DisplayWatch> display);
};
