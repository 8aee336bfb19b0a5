/*
 * Installs FitText on a frameless 28 by 15 box with no margins and an 8-point font, then sets six
 * values in turn. Only values too wide for the box may lower its font, and the text must never
 * change.
 */
#include "gui/widgets/FitText.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include <gtest/gtest.h>

// A grid cell 28 pixels wide, as the statistics grid's, without a frame.
TEST(FitText, AValueTooWideForItsBoxIsDrawnSmallerAndBackWhenItFits) {
    QLineEdit box;
    box.setFrame(false);
    box.setTextMargins(0, 0, 0, 0);
    box.resize(28, 15);
    QFont own = box.font();
    own.setPointSizeF(8);
    box.setFont(own);
    FitText::install(box);
    const struct {
        const char* text;
        bool shrinks;
    } cases[] = {{"7", false}, {"999", false}, {"40000", true}, {"-32768", true}, {"3000", true}, {"1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        box.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(box.font().pointSizeF() < own.pointSizeF(), c.shrinks) << box.font().pointSizeF();
        EXPECT_LE(QFontMetricsF(box.font()).horizontalAdvance(box.text()), 28 - 4);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.text)) << "the value itself is untouched";
    }
}
