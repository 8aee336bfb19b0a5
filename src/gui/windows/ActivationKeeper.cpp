#include "gui/windows/ActivationKeeper.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Marks a window that returns on close, and names the window it came from.
constexpr const char* kOpener = "dvOpener";
// Marks a window kept in front of the main window, and names that window.
constexpr const char* kKeptBefore = "dvKeptBefore";

QWidget* named(const QWidget& w, const char* property) {
    return w.property(property).value<QPointer<QWidget>>().data();
}

// A menu or a tip is part of the window it belongs to.
bool windowOfOurs(const QWidget* w) {
    return w && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// The window the coach's keys go to, down to the child of the work area.
bool inFront(const QWidget& w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget())) {
        if (QMdiArea* area = sub->mdiArea(); !area || area->activeSubWindow() != sub)
            return false;
    }
    return w.window()->isActiveWindow();
}

void bringToFront(QWidget& w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget())) {
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
    w.window()->raise();
    w.window()->activateWindow();
}

bool shown(const QWidget* w) {
    return windowOfOurs(w) && w->isVisible() && !w->isMinimized();
}

class Keeper : public QObject, public QAbstractNativeEventFilter {
public:
    static Keeper& instance() {
        static QPointer<Keeper> keeper;
        if (keeper.isNull())
            keeper = new Keeper;
        return *keeper;
    }

    void hold(QWidget& window) {
        m_held = &window;
        if (blind())
            askWhenTheWindowManagerIsDone();
        takeBackLater();
    }

    bool holds(const QWidget& window) const {
        return !m_held.isNull() && (m_held == &window || m_held->isAncestorOf(&window));
    }

    // Once the events at hand are through: the window manager's change is
    // still under way, and a press of the coach's may be right behind it.
    // A press or another window shown since leaves it undone; the end of
    // the window manager's own changes does not. A hand-over the X server
    // told of may not yet be Qt's active window: evenInFront brings the
    // held window to the front all the same.
    void takeBackLater(bool evenInFront = false) {
        QMetaObject::invokeMethod(
            this,
            [this, held = QPointer<QWidget>(m_held), cut = m_holdsCut, evenInFront] {
                if (!held || cut != m_holdsCut || !held->isVisible() || QApplication::activeModalWidget())
                    return;
                if (evenInFront || !inFront(*held))
                    bringToFront(*held);
            },
            Qt::QueuedConnection);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        // Every X event passes here: one look at its code for most.
        if (eventType != "xcb_generic_event_t" || !message)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event another client sent.
        const quint8 code = event->response_type & 0x7f;
        if (code == XCB_GE_GENERIC)
            return pressOnTheDisplay(*reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event));
        if (code == XCB_PROPERTY_NOTIFY)
            return windowManagerDone(*reinterpret_cast<const xcb_property_notify_event_t*>(event));
        if (code == XCB_FOCUS_IN)
            focusIn(*reinterpret_cast<const xcb_focus_in_event_t*>(event));
        if (QApplication::activeModalWidget() &&
            (code == XCB_KEY_PRESS || code == XCB_BUTTON_PRESS || code == XCB_FOCUS_IN))
            bringQuestionBack();
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::KeyPress:
            coachPressed();
            break;
        case QEvent::ActivationChange:
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
        case QEvent::Show:
        case QEvent::Hide:
            if (auto* w = qobject_cast<QWidget*>(watched); windowOfOurs(w))
                windowEvent(*w, *event);
            break;
        default:
            break;
        }
        return false;
    }

private:
    Keeper() : QObject(qApp) {
        qApp->installEventFilter(this);
        // A window a question blocks takes no event, so the program never
        // hears of a click on it, nor of the window manager activating it
        // (the activation is passed on to the question, which a window
        // manager may not restore): the X events themselves are seen here.
        qApp->installNativeEventFilter(this);
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            m_x = x11->connection();
        m_onXwayland = m_x && onXwayland();
        watchEveryPress(true);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (focus)
                bringQuestionBack();
        });
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                bringQuestionBack();
        });
    }

    // The coach's press ends the hold, and a take-back queued before it
    // stays undone. A press that answers a question of ours is no choice of
    // his.
    void coachPressed() {
        if (QApplication::activeModalWidget())
            return;
        m_held = nullptr;
        ++m_holdsCut;
    }

