#pragma once

#include "core/platform/Asker.h"

#include <QWidget>

class QDialog;
class QWindow;

namespace dv {

// The parent of a message box, a file dialog or the printer dialog: the box
// stands over it as its transient, so the window manager keeps the two
// together, and it has the activation back when the box closes. A modal
// window of ours that is up comes first: a new box stands over whatever is
// in front. Else it is the asker's window while that is shown (not hidden,
// not minimized); with no asker, or one gone or out of sight, the active
// window, else the program's main window; null only when no window of ours
// is shown.
QWidget* dialogParent(const Asker& asker);

// Runs a modal dialog (its parent is its owner) and gives the owner the
// activation back when it closes: the window manager may hand it to another
// window of ours (it never picks a tool window), and the user's next keys
// would go there. While the dialog is up and minimized (a window manager may
// offer that for any window), activating any window of the program brings it
// back in front: every other window waits for it. The dialog may be deleted
// while it runs (its owner closed); the result is then a rejection.
int runModal(QDialog& dialog);

// Hands the activation to a window of ours that is still shown.
void giveActivationTo(QWidget* window);

// A window of ours (`closed`) has just closed over `owner`, its opener, by
// the user's own doing: the owner has the activation back, unless it is
// already there.
void returnActivationTo(QWidget* owner, QWindow* closed);

} // namespace dv
