#include "gui/app/WindowHelpers.h"

#include "gui/app/Forms.h"

#include <QPointer>

void UnloadOtherForms(Forms& forms, const QString& keepName) {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : forms.loaded())
        windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) {
        // A window may already be gone when an earlier one took it along.
        if (w.isNull())
            continue;
        const QString name = w->objectName();
        if (name == QLatin1String("MDIForm1") || name == keepName)
            continue;
        Forms::unload(w.data());
    }
}
