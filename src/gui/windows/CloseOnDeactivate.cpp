#include "gui/windows/CloseOnDeactivate.h"

#include "gui/windows/ActivationKeeper.h"
#include "gui/windows/Forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

CloseOnDeactivate& CloseOnDeactivate::install(QWidget& window, Forms& forms) {
    return *new CloseOnDeactivate(window, forms);
}

CloseOnDeactivate::CloseOnDeactivate(QWidget& window, Forms& forms) : QObject(&window), m_window(&window) {
    if (QMdiArea* area = forms.workArea())
        connect(area, &QMdiArea::subWindowActivated, this, &CloseOnDeactivate::subWindowActivated);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &CloseOnDeactivate::focusWindowChanged);
}

void CloseOnDeactivate::ignore(QWidget& companion) {
    m_companions.emplace_back(&companion);
}

QWidget* CloseOnDeactivate::frameOf(QWidget* w) {
    if (w && qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

void CloseOnDeactivate::subWindowActivated(QMdiSubWindow* sub) {
    // Null only means the work area as a whole lost the activation.
    if (!sub || m_window.isNull())
        return;
    if (sub == frameOf(m_window.data())) {
        m_hasBeenActive = true;
        return;
    }
    // The work area activates its current child again each time the program
    // regains the activation, even when the window manager gives it back to
    // this very window after taking it away for a moment (while another
    // window maps, say). Only a child activated in the active main window is
    // the user's turn to it.
    if (QGuiApplication::focusWindow() != sub->window()->windowHandle())
        return;
    otherWindowActivated(sub);
}

void CloseOnDeactivate::focusWindowChanged(QWindow* focus) {
    if (!focus || m_window.isNull())
        return;
    QWidget* mine = m_window->window();
    if (mine->windowHandle() == focus) {
        m_hasBeenActive = true;
        return;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == focus) {
            otherWindowActivated(top);
            return;
        }
    }
}

void CloseOnDeactivate::otherWindowActivated(QWidget* other) {
    if (!other || m_window.isNull() || !m_window->isVisible())
        return;
    // A menu that opened the dialog hands the focus back to the main window
    // as it closes, before the window manager activates the new dialog; only
    // an activation that takes the focus from the dialog counts.
    if (!m_hasBeenActive)
        return;
    QWidget* mine = frameOf(m_window.data());
    if (other == mine || mine->isAncestorOf(other))
        return;
    for (const auto& c : m_companions) {
        if (!c.isNull() && (other == frameOf(c.data()) || other == c.data()))
            return;
    }
    ActivationKeeper::handedAway(*m_window, [this] { closeLater(); });
}

void CloseOnDeactivate::closeLater() {
    if (m_keepOpen && m_keepOpen())
        return;
    // Not inside the activation itself: the work area is still switching.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_window.isNull() && m_window->isVisible())
                Forms::unload(m_window.data());
        },
        Qt::QueuedConnection);
}
