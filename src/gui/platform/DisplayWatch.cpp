#include "gui/platform/DisplayWatch.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

class XDisplayWatch final : public DisplayWatch, public QAbstractNativeEventFilter {
public:
    XDisplayWatch(xcb_connection_t* x, Listener& listener) : m_x(x), m_listener(listener) {
        m_onXwayland = onXwayland();
        seePressesOutside(true);
        qApp->installNativeEventFilter(this);
        ask();
    }

    // At the program's end the application, and the connection with the
    // question's window, may be gone before the watch.
    ~XDisplayWatch() override {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    bool blind() const override { return m_onXwayland || m_inputExtension == 0; }

    void askWindowManager() override { m_latest = ask(); }

    bool windowManagerAnswers() const override { return m_answered; }

    // The X server sends the raw presses that come to the root window ahead
    // of the activation they lead to, whoever has the pointer or the keyboard
    // grabbed, because Qt's xcb platform announced XInput 2.2 or later on
    // this connection: to a client that announced 2.0, the server sends none
    // during another client's grab. Nothing of a press is kept but that it
    // happened.
    void seePressesOutside(bool see) override {
        m_inputExtension = 0;
        const xcb_query_extension_reply_t* input = xcb_get_extension_data(m_x, &xcb_input_id);
        if (input && input->present && selectRawPresses(see) && see)
            m_inputExtension = input->major_opcode;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        // Every X event passes here: one look at its code for most.
        if (eventType != "xcb_generic_event_t" || !message)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event another client sent.
        switch (event->response_type & 0x7f) {
        case XCB_GE_GENERIC:
            return rawPress(*reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event));
        case XCB_CONFIGURE_NOTIFY:
            return answered(*reinterpret_cast<const xcb_configure_notify_event_t*>(event));
        case XCB_FOCUS_IN:
            focusMoved(*reinterpret_cast<const xcb_focus_in_event_t*>(event), true);
            m_listener.windowTouched();
            return false;
        case XCB_FOCUS_OUT:
            focusMoved(*reinterpret_cast<const xcb_focus_out_event_t*>(event), false);
            return false;
        case XCB_KEY_PRESS:
        case XCB_BUTTON_PRESS:
            m_listener.windowTouched();
            return false;
        default:
            return false;
        }
    }

private:
    // Xwayland says so by an extension of its name from version 23.1 on;
    // before that (Debian 12 has 22.1) only by the names of its outputs.
    bool onXwayland() {
        static constexpr char name[] = "XWAYLAND";
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
            m_x, xcb_query_extension(m_x, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const bool present = reply && reply->present;
        std::free(reply);
        const QList<QScreen*> screens = QGuiApplication::screens();
        return present || std::any_of(screens.begin(), screens.end(), [](QScreen* screen) {
                   return screen->name().startsWith(QLatin1String(name));
               });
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

    // True for the presses asked for above, which are the watch's alone.
    bool rawPress(const xcb_input_raw_button_press_event_t& event) {
        if (m_inputExtension == 0 || event.extension != m_inputExtension)
            return false;
        if (event.event_type == XCB_INPUT_RAW_KEY_PRESS) {
            // A key held down repeats: one press.
            if (!(event.flags & XCB_INPUT_KEY_EVENT_FLAGS_KEY_REPEAT))
                m_listener.coachPressed();
            return true;
        }
        if (event.event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
            // Buttons 4 to 7 are the turns of a wheel.
            if (event.detail >= 4 && event.detail <= 7)
                m_listener.wheelTurned();
            else
                m_listener.coachPressed();
            return true;
        }
        return false;
    }

    // The window under the pointer, down from the root, is one of ours (made
    // on our connection) or none is.
    bool pointerInOurWindows() override {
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

    // The question every X window manager answers in turn: a window of ours
    // asks to be moved. It is never mapped, and not override-redirect, so
    // the X server passes the request to the window manager, which carries
    // it out for a window it does not manage, after whatever it had still to
    // do; where no window manager runs, the server moves it at once. The
    // answer is the move itself, which the server tells us of. Each question
    // asks for a place of its own, so a late answer to an earlier one is
    // told apart.
    quint16 ask() {
        if (m_question == XCB_NONE) {
            m_question = xcb_generate_id(m_x);
            const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_create_window(m_x, XCB_COPY_FROM_PARENT, m_question,
                              xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root, placeOf(0), -1, 1, 1,
                              0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                              &events);
        }
        m_asked = m_asked % kPlaces + 1;
        const uint32_t x = uint32_t(placeOf(m_asked));
        xcb_configure_window(m_x, m_question, XCB_CONFIG_WINDOW_X, &x);
        xcb_flush(m_x);
        return m_asked;
    }

    static int16_t placeOf(quint16 question) { return int16_t(-2 - question); }

    bool answered(const xcb_configure_notify_event_t& event) {
        if (m_question == XCB_NONE || event.window != m_question)
            return false;
        m_answered = true;
        if (m_latest != 0 && event.x == placeOf(m_latest)) {
            m_latest = 0;
            m_listener.windowManagerDone();
        }
        return true;
    }

    // A grab's comings and goings move no focus, nor does the pointer's.
    void focusMoved(const xcb_focus_in_event_t& event, bool in) {
        if (event.detail == XCB_NOTIFY_DETAIL_POINTER || event.mode == XCB_NOTIFY_MODE_GRAB ||
            event.mode == XCB_NOTIFY_MODE_UNGRAB)
            return;
        if (in)
            m_listener.focusGiven(WId(event.event));
        else
            m_listener.focusTaken(WId(event.event));
    }

    static constexpr quint16 kPlaces = 1000;

    xcb_connection_t* m_x;
    Listener& m_listener;
    bool m_onXwayland = false;
    // The X input extension's code, while the server sends every press.
    quint8 m_inputExtension = 0;
    xcb_window_t m_question = XCB_NONE;
    quint16 m_asked = 0;
    // The question whose answer is awaited, none when 0.
    quint16 m_latest = 0;
    bool m_answered = false;
};

} // namespace

std::unique_ptr<DisplayWatch> DisplayWatch::ofTheDisplay(Listener& listener) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    return std::make_unique<XDisplayWatch>(x11->connection(), listener);
}
