#include "gui/windows/ActivationKeeper.h"
#include "gui/support/Activation.h"
#include "gui/support/Keys.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace dv;
using dv::test::activeAgain;
using dv::test::becomesActive;
using dv::test::handedTo;

namespace {

// What the window system has queued is through: the keeper's answer to it too.
void settle() {
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// The main window and a tool window of the program, as the window manager
// sees them: it hands the activation to the main window, never to a tool
// window, when one of ours closes.
struct Desk : ::testing::Test {
    void SetUp() override {
        ActivationKeeper::start();
        main.setWindowTitle(QStringLiteral("main"));
        main.show();
        tool.show();
        ASSERT_TRUE(becomesActive(tool));
    }

    // The coach's own turn to the main window: a press, then the activation.
    void coachTurnsToMain() {
        test::pressKey(main, Qt::Key_Shift);
        ASSERT_TRUE(becomesActive(main));
        settle();
    }

    QWidget main;
    QWidget tool{nullptr, Qt::Tool};
};

} // namespace

// The message answered, the window that asked has the activation back and
// keeps it against the window manager's hand-overs until the coach presses
// something; the key that answered is no such press.
TEST_F(Desk, AnAnsweredMessageGivesTheActivationBackToTheWindowThatAskedUntilTheCoachActs) {
    test::answerAMessage(&tool);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(handedTo(main));
    EXPECT_TRUE(activeAgain(tool)) << "the window that asked did not take the activation back";

    coachTurnsToMain();
    EXPECT_TRUE(main.isActiveWindow())
        << "the window took back the activation the coach gave the main window";

    // A message that stands over no window leaves a hold of the window
    // taking up where it was.
    ASSERT_TRUE(becomesActive(tool));
    ActivationKeeper::hold(tool);
    test::answerAMessage(nullptr);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(handedTo(main));
    EXPECT_TRUE(activeAgain(tool)) << "the key that answered the message counted as the coach's choice";
}

// Closed by its own doing, a window gives the activation to the one it was
// opened from; closed after the coach turned to another window, it leaves
// the activation where he put it.
TEST_F(Desk, AWindowClosedByItsOwnDoingGivesTheActivationToItsOpener) {
    QWidget dialog(nullptr, Qt::Tool);
    ActivationKeeper::returnOnClose(dialog);
    dialog.show();
    ASSERT_TRUE(becomesActive(dialog));
    dialog.close();
    ASSERT_TRUE(handedTo(main));
    EXPECT_TRUE(activeAgain(tool)) << "the opener did not have the activation back";

    coachTurnsToMain();
    ASSERT_TRUE(becomesActive(tool));
    dialog.show();
    ASSERT_TRUE(becomesActive(dialog));
    coachTurnsToMain();
    dialog.close();
    settle();
    EXPECT_TRUE(main.isActiveWindow()) << "the opener took the activation from the window the coach chose";
}

// A window the program opens is its own choice: the window that held the
// activation does not take it from the new one.
TEST_F(Desk, AWindowTheProgramShowsEndsTheHold) {
    ActivationKeeper::hold(tool);
    QWidget opened(nullptr, Qt::Tool);
    opened.show();
    ASSERT_TRUE(becomesActive(opened));
    settle();
    EXPECT_TRUE(opened.isActiveWindow()) << "the held window took the activation from the window just opened";
    EXPECT_FALSE(ActivationKeeper::holds(tool));
}
