#pragma once

#include "core/platform/Asker.h"

#include <QWidget>

class QDialog;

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

// Runs a modal dialog over its parent, the window that asked. The dialog may
// be deleted while it runs (its owner closed); the result is then a
// rejection.
int runModal(QDialog& dialog);

} // namespace dv
