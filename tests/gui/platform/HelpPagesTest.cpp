#include "gui/platform/QtPlatform.h"
#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every topic the windows open has its page among those shipped.
TEST(HelpPages, EveryTopicHasItsPage) {
    const QString folder = QDir(QStringLiteral(DUGVANE_TEST_DATA "/../../help")).absolutePath();
    dv::test::FakeShell shell;
    dv::test::FakePrompts prompts;
    dv::HtmlHelp help(shell, prompts, folder);
    for (int topic : {405, 410, 415, 420, 422, 425, 515}) {
        SCOPED_TRACE(topic);
        help.showTopic(dv::Asker{}, topic);
        QFile page(shell.opened.back());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        EXPECT_TRUE(page.readAll().contains("<title>"));
    }
}

// The opener may fail at once (none to start) or when it ends, after the
// help command has returned: either is said, with the page's place.
TEST(HelpPages, APageTheDesktopCannotShowIsSaidWithItsPlace) {
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later);
        dv::test::FakeShell shell;
        shell.succeed = false;
        shell.later = later;
        dv::test::FakePrompts prompts;
        dv::HtmlHelp help(shell, prompts, QStringLiteral("/opt/help"));
        prompts.expect(
            dv::Prompts::Icon::Warning, QString(),
            QStringLiteral("The help page could not be shown: no program on this desktop is set up to "
                           "open it.\nIt is /opt/help/topic-410.html"));
        help.showTopic(dv::Asker{}, 410);
        EXPECT_EQ(shell.opened, QStringList{QStringLiteral("/opt/help/topic-410.html")});
        EXPECT_EQ(prompts.allShown(), !later);
        shell.endPending();
        EXPECT_TRUE(prompts.allShown());
    }
}

namespace {

// An opener of the test's own making: it notes its arguments, one a line,
// and ends with the given status.
QString writeOpener(const QString& folder, int status) {
    const QString path = folder + QStringLiteral("/opener");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write(
        QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1/args'; done\nexit %2\n")
            .arg(folder)
            .arg(status)
            .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Waits, with a bound, for the failure the opener's end brings.
QString failureOf(dv::QtShell& shell, const QString& target) {
    QString cause;
    bool told = false;
    shell.open(target, [&](const QString& why) {
        cause = why;
        told = true;
    });
    QElapsedTimer waited;
    waited.start();
    while (!told && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return told ? cause : QStringLiteral("(nothing told)");
}

} // namespace

// xdg-open starts, finds no program for the page and ends with status 3:
// that is a failure, told when the opener ends, and the program never waits
// for it. The target goes as one argument, never read as an option.
TEST(DesktopOpener, AnOpenerThatEndsInErrorIsToldAndTheTargetIsOneArgument) {
    QTemporaryDir dir;
    dv::QtShell shell(writeOpener(dir.path(), 3));
    const QString page = dir.path() + QStringLiteral("/-x Hawks page.htm");
    EXPECT_EQ(failureOf(shell, page), QStringLiteral("no program on this desktop is set up to open it"));
    QFile args(dir.path() + QStringLiteral("/args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), page + QStringLiteral("\n"));

    dv::QtShell missing(dir.path() + QStringLiteral("/no-such-opener"));
    EXPECT_TRUE(failureOf(missing, page)
                    .startsWith(QStringLiteral("the desktop's opener (") + dir.path() +
                                QStringLiteral("/no-such-opener) could not be started")));

    EXPECT_EQ(dv::QtShell::failureOf(0, false), QString());
    EXPECT_EQ(dv::QtShell::failureOf(4, false), QStringLiteral("the program that opens it failed"));
    EXPECT_EQ(dv::QtShell::failureOf(7, false), QStringLiteral("the desktop's opener ended with status 7"));
    EXPECT_EQ(dv::QtShell::failureOf(0, true), QStringLiteral("the desktop's opener stopped unexpectedly"));
}

TEST(MessageBoxes, ShowTheirTextAsTypedNeverAsMarkup) {
    QMessageBox box;
    const QString text = QStringLiteral("Delete the team <i>Hawks</i>?");
    dv::dressMessageBox(box, dv::Prompts::Icon::Question, QString(), text, dv::Prompts::Buttons::YesNo);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.text(), text);
    EXPECT_EQ(box.windowTitle(), dv::kAppTitle);
}
