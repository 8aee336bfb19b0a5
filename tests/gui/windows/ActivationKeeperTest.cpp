#include "gui/windows/ActivationKeeper.h"
#include "gui/support/Activation.h"
#include "gui/support/Keys.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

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

// A window opened by a press on another is that one's, though the toolkit
// still calls a third window active (the window manager's activation comes
// after the press): closed by its own doing, it gives the activation back to
// the window it was opened from.
TEST_F(Desk, AWindowGoesBackToTheWindowWhosePressOpenedItNotToTheOneTheToolkitCallsActive) {
    ASSERT_TRUE(tool.isActiveWindow());
    QWidget dialog(nullptr, Qt::Tool);
    ActivationKeeper::returnOnClose(dialog);
    test::pressKey(main, Qt::Key_Alt);
    ASSERT_TRUE(tool.isActiveWindow()) << "the press moved the activation by itself";
    dialog.show();
    ASSERT_TRUE(becomesActive(dialog));
    dialog.close();
    EXPECT_TRUE(activeAgain(main)) << "the dialog went back to the window the toolkit called active";
}

namespace {

// A display blind to the coach's presses outside the program, as Xwayland
// is, told by each row what the X server says and when the window manager
// answers.
class BlindDisplay : public DisplayWatch {
public:
    explicit BlindDisplay(bool answers) : m_answers(answers) {}
    bool blind() const override { return true; }
    void askWindowManager() override { ++asked; }
    bool windowManagerAnswers() const override { return m_answers; }
    bool pointerInOurWindows() override { return false; }
    void seePressesOutside(bool) override {}
    int asked = 0;

private:
    bool m_answers;
};

struct BlindDesk : Desk {
    void TearDown() override { ActivationKeeper::watch(nullptr); }

    // The tool window as one that closes when the coach turns away from it,
    // told so where a work area in the main window hears of it: at the focus
    // Qt gives the main window, before it calls it the active one.
    void closesWhenTurnedFrom() {
        main.winId();
        main.windowHandle()->installEventFilter(&m_turnWatch);
    }

    struct TurnWatch : QObject {
        explicit TurnWatch(QWidget& window) : window(window) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::FocusIn && window.isVisible())
                ActivationKeeper::handedAway(window, [this] { window.close(); });
            return false;
        }
        QWidget& window;
    } m_turnWatch{tool};

    BlindDisplay* display = nullptr;
    DisplayWatch::Listener* told = nullptr;

    void watch(bool answers) {
        auto blind = std::make_unique<BlindDisplay>(answers);
        display = blind.get();
        told = &ActivationKeeper::watch(std::move(blind));
    }

    // The X server tells of each focus it gives before Qt makes it an
    // activation.
    bool focusTo(QWidget& w) {
        told->focusGiven(w.internalWinId());
        return handedTo(w);
    }
};

} // namespace

// The window manager's hand-over at the close, told by the X server before
// its answer, is its own however late the toolkit passes it on: a window
// that closes when the coach turns away stays and has the activation back.
// A bare activation after the answer is the coach's turn.
TEST_F(BlindDesk, AHandOverToldBeforeTheWindowManagersAnswerIsItsOwnWheneverTheToolkitPassesItOn) {
    watch(true);
    closesWhenTurnedFrom();
    ActivationKeeper::hold(tool);
    EXPECT_EQ(display->asked, 1) << "the window manager was not asked when it is done";
    told->focusGiven(main.internalWinId());
    told->windowManagerDone();
    EXPECT_FALSE(ActivationKeeper::holds(tool)) << "the hold outlasted the window manager's answer";
    ASSERT_TRUE(handedTo(main));
    EXPECT_TRUE(activeAgain(tool)) << "the window manager's hand-over was taken for the coach's turn";
    ASSERT_TRUE(tool.isVisible()) << "the window closed at the window manager's hand-over";

    ASSERT_TRUE(focusTo(main));
    settle();
    EXPECT_TRUE(main.isActiveWindow()) << "the coach's turn after the answer was taken back";
    EXPECT_FALSE(tool.isVisible()) << "the window stayed up when the coach turned away from it";
}

// Where the window manager answers, a hold lasts until it does, whatever it
// hands over meanwhile; where it was never heard to answer, the first
// hand-over taken back ends the hold, so the coach's next turn stands.
TEST_F(BlindDesk, AHoldEndsAtTheAnswerOrWhereNoneComesAtTheFirstTakeBack) {
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "a window manager that answers" : "one never heard to answer");
        watch(answers);
        ASSERT_TRUE(becomesActive(tool));
        ActivationKeeper::hold(tool);
        ASSERT_TRUE(focusTo(main));
        EXPECT_TRUE(activeAgain(tool)) << "the window manager's hand-over stood";
        EXPECT_EQ(ActivationKeeper::holds(tool), answers);
        if (answers) {
            ASSERT_TRUE(focusTo(main));
            EXPECT_TRUE(activeAgain(tool)) << "a second hand-over before the answer stood";
            told->windowManagerDone();
        }
        ASSERT_TRUE(focusTo(main));
        settle();
        EXPECT_TRUE(main.isActiveWindow()) << "the coach's turn was taken back";
    }
}
