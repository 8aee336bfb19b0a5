/*
 * Helpers that find loaded windows by object name and act on them: closing all but the main window
 * and one named window, closing one window by name, showing or checking a main-menu action,
 * bringing the main window back, and centring a window. The main window is looked up by
 * kMainWindowName on every call. When it is not loaded, the menu helpers and returnToMainWindow do
 * nothing.
 */
#include "gui/app/WindowHelpers.h"

#include "gui/app/Forms.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QPointer>

namespace {

// Searches the main window's children for a QAction with that object name; returns null when the
// main window is not loaded or has no such action.
QAction* mainMenuItem(Forms& forms, const QString& itemName) {
    for (QWidget* w : forms.loaded()) {
        if (w->objectName() == kMainWindowName)
            return w->findChild<QAction*>(itemName);
    }
    return nullptr;
}

} // namespace

bool UnloadOtherForms(Forms& forms, const QString& keepName) {
    // A window closing may close others (or ask a question that lets events
    // in), so each is looked at again just before it is closed.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : forms.loaded())
        windows.emplace_back(w);
    // Returns false if any window refused to close, but the remaining windows are still tried.
    bool allClosed = true;
    for (const QPointer<QWidget>& w : windows) {
        if (w.isNull() || w->objectName() == kMainWindowName || w->objectName() == keepName)
            continue;
        if (!Forms::unload(w.data()))
            allClosed = false;
    }
    return allClosed;
}

// Returns true when no window of that name is loaded; otherwise returns whatever the unload
// reports.
bool unloadNamed(Forms& forms, const QString& name) {
    if (QWidget* w = forms.loadedNamed(name))
        return Forms::unload(w);
    return true;
}

void setMainMenuItemVisible(Forms& forms, const QString& itemName, bool visible) {
    if (QAction* item = mainMenuItem(forms, itemName))
        item->setVisible(visible);
}

void setMainMenuItemChecked(Forms& forms, const QString& itemName, bool checked) {
    if (QAction* item = mainMenuItem(forms, itemName))
        item->setChecked(checked);
}

QWidget* mainWindowOf(Forms& forms) {
    for (QWidget* w : forms.loaded()) {
        if (w->objectName() == kMainWindowName)
            return w;
    }
    return nullptr;
}

void returnToMainWindow(Forms& forms) {
    if (QWidget* main = mainWindowOf(forms)) {
        main->setEnabled(true);
        main->activateWindow();
    }
}

void centreOnScreen(QWidget& window) {
    // Uses the window's own screen and falls back to the primary screen; with neither, the window
    // is left where it is.
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Frame geometry counts the title bar, so the whole frame is centred rather than just the
    // client area.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}