public:
    // The coach turns to another window through the window manager too: a
    // title bar, a task bar, a pager, Alt+Tab. None of it reaches the program
    // as a press, and the activation it brings looks just like the window
    // manager's own hand-over; only the press itself tells them apart. So
    // the X server is asked for every press of a key or button on the
    // display: raw input events, which come to the root window before the
    // activation they lead to. They come whoever has the pointer or the
    // keyboard grabbed because Qt's xcb platform announced XInput 2.2 or
    // later on this connection, which it needs for touch and smooth
    // scrolling: to a client that announced 2.0, the server sends none
    // during another client's grab. Nothing of a press is kept but that it
    // happened.
    //
    // Where the presses outside the program's windows cannot be seen (no
    // XInput 2, or Xwayland, whose compositor takes the presses on its own
    // overview, dash and top bar before any X client), the program is blind
    // to the coach's turns through them; see askWhenTheWindowManagerIsDone.
    // Tests turn the watch off to stand for such a display.
    void watchEveryPress(bool watch) {
        m_inputExtension = 0;
        if (!m_x)
            return;
        const xcb_query_extension_reply_t* input = xcb_get_extension_data(m_x, &xcb_input_id);
        if (input && input->present && selectRawPresses(watch) && watch)
            m_inputExtension = input->major_opcode;
    }

