#pragma once

#include <QLabel>

// A label for a name that may be longer than the label: the text is drawn
// whole when it fits; otherwise, optionally, a little smaller, and then cut
// at its end with an ellipsis, so that the name's start always shows,
// whatever the alignment. Trailing blanks of a stored field take no room.
// Only the drawing changes: text() is the text as set, for those who read it.
class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The least size a text too wide is drawn at before it is cut; at or
    // above the label's own size, a text is cut without being made smaller.
    void setSmallestPoints(double points);

    // What is drawn and in which font.
    QString shownText() const;
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString trimmedText() const;
    QRect textRoom() const;

    double m_smallestPoints = 0;
};
