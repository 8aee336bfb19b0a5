#pragma once

#include <QString>

class Forms;

// Closes every loaded window except the main window and the one whose name
// (objectName, compared exactly) is keepName. A manager with unsaved changes
// asks about them as it closes.
void UnloadOtherForms(Forms& forms, const QString& keepName);

// Shows or hides, checks or unchecks an item of the main window's menus by
// its name; nothing happens while the main window or the item is not there.
void setMainMenuItemVisible(Forms& forms, const QString& itemName, bool visible);
void setMainMenuItemChecked(Forms& forms, const QString& itemName, bool checked);
