#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace dv::test {

// A key as the window system delivers it to a window: to its focused
// control, from which what the control leaves goes up to the window; with
// the text it types, where a box would take it (a tab for Tab).
inline void pressKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString()) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
}

} // namespace dv::test
