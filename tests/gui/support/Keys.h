#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace dv::test {

// A key as the window system delivers it to a window: to its focused
// control, from which what the control leaves goes up to the window.
inline void pressKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

} // namespace dv::test
