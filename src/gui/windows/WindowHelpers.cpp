#include "gui/windows/WindowHelpers.h"

#include "core/platform/Screen.h"
#include "gui/windows/ActivationKeeper.h"
#include "gui/windows/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QPointer>
#include <QWindow>

namespace {

// A window closing may close others (or ask a question that lets events in),
// so each is looked at again just before it is closed.
bool unloadAll(const std::vector<QPointer<QWidget>>& windows, const QString& keepName) {
    bool allClosed = true;
    for (const QPointer<QWidget>& w : windows) {
        if (w.isNull() || w->objectName() == kMainWindowName || w->objectName() == keepName)
            continue;
        if (!Forms::unload(w.data()))
            allClosed = false;
    }
    return allClosed;
}

} // namespace

bool UnloadOtherForms(Forms& forms, const QString& keepName) {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : forms.loaded())
        windows.emplace_back(w);
    return unloadAll(windows, keepName);
}

bool UnloadFormsOpenedBefore(Forms& forms, const QWidget& opener) {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : forms.loaded()) {
        if (w == &opener)
            return unloadAll(windows, opener.objectName());
        windows.emplace_back(w);
    }
    // Not loaded through the registry: it has no place in the order.
    return true;
}

void runCloseOthersStep(Forms& forms, QWidget& manager, QTimer& timer) {
    // Stopped first: a save question of a window being closed lets events in.
    timer.stop();
    if (QApplication::activeModalWidget()) {
        timer.start();
        return;
    }
    UnloadFormsOpenedBefore(forms, manager);
}

bool unloadNamed(Forms& forms, const QString& name) {
    if (QWidget* w = forms.loadedNamed(name))
        return Forms::unload(w);
    return true;
}

QWidget* mainWindowOf(Forms& forms) {
    for (QWidget* w : forms.loaded()) {
        if (w->objectName() == kMainWindowName)
            return w;
    }
    return nullptr;
}

namespace {

// A window kept in front of the main window asks for no minimize button,
// yet a window manager may offer to minimize it all the same, and as its
// transient take the main window along: the whole program would vanish from
// a desktop without a task bar. Minimized while it was the active window
// (the user's doing, not the main window's own minimizing), it brings the
// main window back, which such a window manager restores together with it.
class MainWindowStaysShown : public QObject {
public:
    MainWindowStaysShown(QWidget& window, QWidget& main)
        : QObject(&window), m_window(&window), m_main(&main) {
        window.installEventFilter(this);
        main.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_window.isNull() || m_main.isNull())
            return false;
        // A window manager that minimized the window alone hands the
        // activation on: the main window was not taken along.
        if (event->type() == QEvent::ActivationChange && watched == m_main && m_main->isActiveWindow())
            m_bringBack = false;
        if (event->type() != QEvent::WindowStateChange)
            return false;
        // The window is still the active one here: losing the activation
        // reaches the program only after the window manager's state change.
        if (watched == m_window && m_window->isMinimized() && m_window->isActiveWindow())
            m_bringBack = true;
        if (m_bringBack && m_main->isMinimized()) {
            m_bringBack = false;
            m_main->setWindowState(m_main->windowState() & ~Qt::WindowMinimized);
            // Back with it, the window takes up where it was: it has no
            // minimizing of its own.
            ActivationKeeper::hold(*m_window);
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_main;
    bool m_bringBack = false;
};

} // namespace

void keepInFrontOfMainWindow(QWidget& window, Forms& forms) {
    QWidget* main = mainWindowOf(forms);
    if (!main || !window.isWindow())
        return;
    (void)main->winId();
    (void)window.winId();
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(main->windowHandle());
    new MainWindowStaysShown(window, *main);
}

void returnToMainWindow(Forms& forms) {
    if (QWidget* main = mainWindowOf(forms)) {
        main->setEnabled(true);
        main->activateWindow();
    }
}

void centreOnScreen(QWidget& window, const dv::Screen& screen) {
    const QRect available = screen.availableGeometry();
    if (available.isEmpty())
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(available.center());
    window.move(frame.topLeft());
}
