#include "gui/windows/DialogKeys.h"

#include "gui/windows/Forms.h"

#include <QKeyEvent>
#include <QPushButton>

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
    m_ownEnter.emplace_back(&box);
    return *this;
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    // Keys the focused control left alone come up to the dialog.
    if (watched == m_dialog && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter of the keypad counts; Ctrl+Enter and the like are not ours.
        const Qt::KeyboardModifiers others =
            key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier | Qt::ShiftModifier);
        if (others.toInt() != 0)
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return enter();
        case Qt::Key_Escape:
            return escape();
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool DialogKeys::enter() {
    QWidget* focus = m_dialog->focusWidget();
    for (const QPointer<QWidget>& box : m_ownEnter) {
        if (box && box == focus)
            return false;
    }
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
    if (m_cancel) {
        if (pressable(m_cancel))
            m_cancel->click();
        return true;
    }
    Forms::unload(m_dialog);
    return true;
}
