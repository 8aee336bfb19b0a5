#pragma once

#include <QObject>
#include <QPointer>

namespace dv {

// The window that asks the user something: its message box, file dialog or
// printer dialog stands over it. Core code only hands it on; a window names
// itself (dv::Asker(this)). An empty asker, for a message with no window
// behind it, leaves the choice of a window to the desktop side. An asker
// kept for later (a failure told after a hand-over) empties itself when its
// window is deleted.
class Asker {
public:
    Asker() = default;
    explicit Asker(QObject* window) : m_window(window) {}

    QObject* window() const { return m_window.data(); }

private:
    QPointer<QObject> m_window;
};

} // namespace dv
