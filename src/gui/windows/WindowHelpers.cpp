#include "gui/windows/WindowHelpers.h"

#include "core/platform/Screen.h"
#include "gui/windows/ActivationKeeper.h"
#include "gui/windows/Forms.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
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

void keepInFrontOfMainWindow(QWidget& window, Forms& forms) {
    QWidget* main = mainWindowOf(forms);
    if (!main || !window.isWindow())
        return;
    (void)main->winId();
    (void)window.winId();
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(main->windowHandle());
    ActivationKeeper::keptInFrontOf(window, *main);
}

void enableMainWindow(Forms& forms) {
    if (QWidget* main = mainWindowOf(forms))
        main->setEnabled(true);
}

void centreOnScreen(QWidget& window, const dv::Screen& screen) {
    const QRect available = screen.availableGeometry();
    if (available.isEmpty())
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(available.center());
    window.move(frame.topLeft());
}
