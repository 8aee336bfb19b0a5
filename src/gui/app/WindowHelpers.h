#pragma once

#include <QString>

class Forms;

// Closes every loaded window except the main window and the one named
// keepName; each closing window runs its own save question.
void UnloadOtherForms(Forms& forms, const QString& keepName);
