/*
 * Checks that a message box with a short text still opens wide enough for its whole title.
 */
#include "gui/platform/QtPlatform.h"

#include <QFontMetrics>
#include <QMessageBox>

#include <gtest/gtest.h>

TEST(MessageBox, ShortMessageLeavesRoomForItsWholeTitle) {
    QMessageBox box;
    dv::dressMessageBox(box, dv::Prompts::Icon::None, QString(), QStringLiteral("No Stats Selected"),
                        dv::Prompts::Buttons::Ok);
    ASSERT_EQ(box.windowTitle(), QStringLiteral("Dugvane for Baseball"));
    // The title is measured in the bold form of the box's own font.
    QFont bold = box.font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
    box.show();
    EXPECT_GE(box.width(), title + 120);
    box.hide();
}
