/*
 * Shows the main window built over a temporary folder and fake platform, and checks that it is
 * visible and carries the versioned caption.
 */
#include "gui/app/MDIForm1.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MainWindow, StartsOffscreenWithItsCaption) {
    QTemporaryDir dir;
    dv::test::FakePlatform fakes;
    dv::AppContext context(dv::AppPaths(dir.path(), dir.path()), fakes.platform());
    MDIForm1 window(context);
    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531"));
}
