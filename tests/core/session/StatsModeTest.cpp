/*
 * Checks that the stats mode reads the same from the session, the test grid and a stats page built
 * from it, for both modes and with or without the Print Schedule calendar borrowing FormState.
 */
#include "core/reports/StatsPage.h"
#include "core/session/Session.h"
#include "core/stats/StatsGridLook.h"
#include "core/stats/StatsModeSwitch.h"
#include "core/stats/StatsTestGrid.h"

#include <gtest/gtest.h>

using namespace dv;

// Every reader of the Stats Manager's mode agrees, also while the Print
// Schedule calendar has borrowed FormState for its caller code; giving it
// back restores the mode.
TEST(StatsMode, EveryReaderAgreesWhileThePrintScheduleCalendarBorrowsFormState) {
    for (const qint16 mode : {Offensive, Defensive}) {
        for (const bool borrowed : {false, true}) {
            SCOPED_TRACE(testing::Message() << mode << (borrowed ? " borrowed" : ""));
            test::TestGrid g(2, mode);
            if (borrowed) {
                borrowFormStateForPrintSchedule(g.session);
                ASSERT_EQ(g.session.FormState, CalendarPrintSchedule);
            }
            const bool defensive = mode == Defensive;
            EXPECT_EQ(statsDefensive(g.session), defensive);
            EXPECT_EQ(g->defensive(), defensive);
            EXPECT_EQ(statsPageFromGrid(*g, QStringLiteral("Game Filter"), QStringLiteral("Hawks")).defensive,
                      defensive);
            if (borrowed) {
                giveBackFormStateAfterPrintSchedule(g.session);
                // Giving FormState back restores the mode and zeroes `SavedFormState`.
                EXPECT_EQ(g.session.FormState, mode);
                EXPECT_EQ(g.session.SavedFormState, 0);
            } else {
                StatsGridLook look(2);
                // `switchStatsMode` returns whether the new mode is defensive, so from Offensive
                // it returns true.
                EXPECT_EQ(switchStatsMode(*g, look), !defensive) << "the switch goes to the other mode";
            }
        }
    }
}
