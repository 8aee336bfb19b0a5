#include "gui/app/WindowHelpers.h"

#include "gui/app/Forms.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QPointer>

namespace {

const QString kMainWindowName = QStringLiteral("MDIForm1");

// Watches the dialog's activation. The check waits for the event loop, so
// that by then the newly active window is known.
class CloseOnDeactivateFilter : public QObject {
public:
    explicit CloseOnDeactivateFilter(QWidget& dialog) : QObject(&dialog), m_dialog(&dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_dialog && event->type() == QEvent::WindowDeactivate) {
            QPointer<QWidget> dialog = m_dialog;
            QTimer::singleShot(0, this, [dialog] {
                if (!dialog || !dialog->isVisible() || QApplication::activeModalWidget())
                    return;
                QWidget* active = QApplication::activeWindow();
                if (active && active != dialog && !dialog->isAncestorOf(active))
                    dialog->close();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_dialog;
};

QAction* mainMenuItem(Forms& forms, const QString& itemName) {
    for (QWidget* w : forms.loaded()) {
        if (w->objectName() == kMainWindowName)
            return w->findChild<QAction*>(itemName);
    }
    return nullptr;
}

} // namespace

void UnloadOtherForms(Forms& forms, const QString& keepName) {
    // A window closing may close others (or ask a question that lets events
    // in), so each is looked at again just before it is closed.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : forms.loaded())
        windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) {
        if (w.isNull() || w->objectName() == kMainWindowName || w->objectName() == keepName)
            continue;
        Forms::unload(w.data());
    }
}

void setMainMenuItemVisible(Forms& forms, const QString& itemName, bool visible) {
    if (QAction* item = mainMenuItem(forms, itemName))
        item->setVisible(visible);
}

void setMainMenuItemChecked(Forms& forms, const QString& itemName, bool checked) {
    if (QAction* item = mainMenuItem(forms, itemName))
        item->setChecked(checked);
}

void CloseOnDeactivate(QWidget& dialog) { dialog.installEventFilter(new CloseOnDeactivateFilter(dialog)); }

QWidget* mainWindowOf(Forms& forms) {
    for (QWidget* w : forms.loaded()) {
        if (w->objectName() == kMainWindowName)
            return w;
    }
    return nullptr;
}

void returnToMainWindow(Forms& forms) {
    if (QWidget* main = mainWindowOf(forms)) {
        main->setEnabled(true);
        main->activateWindow();
    }
}

void centreOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}
