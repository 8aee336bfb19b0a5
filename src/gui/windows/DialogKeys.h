#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;

// Enter and Escape in a dialog of the program's own, as a desktop user
// expects them and as the message boxes already take them: Enter presses the
// focused button, or else the dialog's default button; Escape presses its
// cancel button, or closes the dialog when it has none. A button hidden or
// disabled is not pressed. Install it in the window's load:
//     DialogKeys::install(*this).setDefault(cmdPrint).setCancel(cmdCancel);
class DialogKeys : public QObject {
public:
    static DialogKeys& install(QWidget& dialog);

    DialogKeys& setDefault(QPushButton* button);
    // A default that follows the dialog's state (the Teams dialog's mode).
    DialogKeys& setDefault(std::function<QPushButton*()> button);
    DialogKeys& setCancel(QPushButton* button);
    // A box that acts on Enter itself keeps it: the default is not pressed
    // on top of what the box does.
    DialogKeys& leaveEnterTo(QWidget& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DialogKeys(QWidget& dialog);
    bool enter();
    bool escape();

    QPointer<QWidget> m_dialog;
    std::function<QPushButton*()> m_default;
    QPointer<QPushButton> m_cancel;
    bool m_enterInOwnBox = false;
};
