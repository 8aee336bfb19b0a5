#pragma once

#include "gui/support/Keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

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

// A message of ours over `asker` (none: over no window), shown as a real
// modal box and answered by its key.
inline void answerAMessage(QWidget* asker) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Save Graph"),
                                QStringLiteral("not saved"), QMessageBox::Ok, asker);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    ASSERT_TRUE(becomesActive(*box));
    pressKey(*box, Qt::Key_Return);
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "the key did not answer the message";
}

} // namespace dv::test
