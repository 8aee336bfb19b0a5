/*
 * Draws a label's text whole when it fits; otherwise in a smaller font from FitText, down to a set
 * least size, and then cut at its end with an ellipsis. trimmedText and textRoom feed both
 * shownFont and shownText, so the size and the cut are measured on the same text in the same room.
 * paintEvent compares both results with the label's own text and font. It leaves the unchanged
 * case to QLabel and draws every other case itself, through the style.
 */
#include "gui/widgets/ElidingLabel.h"

#include "gui/widgets/FitText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

void ElidingLabel::setSmallestPoints(double points) {
    m_smallestPoints = points;
    update();
}

// Only trailing blanks go; leading and inner blanks stay, so "Smith   " measures as "Smith".
QString ElidingLabel::trimmedText() const {
    QString t = text();
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

QRect ElidingLabel::textRoom() const {
    // The room QLabel itself draws in: inside the frame, the margin and,
    // on a framed label, its default indent.
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        if (alignment() & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (alignment() & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    return room;
}

QFont ElidingLabel::shownFont() const {
    // A value of 0 (the default) or less means the label's own size, so fittingFont cannot shrink
    // anything and a wide text goes straight to being cut.
    const double smallest = m_smallestPoints > 0 ? m_smallestPoints : font().pointSizeF();
    return FitText::fittingFont(font(), trimmedText(), textRoom().width(), smallest);
}

QString ElidingLabel::shownText() const {
    const QString whole = trimmedText();
    // The cut is measured in the possibly smaller font, so a text that fits once shrunk comes back
    // whole.
    QString shown = QFontMetrics(shownFont()).elidedText(whole, Qt::ElideRight, textRoom().width());
    // The stored text, trailing blanks included, is returned so that paintEvent sees no change.
    if (shown == whole)
        return text();
    // "Maximilian-Alexander…", not "Maximilian-Alexander  …": the blanks
    // between first and last name mean nothing once the last name is gone.
    const QChar ellipsis(0x2026);
    if (shown.endsWith(ellipsis)) {
        shown.chop(1);
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        shown += ellipsis;
    }
    return shown;
}

void ElidingLabel::paintEvent(QPaintEvent* event) {
    const QFont shownIn = shownFont();
    const QString shown = shownText();
    // Otherwise QFrame::paintEvent draws only the frame, skipping QLabel's text, before the text
    // is drawn in textRoom.
    if (shown == text() && shownIn == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(shownIn);
    style()->drawItemText(&painter, textRoom(), int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
