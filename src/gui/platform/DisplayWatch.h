#pragma once

#include <QtGui/qwindowdefs.h>

#include <memory>

// What the display tells the activation keeper beyond what Qt passes on, in
// the order the X server tells it, which is ahead of the activations Qt
// makes of it.
class DisplayWatch {
public:
    class Listener {
    public:
        // A key or button pressed anywhere on the display (a title bar's, a
        // task bar's, Alt+Tab's among them), a wheel's turns aside.
        virtual void coachPressed() = 0;
        // A wheel turned anywhere on the display: outside the program's
        // windows it may choose one (a task bar's entry); inside them it
        // only scrolls.
        virtual void wheelTurned() = 0;
        // The X server gave the keyboard focus to this window of ours; a
        // grab's comings and goings and the pointer's focus move nothing.
        virtual void focusGiven(WId window) = 0;
        // The X server took the keyboard focus from this window of ours, to
        // another window or to none.
        virtual void focusTaken(WId window) = 0;
        // A key, button or focus reached a window of ours, also one a
        // question blocks, of which Qt says nothing.
        virtual void windowTouched() = 0;
        // The window manager answered the latest askWindowManager: it is
        // done with everything the program did before asking.
        virtual void windowManagerDone() = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~DisplayWatch() = default;

    // The X display's watch; nothing where the program runs elsewhere.
    static std::unique_ptr<DisplayWatch> ofTheDisplay(Listener& listener);

    // The coach's presses outside the program's windows go unseen: on
    // Xwayland, whose compositor takes the presses on its overview, dash and
    // top bar before any X client, and on an X server without XInput 2.
    virtual bool blind() const = 0;
    // Whether the pointer is over a window of ours, as the X server answers
    // it, whatever covers what: a window manager's frame and title bar are
    // not ours. A round trip to the server.
    virtual bool pointerInOurWindows() = 0;
    // Asks the window manager something it answers in turn, after whatever
    // it is doing now; windowManagerDone tells of the answer.
    virtual void askWindowManager() = 0;
    // The window manager has answered a question of ours: asked once as the
    // watch starts, so a window manager that answers none is known before
    // the first hold.
    virtual bool windowManagerAnswers() const = 0;
    // Tests turn the presses outside off to stand for a display that cannot
    // tell them.
    virtual void seePressesOutside(bool see) = 0;
};
