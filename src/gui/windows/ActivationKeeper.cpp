#include "gui/windows/ActivationKeeper.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>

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
        takeBackLater();
    }

    bool holds(const QWidget& window) const {
        return !m_held.isNull() && (m_held == &window || m_held->isAncestorOf(&window));
    }

    // Once the events at hand are through: the window manager's change is
    // still under way, and a press of the coach's may be right behind it.
    void takeBackLater() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                QWidget* held = m_held.data();
                if (held && held->isVisible() && !QApplication::activeModalWidget() && !inFront(*held))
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
        watchEveryPress();
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (focus)
                bringQuestionBack();
        });
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                bringQuestionBack();
        });
    }

    // A press that answers a question of ours is no choice of the coach's.
    void coachPressed() {
        if (!QApplication::activeModalWidget())
            m_held = nullptr;
    }

    // The coach turns to another window through the window manager too: a
    // title bar, a task bar, a pager, Alt+Tab. None of it reaches the program
    // as a press, and the activation it brings looks just like the window
    // manager's own hand-over; only the press itself tells them apart. So
    // the X server is asked for every press of a key or button on the
    // display (raw input events, which come to the root window whoever has
    // the pointer or the keyboard grabbed), and each one comes here before
    // the activation it leads to. Where there is no such server, only the
    // presses inside the program end a hold.
    void watchEveryPress() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return;
        const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
        if (!input || !input->present)
            return;
        struct {
            xcb_input_event_mask_t head;
            uint32_t bits;
        } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
               XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
        for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem;
             xcb_screen_next(&screen)) {
            const xcb_void_cookie_t asked =
                xcb_input_xi_select_events_checked(connection, screen.data->root, 1, &mask.head);
            if (xcb_generic_error_t* refused = xcb_request_check(connection, asked)) {
                std::free(refused);
                return;
            }
        }
        m_inputExtension = input->major_opcode;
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
            // Buttons 4 to 7 are the turns of a wheel, which choose nothing.
            if (event.detail < 4 || event.detail > 7)
                coachPressed();
            return true;
        }
        return false;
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
        if (m_held && m_held->window() != &w)
            m_held = nullptr;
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
    QPointer<QWidget> m_minimizedAlone;
    // The X input extension's code, once the server sends every press.
    quint8 m_inputExtension = 0;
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
