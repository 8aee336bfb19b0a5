#include "desktop/DesktopDriver.h"

#include "core/common/Settings.h"
#include "gui/app/Artwork.h"
#include "gui/app/Form2.h"
#include "gui/app/MDIForm1.h"
#include "gui/lineup/frmLSummary.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace dv;
using namespace dv::desktop;

namespace {

// The program as a coach starts it: the splash, its two timers, then the
// main window on the last team with its Team Manager.
TEST(OnTheDesktopAtStart, TheSplashLoadsTheLastTeamAndTheMainWindowFollows) {
    Desktop d;
    ASSERT_TRUE(d.startThroughSplash()) << "the main window never followed the splash";
    EXPECT_EQ(d.main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531\\Hawks\\"));
    EXPECT_EQ(d.window("Form2"), nullptr);
    QWidget* team = d.window("frmTeam");
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->isVisible());
    EXPECT_TRUE(mappedOnScreen(d.main));
    EXPECT_TRUE(d.fakes.prompts->allShown());
}

TEST(OnTheDesktopAtStart, WithoutALastTeamTheMainWindowFollowsWithTheTeamsDialog) {
    Desktop d;
    ASSERT_TRUE(d.startThroughSplash(Desktop::LastTeam::None)) << "the main window never followed the splash";
    EXPECT_EQ(d.window("frmTeam"), nullptr);
    EXPECT_TRUE(d.main->isVisible());
    EXPECT_TRUE(d.fakes.prompts->allShown());
}

// The window manager shows the main window's icon in its title bar, task-bar
// entry and Alt+Tab from the pictures the window hands it: each is the
// program's own, drawn for its size, the small ones a title bar asks for too.
TEST(OnTheDesktopAtStart, TheMainWindowHandsTheWindowManagerTheProgramsIcon) {
    Desktop d;
    ASSERT_TRUE(d.start()) << "the main window did not come up";
    // Every number of the property, comma-separated: width, height, then
    // the pixels row by row as ARGB, for each picture in turn. Unbounded,
    // xprop would stop at 250000 bytes.
    const QString property =
        xTool(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(d.main->winId()), QStringLiteral("-notype"),
               QStringLiteral("-len"), QStringLiteral("4000000"), QStringLiteral("-f"),
               QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"), QStringLiteral("=$0+"),
               QStringLiteral("_NET_WM_ICON")});
    const qsizetype equals = property.indexOf(QLatin1Char('='));
    ASSERT_GE(equals, 0) << "the main window hands the window manager no icon: " << property.toStdString();
    std::vector<quint32> numbers;
    for (const QString& number : property.mid(equals + 1).split(QLatin1Char(','))) {
        bool ok = false;
        numbers.push_back(number.trimmed().toUInt(&ok));
        ASSERT_TRUE(ok) << "not a number: " << number.toStdString();
    }
    QList<int> sides;
    for (std::size_t at = 0; at < numbers.size();) {
        ASSERT_LE(at + 2, numbers.size());
        const int side = int(numbers[at]);
        ASSERT_EQ(numbers[at + 1], numbers[at]) << "a picture that is not square";
        at += 2;
        ASSERT_LE(at + std::size_t(side) * std::size_t(side), numbers.size());
        const QImage own = drawProgramIcon(side).convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                differing += numbers[at++] != own.pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << "the picture of " << side << " pixels is not the program's";
        sides << side;
    }
    for (const int side : {16, 18, 24, 32, 48, 256})
        EXPECT_TRUE(sides.contains(side)) << "no picture of " << side << " pixels";
}