private:
    // An X display where the coach's presses outside our windows go unseen.
    bool blind() const { return m_x && (m_onXwayland || m_inputExtension == 0); }

    // Xwayland says so by an extension of its name from version 23.1 on;
    // before that (Debian 12 has 22.1) only by the names of its outputs.
    bool onXwayland() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        return extensionPresent("XWAYLAND") ||
               std::any_of(screens.begin(), screens.end(), [](QScreen* screen) {
                   return screen->name().startsWith(QLatin1String("XWAYLAND"));
               });
    }

    bool extensionPresent(const char* name) {
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
            m_x, xcb_query_extension(m_x, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const bool present = reply && reply->present;
        std::free(reply);
        return present;
    }

    bool selectRawPresses(bool select) {
        struct {
            xcb_input_event_mask_t head;
            uint32_t bits;
        } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
               select ? XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS
                      : 0u};
        for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(m_x)); screen.rem;
             xcb_screen_next(&screen)) {
            const xcb_void_cookie_t asked =
                xcb_input_xi_select_events_checked(m_x, screen.data->root, 1, &mask.head);
            if (xcb_generic_error_t* refused = xcb_request_check(m_x, asked)) {
                std::free(refused);
                return false;
            }
        }
        return true;
    }

    // True for the presses asked for above, which are the keeper's alone.
    bool pressOnTheDisplay(const xcb_input_raw_button_press_event_t& event) {
        if (m_inputExtension == 0 || event.extension != m_inputExtension)
            return false;
        if (event.event_type == XCB_INPUT_RAW_KEY_PRESS) {
            // A key held down repeats: one press.
            if (!(event.flags & XCB_INPUT_KEY_EVENT_FLAGS_KEY_REPEAT))
                coachPressed();
            return true;
        }
        if (event.event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
            // Buttons 4 to 7 are the turns of a wheel. Outside our windows
            // one may choose a window (a task bar's entry, a title bar);
            // inside them it only scrolls, and the window manager's
            // hand-overs are still to be taken back.
            const bool wheel = event.detail >= 4 && event.detail <= 7;
            if (!wheel || (m_held && !pointerInOurWindows()))
                coachPressed();
            return true;
        }
        return false;
    }

    // The X server's own answer, whatever covers what: the window under the
    // pointer, down from the root, is one of ours (made on our connection)
    // or none is. A window manager's frame and title bar are not ours.
    bool pointerInOurWindows() {
        if (!m_x)
            return false;
        const xcb_setup_t* setup = xcb_get_setup(m_x);
        const auto ours = [setup](xcb_window_t w) {
            return (w & ~setup->resource_id_mask) == setup->resource_id_base;
        };
        for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
            xcb_window_t at = screen.data->root;
            // Frames nest a few deep at most; the bound only ends a loop on
            // a server that answers nonsense.
            for (int depth = 0; depth < 16 && at != XCB_NONE; ++depth) {
                xcb_query_pointer_reply_t* reply =
                    xcb_query_pointer_reply(m_x, xcb_query_pointer(m_x, at), nullptr);
                if (!reply)
                    break;
                const bool here = reply->same_screen;
                at = reply->child;
                std::free(reply);
                if (!here)
                    break;
                if (ours(at))
                    return true;
            }
        }
        return false;
    }

    // Where the coach's presses outside cannot be seen, a hold must not
    // outlast the window manager's answer to what the program did: after
    // that, an activation is a turn he made through the compositor (the
    // overview's preview, the dash, a task list, a switcher). So the window
    // manager is sent a request that it answers in turn, as it answers
    // every request, after the close or restore that led to the hold: the
    // frame extents of a window of the keeper's own, never shown, made anew
    // for each hold so that a late answer to an earlier one is told apart.
    // The hold ends with the answer, and every hand-over the X server told
    // of before it is taken back (focusIn). A window manager that answers
    // no such request leaves the hold to the coach's press in our windows.
    void askWhenTheWindowManagerIsDone() {
        forgetTheQuestion();
        if (!windowManagerAnswers())
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        m_doneWindow = xcb_generate_id(m_x);
        const uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
        xcb_create_window(m_x, XCB_COPY_FROM_PARENT, m_doneWindow, root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_client_message_event_t ask{};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = m_doneWindow;
        ask.type = m_requestFrameExtents;
        xcb_send_event(m_x, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&ask));
        xcb_flush(m_x);
    }

    void forgetTheQuestion() {
        if (m_doneWindow == XCB_NONE)
            return;
        xcb_destroy_window(m_x, m_doneWindow);
        m_doneWindow = XCB_NONE;
    }

    bool windowManagerDone(const xcb_property_notify_event_t& event) {
        if (m_doneWindow == XCB_NONE || event.window != m_doneWindow || event.atom != m_frameExtents)
            return false;
        forgetTheQuestion();
        m_held = nullptr;
        return true;
    }

    // A hand-over that comes before the window manager's answer is its own:
    // the X server tells of it ahead of the answer, and ahead of Qt making
    // it the active window. A grab begun or ended moves no focus.
    void focusIn(const xcb_focus_in_event_t& event) {
        if (!blind() || m_doneWindow == XCB_NONE || !m_held || event.detail == XCB_NOTIFY_DETAIL_POINTER ||
            event.mode == XCB_NOTIFY_MODE_GRAB || event.mode == XCB_NOTIFY_MODE_UNGRAB)
            return;
        const QWidgetList tops = QApplication::topLevelWidgets();
        const bool another = std::any_of(tops.begin(), tops.end(), [this, &event](QWidget* t) {
            return windowOfOurs(t) && t->internalWinId() == event.event && t != m_held->window();
        });
        if (another)
            takeBackLater(true);
    }

    // Whether a window manager runs that answers a request for the frame
    // extents; asked until one does, since it may come up after the program.
    bool windowManagerAnswers() {
        if (m_windowManagerAnswers || !m_x)
            return m_windowManagerAnswers;
        m_requestFrameExtents = atom("_NET_REQUEST_FRAME_EXTENTS");
        m_frameExtents = atom("_NET_FRAME_EXTENTS");
        const xcb_atom_t supported = atom("_NET_SUPPORTED");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_x, xcb_get_property(m_x, 0, screen->root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
        if (reply && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / 4;
            m_windowManagerAnswers = std::find(atoms, atoms + count, m_requestFrameExtents) != atoms + count;
        }
        std::free(reply);
        return m_windowManagerAnswers;
    }

    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_x, xcb_intern_atom(m_x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    void windowEvent(QWidget& w, const QEvent& event) {
        switch (event.type()) {
        case QEvent::ActivationChange:
            if (m_held && w.isActiveWindow() && &w != m_held->window())
                takeBackLater();
            // A window manager that minimized the kept window alone hands
            // the activation on: the main window was not taken along.
            if (m_minimizedAlone && w.isActiveWindow() && &w == named(*m_minimizedAlone, kKeptBefore))
                m_minimizedAlone = nullptr;
            break;
        case QEvent::WindowStateChange:
            questionMinimized(w);
            keptWindowMinimized(w);
            break;
        case QEvent::Show:
            questionMinimized(w);
            // Minimized and restored is no opening.
            if (!event.spontaneous())
                opened(w);
            break;
        case QEvent::Hide:
            if (!event.spontaneous())
                closed(w);
            break;
        default:
            questionMinimized(w);
            break;
        }
    }

    void keptWindowMinimized(QWidget& w) {
        // Still the active one here: losing the activation reaches the
        // program only after the window manager's state change.
        if (w.property(kKeptBefore).isValid() && w.isMinimized() && w.isActiveWindow())
            m_minimizedAlone = &w;
        QWidget* main = m_minimizedAlone ? named(*m_minimizedAlone, kKeptBefore) : nullptr;
        if (main && main->isMinimized()) {
            main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
            hold(*m_minimizedAlone);
            m_minimizedAlone = nullptr;
        }
    }

    void questionMinimized(QWidget& w) {
        QWidget* question = QApplication::activeModalWidget();
        if (!question)
            return;
        if (&w != question) {
            // The window manager restored another window of ours (its task
            // bar entry, a click): that window cannot be used meanwhile.
            if (shown(&w))
                bringQuestionBack();
            return;
        }
        // Minimized alone, with a window of ours left on the screen: that
        // window takes no click, and a window manager that minimizes the
        // whole program takes the question's owners first.
        const QWidgetList tops = QApplication::topLevelWidgets();
        if (question->isMinimized() && std::any_of(tops.begin(), tops.end(), [question](QWidget* t) {
                return t != question && shown(t);
            }))
            bringQuestionBack();
    }

    void bringQuestionBack() {
        QWidget* question = QApplication::activeModalWidget();
        if (!question || !question->isMinimized())
            return;
        // Not inside the window manager's own change: it is still under way.
        QMetaObject::invokeMethod(
            this,
            [question = QPointer<QWidget>(question)] {
                if (question.isNull() || !question->isVisible() || !question->isMinimized())
                    return;
                question->setWindowState(question->windowState() & ~Qt::WindowMinimized);
                question->raise();
                question->activateWindow();
            },
            Qt::QueuedConnection);
    }

    void opened(QWidget& w) {
        // A question rests the hold: the window has the activation back once
        // it is answered.
        if (w.isModal())
            return;
        if (w.property(kOpener).isValid()) {
            QWidget* active = QApplication::activeWindow();
            w.setProperty(kOpener, QVariant::fromValue(QPointer<QWidget>(active != &w ? active : nullptr)));
        }
        if (m_held && m_held->window() != &w) {
            m_held = nullptr;
            ++m_holdsCut;
        }
    }

    void closed(QWidget& w) {
        if (m_held && (m_held == &w || w.isAncestorOf(m_held)))
            m_held = nullptr;
        if (w.isModal()) {
            if (QWidget* asker = w.parentWidget(); asker && asker->isVisible())
                hold(*asker);
            return;
        }
        if (!w.property(kOpener).isValid())
            return;
        if (QWidget* opener = named(w, kOpener);
            opener && opener->isVisible() && ActivationKeeper::closingByItsOwnDoing(w))
            hold(*opener);
    }

    QPointer<QWidget> m_held;
    // Counts the holds a press or another window shown cut short.
    quint64 m_holdsCut = 0;
    QPointer<QWidget> m_minimizedAlone;
    xcb_connection_t* m_x = nullptr;
    bool m_onXwayland = false;
    // The X input extension's code, once the server sends every press.
    quint8 m_inputExtension = 0;
    bool m_windowManagerAnswers = false;
    xcb_atom_t m_requestFrameExtents = XCB_ATOM_NONE;
    xcb_atom_t m_frameExtents = XCB_ATOM_NONE;
    // The window whose frame extents the window manager is asked for, while
    // a hold waits for its answer.
    xcb_window_t m_doneWindow = XCB_NONE;
};

} // namespace

