#include "gui/platform/QtPlatform.h"

#include <QFontMetrics>
#include <QMessageBox>

#include <gtest/gtest.h>

TEST(MessageBox, ShortMessageLeavesRoomForItsWholeTitle) {
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Dugvane for Baseball"));
    box.setText(QStringLiteral("No Stats Selected"));
    box.setStandardButtons(QMessageBox::Ok);
    QFont bold = box.font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
    dv::widenForTitle(box);
    box.show();
    EXPECT_GE(box.width(), title + 120);
    box.hide();
}