// The first settings write fails (the settings file is a folder) and the
// coach answers its message only after the splash's three-second timer has
// fired under it: the start goes on to the main window on the last team.
TEST(OnTheDesktopAtStart, AStartUpMessageAnsweredAfterThreeSecondsLeavesTheStartWhole) {
    Desktop d(MessageBoxes::Real);
    ASSERT_TRUE(QDir().mkpath(d.context.paths.settingsFolder() + QStringLiteral("/") + kVaneIni));
    QPointer<QWidget> splashSeen;
    bool timerFiredUnderTheMessage = false;
    d.onMessageBox([&](QMessageBox& box) {
        splashSeen = d.window("Form2");
        auto* splash = qobject_cast<Form2*>(splashSeen.data());
        // However long the machine takes: until the three-second timer,
        // running when the message came, has fired under it.
        timerFiredUnderTheMessage =
            splash && splash->Timer1->isActive() && waitFor([splash] { return !splash->Timer1->isActive(); });
        EXPECT_TRUE(waitFor([&box] { return box.isActiveWindow() && hasKeyboard(&box); }))
            << "the message lost the keyboard when the timer fired";
        ASSERT_TRUE(pressKeys({QStringLiteral("Return")}));
    });
    ASSERT_TRUE(d.startThroughSplash()) << "the main window never followed the splash";
    EXPECT_TRUE(timerFiredUnderTheMessage);
    EXPECT_TRUE(d.messageBoxesAnswered());
    ASSERT_EQ(d.messageBoxTexts.size(), 1);
    EXPECT_TRUE(d.messageBoxTexts[0].startsWith(QStringLiteral("The setting ddir could not be saved")))
        << d.messageBoxTexts[0].toStdString();
    EXPECT_EQ(d.main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531\\Hawks\\"));
    EXPECT_EQ(d.window("filefrm"), nullptr) << "the Teams dialog came as if no team were there";
    EXPECT_TRUE(splashSeen.isNull());
}

// The coach chooses the Stats Manager, then the Schedule Manager, then at
// once the Stats Manager again, by keys. The Schedule Manager's step is held
// until after the second choice, where a quick coach puts it on any machine.
TEST(OnTheDesktopManagers, TheManagerChosenAgainStaysAndTheOneChosenBetweenCloses) {
    Desktop d;
    ASSERT_TRUE(d.start());
    d.menuByKeys("mnuWindow", "mnuStats");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(d.managersSettled());
    QPointer<QWidget> stats = d.window("frmBatStats");
    ASSERT_FALSE(stats.isNull()) << "the Stats Manager did not open";

    HeldTimer scheduleStep("frmSchedule", "Timer1");
    QObject::connect(d.main->mnuStats, &QAction::triggered, &scheduleStep,
                     [&scheduleStep] { scheduleStep.release(); });
    d.menuByKeys("mnuWindow", "mnuSchedule");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    QPointer<QWidget> schedule;
    ASSERT_TRUE(waitFor([&] { return (schedule = d.window("frmSchedule")) && schedule->isVisible(); }))
        << "the Schedule Manager did not open";
    d.menuByKeys("mnuWindow", "mnuStats");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(d.managersSettled());

    ASSERT_FALSE(stats.isNull()) << "the Stats Manager, chosen last, closed";
    EXPECT_EQ(d.window("frmBatStats"), stats.data());
    EXPECT_TRUE(waitFor([&] { return stats && stats->isVisible() && d.main->isActiveWindow(); }));
    EXPECT_TRUE(schedule.isNull()) << "the Schedule Manager, chosen before it, is still there";
    EXPECT_EQ(d.window("frmSchedule"), nullptr);
    for (QAction* item : {d.main->mnumain, d.main->mnuteam, d.main->mnuSchedule, d.main->mnuLineup})
        EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
    EXPECT_TRUE(d.main->mnuStats->isChecked()) << "the Window menu does not tick the Stats Manager";
    EXPECT_TRUE(mappedOnScreen(d.main));
}

// The coach opens the Game Filter from the Stats Manager and, while it is
// up, chooses the Stats Manager again from the Window menu: its step closes nothing of
// its own, and the filter stays up with what was chosen in it.
TEST(OnTheDesktopManagers, TheManagerChosenAgainKeepsItsGameFilter) {
    Desktop d;
    ASSERT_TRUE(d.start());
    d.menu("mnuWindow", "mnuStats");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(d.managersSettled());
    d.choose("frmBatStats", "cboGame", 1);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    d.click("frmBatStats", "Command6");
    QPointer<QWidget> filter;
    ASSERT_TRUE(waitFor([&] { return (filter = d.window("frmFilter")) && filter->isVisible(); }))
        << "the Game Filter did not open";

    d.menu("mnuWindow", "mnuStats");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(d.managersSettled());
    ASSERT_FALSE(filter.isNull()) << "the Game Filter closed when its manager was chosen again";
    EXPECT_TRUE(filter->isVisible());
    EXPECT_EQ(d.window("frmFilter"), filter.data());
    EXPECT_TRUE(d.window("frmBatStats") != nullptr);
}

// Records which window a press of the mouse reaches.
class PressSeen : public QObject {
public:
    PressSeen() { qApp->installEventFilter(this); }
    QPointer<QWidget> pressed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && !pressed)
            pressed = static_cast<QWidget*>(watched);
        return false;
    }
};

