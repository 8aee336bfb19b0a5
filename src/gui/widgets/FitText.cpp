/*
 * Shrinks a line edit's font half a point at a time until its text fits the box. install makes a
 * FitText that is a child of the box. It keeps the box's font at that moment as the largest and
 * refits on every textChanged. fittingFont also works alone, for any text and width.
 */
#include "gui/widgets/FitText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
constexpr double kStep = 0.5;
} // namespace

void FitText::install(QLineEdit& box) {
    new FitText(box);
}

FitText::FitText(QLineEdit& box) : QObject(&box), m_box(&box), m_own(box.font()) {
    connect(&box, &QLineEdit::textChanged, this, &FitText::refit);
    refit();
}

QFont FitText::fittingFont(const QFont& own, const QString& text, int room, double smallestPoints) {
    QFont f = own;
    double points = own.pointSizeF();
    // A font sized in pixels reports a point size of -1, so it is returned unchanged.
    if (points <= 0)
        return own;
    // Own 9 pt, least 8: tries 8.5, then 8, and stops, since 7.5 is below 8. An empty text
    // measures 0 and keeps the own font.
    while (QFontMetricsF(f).horizontalAdvance(text) > room && points - kStep >= smallestPoints) {
        points -= kStep;
        f.setPointSizeF(points);
    }
    return f;
}

void FitText::refit() {
    if (!m_box)
        return;
    // The width the box draws its text in: inside its frame and margins.
    QStyleOptionFrame option;
    option.initFrom(m_box);
    option.lineWidth = m_box->hasFrame() ? m_box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_box)
                                         : 0;
    const QRect contents = m_box->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_box);
    const QMargins margins = m_box->textMargins();
    // Two pixels of the line edit's own side margin on each side.
    const int room = contents.width() - margins.left() - margins.right() - 4;
    const QFont wanted = fittingFont(m_own, m_box->text(), room);
    // Compared first so that an unchanged fit sets no font.
    if (wanted != m_box->font())
        m_box->setFont(wanted);
}
