#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// A window of its own (a dialog, a graph, the calendar) that gives the
// activation back to the window it was opened from when it closes while it
// is the active one (Escape, Cancel, Exit, its own command): the window
// manager would hand it to the main window, as it never picks a tool window,
// and the opener would be left open behind the main window. Closed because
// the user activated another window, it leaves the activation there.
// Install it in the window's load:
//     ReturnFocus::install(*this);
class ReturnFocus : public QObject {
public:
    static ReturnFocus& install(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ReturnFocus(QWidget& window);

    QPointer<QWidget> m_window;
    // The window that was active when this one came up.
    QPointer<QWidget> m_opener;
};