void ActivationKeeper::start() {
    Keeper::instance();
}

void ActivationKeeper::hold(QWidget& window) {
    Keeper::instance().hold(window);
}

bool ActivationKeeper::holds(const QWidget& window) {
    return Keeper::instance().holds(window);
}

void ActivationKeeper::returnOnClose(QWidget& window) {
    start();
    window.setProperty(kOpener, QVariant::fromValue(QPointer<QWidget>()));
}

bool ActivationKeeper::closingByItsOwnDoing(const QWidget& window) {
    const QWidget* active = QApplication::activeWindow();
    const QWidget* opener = named(window, kOpener);
    return !active || active == &window || !active->isVisible() || (opener && active == opener->window());
}

void ActivationKeeper::keptInFrontOf(QWidget& window, QWidget& main) {
    start();
    window.setProperty(kKeptBefore, QVariant::fromValue(QPointer<QWidget>(&main)));
}

void ActivationKeeper::handedAway(QWidget& window, std::function<void()> turnedAway) {
    Keeper& keeper = Keeper::instance();
    if (QApplication::activeModalWidget()) {
        keeper.hold(window);
        return;
    }
    if (!keeper.holds(window)) {
        turnedAway();
        return;
    }
    QMetaObject::invokeMethod(
        &keeper,
        [&keeper, w = QPointer<QWidget>(&window), turnedAway = std::move(turnedAway)] {
            if (w.isNull() || !w->isVisible() || inFront(*w) || QApplication::activeModalWidget())
                return;
            if (keeper.holds(*w))
                keeper.takeBackLater();
            else
                turnedAway();
        },
        Qt::QueuedConnection);
}

void ActivationKeeper::seePressesOutside(bool see) {
    Keeper::instance().watchEveryPress(see);
}
