#pragma once

#include <QString>

class Forms;

// The main window's own name; no helper ever closes it.
inline const QString kMainWindowName = QStringLiteral("MDIForm1");

// Closes every loaded window except the main window and the one named
// `name` (case-sensitive, as window names are). Each closes with its own
// unload steps, a manager's save question included, before the next goes.
void UnloadOtherForms(Forms& forms, const QString& name);

// Closes the loaded window of that name, when there is one.
void unloadNamed(Forms& forms, const QString& name);
