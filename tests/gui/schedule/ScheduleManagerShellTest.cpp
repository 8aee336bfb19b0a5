// The Schedule Manager as the main window's Window menu opens and closes it.
#include "gui/support/ShellFixture.h"

#include "gui/schedule/frmSchedule.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace dv;

namespace {

// Fixture that opens the Schedule Manager by calling the main window's menu handler, so the menu
// check mark and the subwindow placement come from the same path a user's click takes.
struct ScheduleFromMenu : test::ShellFixture {
    frmSchedule& openFromMenu(MDIForm1& main) {
        main.mnuSchedule_Click();
        // Pending events are settled before the form is fetched, so whatever the click queued has
        // run first.
        settle();
        return required<frmSchedule>();
    }
};

} // namespace

TEST_F(ScheduleFromMenu, ClosingUnchecksItsMenuItem) {
    loadHawks();
    MDIForm1& main = mainWindow();
    frmSchedule& w = openFromMenu(main);
    ASSERT_TRUE(main.mnuSchedule->isChecked());
    w.close();
    settle();
    // After close and settle, the form is expected to be unloaded, not just hidden, and the menu
    // item to lose its check.
    EXPECT_EQ(forms->ifLoaded<frmSchedule>(), nullptr);
    EXPECT_FALSE(main.mnuSchedule->isChecked());
}

TEST_F(ScheduleFromMenu, OpensFillingTheWorkAreaWithoutAFrame) {
    loadHawks();
    MDIForm1& main = mainWindow();
    frmSchedule& w = openFromMenu(main);
    auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The subwindow's geometry must equal its MDI area's viewport rectangle exactly: no offset and
    // no border room.
    EXPECT_EQ(sub->geometry(), sub->mdiArea()->viewport()->rect());
}
