#include "gui/support/ShellFixture.h"
#include "gui/graphs/frmGDif.h"
#include "gui/stats/frmBatStats.h"
#include "gui/stats/frmFilter.h"

#include <QTimer>
#include <QWindow>

using namespace dv;

using InFrontOfMainWindow = test::ShellFixture;

// Neither is in the task bar: behind the main window, a coach could not get
// back to them.
TEST_F(InFrontOfMainWindow, GameFilterAndTeamGraphStayInFrontOfTheMainWindow) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.mnuStats_Click();
    frmBatStats* stats = forms->ifLoaded<frmBatStats>();
    ASSERT_NE(stats, nullptr);
    stats->Timer1->stop();
    stats->setListIndex(1);

    stats->Command6_Click();
    frmFilter* filter = forms->ifLoaded<frmFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->windowHandle(), nullptr);
    EXPECT_EQ(filter->windowHandle()->transientParent(), main.windowHandle());

    stats->Command5_Click();
    frmGDif* graph = forms->ifLoaded<frmGDif>();
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(graph->windowHandle(), nullptr);
    EXPECT_EQ(graph->windowHandle()->transientParent(), main.windowHandle());
}
