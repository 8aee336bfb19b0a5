#include "gui/app/WindowHelpers.h"

#include "gui/app/Forms.h"

#include <QPointer>

void UnloadOtherForms(Forms& forms, const QString& name) {
    // A window may close others as it goes (a dialog and its shadow), so
    // each is looked at again just before it is closed.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : forms.loaded())
        windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) {
        if (w.isNull() || w->objectName() == kMainWindowName || w->objectName() == name)
            continue;
        Forms::unload(w.data());
    }
}

void unloadNamed(Forms& forms, const QString& name) {
    if (QWidget* w = forms.loadedNamed(name))
        Forms::unload(w);
}
