#pragma once

#include <QString>

class Forms;
class QWidget;

// Closes every loaded window but the main window and the one named
// keepName (exact case); a window that refuses to close stays.
void UnloadOtherForms(Forms& forms, const QString& keepName);

// Makes a dialog close itself as soon as another window of the program
// becomes the active one. Message boxes and file dialogs that the dialog
// itself opens do not count, nor does switching to another program.
void CloseOnDeactivate(QWidget& dialog);

// The main window when it is loaded, else nothing.
QWidget* mainWindowOf(Forms& forms);

// The main window enabled again and given the focus, when it is loaded.
void returnToMainWindow(Forms& forms);

// Places a top-level window in the middle of its screen.
void centreOnScreen(QWidget& window);
