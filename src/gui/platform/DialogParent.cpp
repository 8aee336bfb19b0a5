#include "gui/platform/DialogParent.h"

#include <QApplication>
#include <QDialog>

namespace dv {

namespace {

bool shown(const QWidget* w) {
    return w && w->isVisible() && !w->isMinimized();
}

} // namespace

QWidget* dialogParent(const Asker& asker) {
    // Under a modal window the asker takes no click: a box over it would
    // stand behind the modal one, and each would wait for the other.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    // A minimized asker would take its box out of sight with it.
    const auto* widget = qobject_cast<const QWidget*>(asker.window());
    if (QWidget* window = widget ? widget->window() : nullptr; shown(window))
        return window;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (shown(w) && w->windowType() == Qt::Window)
            return w;
    }
    return nullptr;
}

int runModal(QDialog& dialog) {
    QPointer<QDialog> alive(&dialog);
    const int result = dialog.exec();
    return alive.isNull() ? int(QDialog::Rejected) : result;
}

} // namespace dv
