/*
 * Watches every event in the program through a filter on the application object. start installs
 * the filter and stop removes it, and the first press made while no modal widget is up calls stop.
 */
#include "gui/windows/UntilTheUserActs.h"

#include <QApplication>
#include <QEvent>

void UntilTheUserActs::start() {
    // Only the first start installs the filter; a start while it is already running only sets the
    // flag again.
    if (!m_running)
        qApp->installEventFilter(this);
    m_running = true;
}

void UntilTheUserActs::stop() {
    m_running = false;
    qApp->removeEventFilter(this);
}

bool UntilTheUserActs::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::KeyPress:
        // A press made while a modal widget is active is an answer to that question, so the filter
        // keeps running.
        if (!QApplication::activeModalWidget())
            stop();
        break;
    default:
        break;
    }
    // The event is never consumed, so the press still reaches its target.
    return QObject::eventFilter(watched, event);
}
