#include "gui/platform/DialogOwner.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <memory>

namespace dv {

namespace {

// How often a closed window's owner asks for the activation back.
constexpr int kReturnAttempts = 2;

bool shown(const QWidget* w) {
    return w && w->isVisible() && !w->isMinimized();
}

// X events by their protocol codes (the first byte of every xcb event, its
// top bit marking an event another client sent).
constexpr quint8 kXKeyPress = 2;
constexpr quint8 kXButtonPress = 4;
constexpr quint8 kXFocusIn = 9;

// While a modal dialog is up: the dialog minimized comes back in front as
// soon as the program is active again, or any of its windows is shown again,
// clicked or typed in.
class BringBackWhenMinimized : public QObject, public QAbstractNativeEventFilter {
public:
    explicit BringBackWhenMinimized(QDialog& dialog) : m_dialog(&dialog) {
        qApp->installEventFilter(this);
        // A window the dialog blocks takes no event, so the program never
        // hears of a click on it, nor of the window manager activating it
        // (the activation is passed on to the dialog, which a window manager
        // may not restore): the X events themselves are seen here.
        qApp->installNativeEventFilter(this);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (focus)
                bringBack();
        });
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                bringBack();
        });
    }

    ~BringBackWhenMinimized() override { qApp->removeNativeEventFilter(this); }
    BringBackWhenMinimized(const BringBackWhenMinimized&) = delete;
    BringBackWhenMinimized& operator=(const BringBackWhenMinimized&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t" || !message)
            return false;
        const quint8 code = *static_cast<const quint8*>(message) & 0x7f;
        if (code == kXKeyPress || code == kXButtonPress || code == kXFocusIn)
            bringBack();
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::WindowStateChange && type != QEvent::Show && type != QEvent::WindowActivate)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow())
            return false;
        if (w == m_dialog) {
            // Minimized alone, with a window of ours left on the screen: that
            // window waits for the dialog and takes no click, and a window
            // manager that minimizes the whole program takes the dialog's
            // owners first.
            if (type == QEvent::WindowStateChange && m_dialog->isMinimized() && anotherWindowShown())
                bringBack();
            return false;
        }
        // The window manager restored another window of ours (its task bar
        // entry, a click): that window cannot be used while the dialog waits.
        if (shown(w))
            bringBack();
        return false;
    }

private:
    bool anotherWindowShown() const {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != m_dialog && shown(w) && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                return true;
        }
        return false;
    }

    void bringBack() {
        if (m_dialog.isNull() || !m_dialog->isVisible() || !m_dialog->isMinimized())
            return;
        // Not inside the window manager's own change: it is still under way.
        QMetaObject::invokeMethod(
            this,
            [dialog = m_dialog] {
                if (dialog.isNull() || !dialog->isVisible() || !dialog->isMinimized())
                    return;
                dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
                dialog->raise();
                dialog->activateWindow();
            },
            Qt::QueuedConnection);
    }

    QPointer<QDialog> m_dialog;
};

} // namespace

QWidget* dialogParent(const Asker& asker) {
    // Under a modal window the asker takes no click: a box over it would
    // stand behind the modal one, and each would wait for the other.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    // A minimized asker would take its box out of sight with it.
    const auto* widget = qobject_cast<const QWidget*>(asker.window());
    if (QWidget* window = widget ? widget->window() : nullptr; shown(window))
        return window;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (shown(w) && w->windowType() == Qt::Window)
            return w;
    }
    return nullptr;
}

int runModal(QDialog& dialog) {
    QPointer<QDialog> alive(&dialog);
    QPointer<QWidget> owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    int result = QDialog::Rejected;
    {
        BringBackWhenMinimized watch(dialog);
        result = dialog.exec();
    }
    if (alive.isNull())
        return QDialog::Rejected;
    returnActivationTo(owner.data(), dialog.windowHandle());
    return result;
}

void giveActivationTo(QWidget* window) {
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
}

void returnActivationTo(QWidget* owner, QWindow* closed) {
    if (!owner || !owner->isVisible())
        return;
    QWindow* mine = owner->windowHandle();
    QWindow* focus = QGuiApplication::focusWindow();
    if (focus && focus == mine)
        return;
    if (focus && focus != closed) {
        giveActivationTo(owner);
        return;
    }
    // Asked for at once, the activation could come before the window
    // manager's own choice, which would then take it away again: the owner
    // asks when the focus moves on from the closed window, and once more if
    // a late change (a loaded machine) takes it elsewhere, until it is there.
    auto* watch = new QObject(owner);
    auto asked = std::make_shared<int>(0);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, watch,
                     [watch, asked, owner = QPointer<QWidget>(owner), mine,
                      closed = QPointer<QWindow>(closed)](QWindow* now) {
                         if (now && now == closed.data())
                             return;
                         if (owner.isNull() || now == mine || ++*asked > kReturnAttempts) {
                             QObject::disconnect(qGuiApp, nullptr, watch, nullptr);
                             watch->deleteLater();
                             return;
                         }
                         giveActivationTo(owner.data());
                     });
}

} // namespace dv
