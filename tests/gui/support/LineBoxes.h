#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace dv::test {

// The focus passes through a box as a Tab moves it: in, which selects the
// whole text and brings its end into view, and out again to `next`. The
// box's window is made the active one, without which the focus does not
// move. False when the box never had the focus.
inline bool tabThrough(QLineEdit& box, QWidget& next) {
    QWidget* takesFocus = &box;
    if (auto* combo = qobject_cast<QComboBox*>(box.parentWidget()); combo && combo->lineEdit() == &box)
        takesFocus = combo;
    QApplication::setActiveWindow(box.window());
    // From elsewhere: a box that has the focus already takes no new focus.
    next.setFocus(Qt::TabFocusReason);
    takesFocus->setFocus(Qt::TabFocusReason);
    const bool hadFocus = box.hasFocus() && box.hasSelectedText() == !box.text().isEmpty();
    next.setFocus(Qt::TabFocusReason);
    return hadFocus && !box.hasFocus();
}

} // namespace dv::test
