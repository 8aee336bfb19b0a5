/*
 * Flips the session between offensive and defensive statistics and repaints the grid. When it
 * turns defensive, it blanks every non-T1, non-T18 cell from row 1 through the totals row.
 */
#include "core/stats/StatsModeSwitch.h"

#include "core/stats/StatsGrid.h"
#include "core/stats/StatsGridLook.h"

namespace dv {

bool switchStatsMode(StatsGrid& grid, StatsGridLook& look) {
    Session& session = grid.session();
    session.GridLoading = 1;
    // The new mode is always the opposite of the one the session holds, so two calls in a row
    // restore the mode.
    const bool toDefensive = !statsDefensive(session);
    session.FormState = toDefensive ? Defensive : Offensive;
    session.StatIndex = toDefensive ? 2 : 0;
    look.paintForMode(toDefensive);
    if (toDefensive) {
        for (int row = 1; row <= grid.TotalsRow(); ++row) {
            for (StatCol c : kAllStatColumns) {
                if (c != StatCol::T1 && c != StatCol::T18)
                    grid.setText(c, row, QString());
            }
        }
    }
    session.ChangesPending = 0;
    return toDefensive;
}

} // namespace dv
