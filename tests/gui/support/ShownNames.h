#pragma once

#include "gui/widgets/ElidingLabel.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace dv::test {

// A label that shows a name: the whole text when it fits; else drawn no
// smaller than 8 points and cut at its end with an ellipsis, the start kept,
// while whoever reads the label still reads the whole text.
inline void expectShownWholeOrCut(QLabel* shownIn, const QString& text, bool whole) {
    SCOPED_TRACE(shownIn->objectName().toStdString());
    auto* label = dynamic_cast<ElidingLabel*>(shownIn);
    ASSERT_NE(label, nullptr) << "a plain label cuts a long name wherever its edge falls";
    EXPECT_EQ(label->text(), text) << "others read the whole text";
    const QFont font = label->shownFont();
    EXPECT_GE(font.pointSizeF(), 8.0);
    const QString shown = label->shownText();
    EXPECT_EQ(shown == text, whole) << shown.toStdString();
    EXPECT_EQ(shown.endsWith(QChar(0x2026)), !whole) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(text.left(10))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown), label->contentsRect().width());
}

} // namespace dv::test
