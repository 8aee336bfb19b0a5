#pragma once

#include <QString>

namespace dv {
class Screen;
}
class Forms;
class QTimer;
class QWidget;

// The main window's own name; no helper ever closes it.
inline const QString kMainWindowName = QStringLiteral("MDIForm1");

// Closes every loaded window except the main window and the one whose name
// (objectName, compared exactly) is keepName. A manager with unsaved changes
// asks about them as it closes. False when a window refused to close (its
// unsaved work could not be saved), which then stays open.
bool UnloadOtherForms(Forms& forms, const QString& keepName);

// A manager's close-others step: closes, as UnloadOtherForms does, only the
// windows loaded or chosen before `opener` (the registry's order). A window
// opened or chosen after it (another manager chosen within the moment, a
// dialog it opened) was asked for later and stays.
bool UnloadFormsOpenedBefore(Forms& forms, const QWidget& opener);

// A manager's close-others step, run by its timer half a second after the
// coach chose it: closes the windows chosen before it. While a message or
// dialog of ours is up the coach is still being asked something, perhaps by
// a window this would close: the step waits, its timer started again, until
// the answer is in.
void runCloseOthersStep(Forms& forms, QWidget& manager, QTimer& timer);

// Closes the loaded window of that name, when there is one. False when it
// refused to close.
bool unloadNamed(Forms& forms, const QString& name);

// The main window when it is loaded, else nothing.
QWidget* mainWindowOf(Forms& forms);

// A window that stays up beside the main window is kept in front of it: a
// window not shown in the task bar would otherwise vanish behind the main
// window at the first click there, with no way back to it. Where the window
// manager minimizes the main window along with it, the main window comes
// back at once.
void keepInFrontOfMainWindow(QWidget& window, Forms& forms);

// The main window enabled again, when it is loaded. Where the activation goes
// as the window closes is the keeper's to say (ActivationKeeper::returnOnClose).
void enableMainWindow(Forms& forms);

// Places a top-level window in the middle of the screen's available area.
void centreOnScreen(QWidget& window, const dv::Screen& screen);
