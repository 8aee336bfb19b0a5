#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QDialog;
class QWindow;

namespace dv {

// The window of the program that a message box, a file dialog or the printer
// dialog belongs to: the box stands over it as its transient, so the window
// manager keeps the two together, and the window has the activation back
// when the box closes.
class DialogOwner {
public:
    // Follows the activation from now on.
    DialogOwner();
    ~DialogOwner();
    DialogOwner(const DialogOwner&) = delete;
    DialogOwner& operator=(const DialogOwner&) = delete;

    // The window that asks: a modal dialog in front, else the active window.
    // Between two activations (a window has just closed and the window
    // manager has not yet activated another) it is the window of ours that
    // was active last and is still shown; null only when none is shown.
    QWidget* pick() const;

private:
    std::unique_ptr<QObject> m_watch;
    // Oldest first.
    std::vector<QPointer<QWidget>> m_recent;
};

// Runs a modal dialog over its parent, the window that asked. The dialog may
// be deleted while it runs (its owner closed); the result is then a
// rejection.
int runModal(QDialog& dialog);

} // namespace dv
