#include "gui/windows/DialogKeys.h"

#include "gui/windows/Forms.h"

#include <QKeyEvent>
#include <QPushButton>

#include <utility>

namespace {

bool pressable(const QPushButton* button) {
    return button && button->isVisibleTo(button->window()) && button->isEnabled();
}

} // namespace

DialogKeys& DialogKeys::install(QWidget& dialog) {
    return *new DialogKeys(dialog);
}

DialogKeys::DialogKeys(QWidget& dialog) : QObject(&dialog), m_dialog(&dialog) {
    dialog.installEventFilter(this);
}

DialogKeys& DialogKeys::setDefault(QPushButton* button) {
    QPointer<QPushButton> kept(button);
    return setDefault([kept] { return kept.data(); });
}

DialogKeys& DialogKeys::setDefault(std::function<QPushButton*()> button) {
    m_default = std::move(button);
    return *this;
}

DialogKeys& DialogKeys::setCancel(QPushButton* button) {
    m_cancel = button;
    return *this;
}

DialogKeys& DialogKeys::leaveEnterTo(QWidget& box) {
    box.installEventFilter(this);
    return *this;
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool isEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched != m_dialog) {
        // A box of its own Enter: what it does may move the focus before
        // the key comes up to the dialog, so the key is known by its start.
        m_enterInOwnBox = isEnter;
        return false;
    }
    if (std::exchange(m_enterInOwnBox, false) && isEnter)
        return false;
    // Keys the focused control left alone come up to the dialog. Enter of
    // the keypad counts; Ctrl+Enter and the like are not ours.
    const Qt::KeyboardModifiers others =
        key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier | Qt::ShiftModifier);
    if (others.toInt() != 0)
        return false;
    if (isEnter)
        return enter();
    if (key->key() == Qt::Key_Escape)
        return escape();
    return false;
}

bool DialogKeys::enter() {
    // A dialog that its own button has just closed takes no more keys.
    if (!m_dialog->isVisible())
        return false;
    QWidget* focus = m_dialog->focusWidget();
    if (auto* focused = qobject_cast<QPushButton*>(focus); focused && m_dialog->isAncestorOf(focused)) {
        if (pressable(focused))
            focused->click();
        return true;
    }
    QPushButton* button = m_default ? m_default() : nullptr;
    if (!pressable(button))
        return false;
    button->click();
    return true;
}

bool DialogKeys::escape() {
    if (!m_dialog->isVisible())
        return false;
    if (m_cancel) {
        if (pressable(m_cancel))
            m_cancel->click();
        return true;
    }
    Forms::unload(m_dialog);
    return true;
}
