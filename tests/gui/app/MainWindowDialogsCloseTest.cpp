#include "gui/support/Activation.h"
#include "gui/support/Keys.h"
#include "gui/support/ShellFixture.h"

#include "gui/app/MDIForm1.h"
#include "gui/app/Orvel.h"
#include "gui/backup/copydat.h"
#include "gui/backup/restore.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <functional>

using dv::test::activeAgain;
using dv::test::becomesActive;
using dv::test::handedTo;

namespace {

// The about box, Backup and Restore, opened from the main window's menu. A
// tool window of ours stands beside the main window, as the Game Filter
// does: the window manager may hand the activation to it.
class MainWindowDialogs : public dv::test::ShellFixture {
protected:
    void SetUp() override {
        loadHawks();
        main = &mainWindow();
        other.show();
        ASSERT_TRUE(becomesActive(*main));
    }

    static void settleAll() {
        for (int round = 0; round < 3; ++round)
            settle();
    }

    QWidget* main = nullptr;
    QWidget other{nullptr, Qt::Tool};
};

struct Dialog {
    const char* name;
    std::function<QWidget&(Forms&)> open;
    std::function<void(QWidget&)> closeByItsButton;
};

const Dialog kDialogs[] = {
    {"about", [](Forms& f) -> QWidget& { return f.get<Orvel>(); },
     [](QWidget& w) { static_cast<Orvel&>(w).Command1_Click(); }},
    {"backup", [](Forms& f) -> QWidget& { return f.get<copydat>(); },
     [](QWidget& w) { static_cast<copydat&>(w).Command3_Click(); }},
    {"restore", [](Forms& f) -> QWidget& { return f.get<::restore>(); },
     [](QWidget& w) { static_cast<::restore&>(w).Command3_Click(); }},
};

} // namespace

// Closed by its own button, the dialog leaves the main window active, and the
// main window keeps it against the window manager's hand-over; closed because
// the coach turned to another window, it leaves him there.
TEST_F(MainWindowDialogs, ClosedByItsButtonReturnToTheMainWindowButNotAfterTheCoachTurnedAway) {
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.name);
        QPointer<QWidget> dialog = &d.open(*forms);
        Forms::show(*dialog);
        ASSERT_TRUE(becomesActive(*dialog));
        d.closeByItsButton(*dialog);
        ASSERT_TRUE(handedTo(other));
        EXPECT_TRUE(activeAgain(*main)) << "the main window did not take the activation back";
        settleAll();
        EXPECT_TRUE(dialog.isNull()) << "the dialog did not close";

        dialog = &d.open(*forms);
        Forms::show(*dialog);
        ASSERT_TRUE(becomesActive(*dialog));
        dv::test::pressKey(other, Qt::Key_Shift);
        ASSERT_TRUE(becomesActive(other));
        settleAll();
        EXPECT_TRUE(dialog.isNull()) << "the dialog stayed up when the coach turned away";
        EXPECT_TRUE(other.isActiveWindow()) << "the main window took the activation the coach gave another window";
        ASSERT_TRUE(becomesActive(*main));
    }
}
