#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class Forms;
class QMdiSubWindow;
class QWindow;

// A dialog that closes itself (unloads, not hides) as soon as another window
// of the program becomes the active one. Losing the focus within the program
// always comes with such an activation here, so it needs no rule of its own.
//
// A dialog never closes because it asked something, nor for a hand-over of
// the window manager's while it holds the activation (see ActivationKeeper).
// Install it in the window's load:
//     CloseOnDeactivate::install(*this, forms);
class CloseOnDeactivate : public QObject {
    Q_OBJECT
public:
    static CloseOnDeactivate& install(QWidget& window, Forms& forms);

    // A window whose activation does not count (the dialog's own shadow).
    void ignore(QWidget& companion);
    // While this holds, the dialog stays (a graph dialog's own states).
    void setKeepOpenWhile(std::function<bool()> keepOpen) { m_keepOpen = std::move(keepOpen); }

    // Another window became active: closes the dialog unless the turn is
    // none of the coach's or the dialog has not yet been the active window
    // itself. The close happens once the activation is through.
    void otherWindowActivated(QWidget* other);

private:
    CloseOnDeactivate(QWidget& window, Forms& forms);
    void subWindowActivated(QMdiSubWindow* sub);
    void focusWindowChanged(QWindow* focus);
    void closeLater();
    // The frame that stands for the window among its siblings.
    static QWidget* frameOf(QWidget* w);

    QPointer<QWidget> m_window;
    std::vector<QPointer<QWidget>> m_companions;
    std::function<bool()> m_keepOpen;
    bool m_hasBeenActive = false;
};
