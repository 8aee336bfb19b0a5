/*
 * Checks that ElidingLabel keeps the text it was given while it shows a version that fits its
 * width. In the first test, each case builds a new label at 10 points and 120 by 20 pixels, sets
 * the alignment and, where asked, a smallest point size, and then sets the text. The test then
 * reads what the label shows (shownText) and the font it shows it in (shownFont). A text that is
 * too wide must keep its start and end in an ellipsis. The second test checks that blanks are
 * dropped before the ellipsis.
 */
#include "gui/widgets/ElidingLabel.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

// A label 120 pixels wide in a 10-point font, as the managers' captions are.
TEST(ElidingLabel, ATextTooWideKeepsItsStartAndIsCutAtItsEndWhateverTheAlignment) {
    const QString longName = QStringLiteral("Maximilian-Alexander  Worthington-Smythe");
    const struct {
        const char* name;
        QString text;
        Qt::Alignment alignment;
        double smallest; // 0: never smaller
        // When whole is true, the shown text must equal the input exactly, including the 40
        // trailing blanks of the padded case.
        bool whole;
    } cases[] = {
        {"short", QStringLiteral("Ann  Lee"), Qt::AlignRight, 0, true},
        {"padded field that fits", QStringLiteral("Ann  Lee") + QString(40, QLatin1Char(' ')), Qt::AlignLeft,
         0, true},
        {"long, right-aligned", longName, Qt::AlignRight | Qt::AlignVCenter, 0, false},
        {"long, left-aligned", longName, Qt::AlignLeft, 0, false},
        {"long, smaller first", longName, Qt::AlignRight, 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ElidingLabel label;
        QFont f = label.font();
        f.setPointSizeF(10);
        label.setFont(f);
        label.resize(120, 20);
        label.setAlignment(c.alignment);
        if (c.smallest > 0)
            label.setSmallestPoints(c.smallest);
        label.setText(c.text);

        EXPECT_EQ(label.text(), c.text) << "the text itself is untouched";
        const QString shown = label.shownText();
        const QFont font = label.shownFont();
        EXPECT_GE(font.pointSizeF(), c.smallest > 0 ? c.smallest : 10.0);
        // Blanks at either end are trimmed before measuring, so the padded case passes even though
        // its 40 trailing spaces are wider than 120 pixels.
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown.trimmed()), 120);
        if (c.whole) {
            EXPECT_EQ(shown, c.text);
        } else {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("Maximilian"))) << shown.toStdString();
            // U+2026 is the one-character ellipsis.
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        }
        if (c.smallest > 0) {
            EXPECT_LT(font.pointSizeF(), 10.0) << "drawn smaller before it is cut";
        }
    }
}

// Cut just after the first name, the blanks that stood before the last name
// do not stay in front of the ellipsis.
TEST(ElidingLabel, ACutAfterAWordLeavesNoBlanksBeforeTheEllipsis) {
    // This label keeps its default font, and its width is measured in that same font.
    ElidingLabel label;
    label.setText(QStringLiteral("Maximilian-Alexander  Worthington-Smythe"));
    const QFontMetrics metrics(label.font());
    // The width fits the first name, both blanks, the ellipsis and one pixel more, so a cut that
    // kept the blanks would still fit.
    label.resize(metrics.horizontalAdvance(QStringLiteral("Maximilian-Alexander  ")) +
                     metrics.horizontalAdvance(QChar(0x2026)) + 1,
                 20);
    EXPECT_EQ(label.shownText(), QStringLiteral("Maximilian-Alexander") + QChar(0x2026));
}
