#include "gui/platform/QtPlatform.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <gtest/gtest.h>

// Every topic the windows open has its page among those shipped.
TEST(HelpPages, EveryTopicHasItsPage) {
    const QString folder = QDir(QStringLiteral(DUGVANE_TEST_DATA "/../../help")).absolutePath();
    dv::test::FakeShell shell;
    dv::test::FakePrompts prompts;
    dv::HtmlHelp help(shell, prompts, folder);
    for (int topic : {405, 410, 415, 420, 422, 425, 515}) {
        SCOPED_TRACE(topic);
        help.showTopic(topic);
        QFile page(shell.opened.back());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        EXPECT_TRUE(page.readAll().contains("<title>"));
    }
}

TEST(HelpPages, APageNoBrowserCanShowIsSaidWithItsPlace) {
    dv::test::FakeShell shell;
    shell.succeed = false;
    dv::test::FakePrompts prompts;
    dv::HtmlHelp help(shell, prompts, QStringLiteral("/opt/help"));
    prompts.expect(dv::Prompts::Icon::Information, QString(),
                   QStringLiteral("The help page could not be shown: no web browser is set up on this desktop. "
                                  "The page is /opt/help/topic-410.html"));
    help.showTopic(410);
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("/opt/help/topic-410.html")});
}

TEST(MessageBoxes, ShowTheirTextAsTypedNeverAsMarkup) {
    QMessageBox box;
    const QString text = QStringLiteral("Delete the team <i>Hawks</i>?");
    dv::dressMessageBox(box, dv::Prompts::Icon::Question, QString(), text, dv::Prompts::Buttons::YesNo);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.text(), text);
    EXPECT_EQ(box.windowTitle(), dv::kAppTitle);
}
