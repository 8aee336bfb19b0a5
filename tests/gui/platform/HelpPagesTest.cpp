#include "gui/platform/QtPlatform.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Every topic the windows open has its page among those shipped.
TEST(HelpPages, EveryTopicHasItsPage) {
    const QString folder = QDir(QStringLiteral(DUGVANE_TEST_DATA "/../../help")).absolutePath();
    dv::test::FakeShell shell;
    dv::HtmlHelp help(shell, folder);
    for (int topic : {405, 410, 415, 420, 422, 425, 515}) {
        SCOPED_TRACE(topic);
        help.showTopic(topic);
        QFile page(shell.opened.back());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        EXPECT_TRUE(page.readAll().contains("<title>"));
    }
}