// The coach opens the lineup summary, which comes up in the work area over
// its manager, then chooses the Lineup Manager again from the Window menu:
// the summary stays up in front of the manager, where a click reaches it,
// and the Window menu ticks the Lineup Manager.
TEST(OnTheDesktopManagers, TheManagerChosenAgainKeepsItsSummaryInFront) {
    Desktop d;
    ASSERT_TRUE(d.start());
    openLineupSummary(d);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    QPointer<QWidget> summary;
    ASSERT_TRUE(waitFor([&] { return (summary = d.window("frmLSummary")) && summary->isVisible(); }))
        << "the summary did not open";
    QPointer<QWidget> lineup = d.window("frmLineup");
    ASSERT_FALSE(lineup.isNull());

    d.menu("mnuWindow", "mnuLineup");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(d.managersSettled());
    ASSERT_FALSE(summary.isNull()) << "the summary closed when its manager was chosen again";
    ASSERT_FALSE(lineup.isNull());
    EXPECT_TRUE(summary->isVisible());
    QMdiArea* area = d.main->mdiArea();
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), frameOf(summary))
        << "the summary is behind its manager";
    EXPECT_TRUE(waitFor([&] {
        return d.main->isActiveWindow() && area->activeSubWindow() == frameOf(summary);
    })) << "the summary is not the active window";
    for (QAction* item : {d.main->mnumain, d.main->mnuteam, d.main->mnuSchedule, d.main->mnuStats})
        EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
    EXPECT_TRUE(d.main->mnuLineup->isChecked()) << "the Window menu does not tick the Lineup Manager";

    PressSeen press;
    ASSERT_TRUE(clickAt(globalRect(summary).center()));
    ASSERT_TRUE(waitFor([&] { return !press.pressed.isNull(); })) << "the click reached no window of ours";
    EXPECT_TRUE(summary && (press.pressed == summary || summary->isAncestorOf(press.pressed)))
        << "the click at the summary reached " << press.pressed->objectName().toStdString();
}

// The lineup summary marks an inning whose positions are not all filled by
// flashing its number: seen on the screen, the number's place changes look.
TEST(OnTheDesktopLineup, TheSummaryFlashesAnIncompleteInning) {
    if (onXwayland())
        GTEST_SKIP() << "the root window of a rootless Xwayland shows none of the windows on it";
    Desktop d;
    ASSERT_TRUE(d.start());
    openLineupSummary(d);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    QPointer<frmLSummary> summary;
    ASSERT_TRUE(waitFor([&] {
        summary = qobject_cast<frmLSummary*>(d.window("frmLSummary"));
        return summary && summary->isVisible() && placed(summary->window());
    })) << "the summary did not open";

    // One player fills one position: the first inning is incomplete.
    QLabel* number = summary->L1[1];
    const QRect place(number->mapToGlobal(QPoint(0, 0)), number->size());
    auto screenAt = [&place] {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
            .toImage();
    };
    QImage shown;
    QImage hidden;
    EXPECT_TRUE(waitFor([&] {
        if (!summary)
            return false;
        const bool visible = number->isVisible();
        QCoreApplication::processEvents();
        const QImage now = screenAt();
        // The screen is read after the change has been drawn: the label's
        // state is the same before and after the grab.
        if (number->isVisible() == visible)
            (visible ? shown : hidden) = now;
        return !shown.isNull() && !hidden.isNull() && shown != hidden;
    })) << "the incomplete inning's number never changed its look on the screen";
    EXPECT_TRUE(summary->Timer1->isActive());
}

} // namespace
