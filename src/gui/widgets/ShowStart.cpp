#include "gui/widgets/ShowStart.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

void ShowStart::install(QLineEdit& box) {
    // Once is enough: a second watcher would only repeat the first.
    if (box.findChild<ShowStart*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new ShowStart(box);
}

void ShowStart::installInside(QWidget& window) {
    for (QLineEdit* box : window.findChildren<QLineEdit*>())
        install(*box);
}

ShowStart::ShowStart(QLineEdit& box) : QObject(&box), m_box(&box) {
    // A box tells the user's edits from the program's by textEdited, which
    // comes before textChanged and the cursor's move.
    connect(&box, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(&box, &QLineEdit::textChanged, this, [this] { textChanged(); });
    connect(&box, &QLineEdit::cursorPositionChanged, this, [this](int, int to) { cursorMoved(to); });
    box.installEventFilter(this);
    // A combo box hands its own focus events straight to its line box,
    // past the line box's filters: the combo box is watched as well.
    if (auto* combo = qobject_cast<QComboBox*>(box.parentWidget()); combo && combo->lineEdit() == &box)
        combo->installEventFilter(this);
    toStart();
}

QLineEdit* ShowStart::box() const {
    return qobject_cast<QLineEdit*>(m_box.data());
}

void ShowStart::textChanged() {
    m_editMovesCursor = m_edited;
    const bool byProgram = !m_edited;
    m_edited = false;
    QLineEdit* const b = box();
    if (byProgram && b && !b->hasFocus())
        toStart();
}

void ShowStart::cursorMoved(int to) {
    if (m_editMovesCursor) {
        m_editMovesCursor = false;
        return;
    }
    // The program setting the text the box holds already moves the cursor
    // to its end without changing the text. A selection made by the program
    // (select all, then paste over it) is left as it is.
    QLineEdit* const b = box();
    if (b && !b->hasFocus() && to > 0 && to == b->text().size() && !b->hasSelectedText())
        toStart();
}

bool ShowStart::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && box()) {
        m_editMovesCursor = false;
        // A switch to another window or a popup (the combo box's list, a
        // context menu) is not leaving the box: the user comes back to his
        // cursor and selection as he left them.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            toStart();
    }
    return QObject::eventFilter(watched, event);
}

void ShowStart::toStart() {
    // Also drops a selection, which a Tab into the box makes of the whole
    // text and which would keep its end in view.
    QLineEdit* const b = box();
    if (b && (b->cursorPosition() != 0 || b->hasSelectedText()))
        b->setCursorPosition(0);
}
