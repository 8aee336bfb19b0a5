#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>

class QLineEdit;

// Keeps the whole text of a narrow box in view: a value too wide for the box
// ("40000" in a grid cell laid out for three digits) is drawn a point
// smaller at a time until it fits, and back in the box's own font once it
// fits again. Only the drawing changes; the text is the box's as typed.
class FitText : public QObject {
public:
    // The box keeps the font it has now as its largest.
    static void install(QLineEdit& box);

    // The least size of a name or title on screen: a text that would need
    // less is cut instead.
    static constexpr double ReadablePoints = 8;
    // Below this a value in a narrow box is left to scroll.
    static constexpr double SmallestPoints = 4.5;
    // The font a text needs to fit its room: its own, or smaller half a point
    // at a time, down to `smallestPoints`.
    static QFont fittingFont(const QFont& own, const QString& text, int room,
                             double smallestPoints = SmallestPoints);

private:
    explicit FitText(QLineEdit& box);
    void refit();

    QPointer<QLineEdit> m_box;
    QFont m_own;
};
