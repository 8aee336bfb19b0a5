#include "gui/windows/ReturnFocus.h"

#include "gui/platform/DialogOwner.h"

#include <QApplication>
#include <QEvent>

ReturnFocus& ReturnFocus::install(QWidget& window) {
    return *new ReturnFocus(window);
}

ReturnFocus::ReturnFocus(QWidget& window) : QObject(&window), m_window(&window) {
    window.installEventFilter(this);
}

bool ReturnFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || m_window.isNull())
        return false;
    // The window system's own showing and hiding (minimized, restored) is
    // no opening or closing.
    if (event->spontaneous())
        return false;
    if (event->type() == QEvent::Show) {
        QWidget* active = QApplication::activeWindow();
        m_opener = active != m_window->window() ? active : nullptr;
    } else if (event->type() == QEvent::Hide) {
        // Still active, or the activation not yet moved on: the close was
        // the window's own. Another window active is the user's choice.
        QWidget* active = QApplication::activeWindow();
        if (!active || active == m_window->window() || !active->isVisible())
            dv::returnActivationTo(m_opener.data(), m_window->window()->windowHandle());
    }
    return false;
}
