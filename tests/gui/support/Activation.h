#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace dv::test {

// Activates a window and waits, with a bound, until it is the active one.
inline bool becomesActive(QWidget& w) {
    w.activateWindow();
    const QDeadlineTimer deadline(5000);
    while (!w.isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return w.isActiveWindow();
}

// Activates a window, as a window manager hands the activation on, and comes
// back once it had it, whatever the program does with it next.
inline bool handedTo(QWidget& w) {
    bool had = false;
    const QMetaObject::Connection seen = QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, [&had, &w](QWindow* focus) { had |= focus == w.windowHandle(); });
    w.activateWindow();
    const QDeadlineTimer deadline(5000);
    while (!had && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QObject::disconnect(seen);
    return had;
}

// Waits, with a bound, until the window is the active one again.
inline bool activeAgain(QWidget& w) {
    const QDeadlineTimer deadline(5000);
    while (!w.isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return w.isActiveWindow();
}

} // namespace dv::test
