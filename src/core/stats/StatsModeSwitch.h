#pragma once

namespace dv {

class StatsGrid;
class StatsGridLook;

// The model half of switching the statistics grid to the other mode: with
// GridLoading set, FormState and StatIndex change, the colours are painted,
// and on the way to the defensive grid the cells that change meaning are
// emptied (ab and hp keep their texts). Nothing is pending afterwards.
// GridLoading stays set: the caller reloads the game and then clears it.
// Returns true when the grid is now defensive.
bool switchStatsMode(StatsGrid& grid, StatsGridLook& look);

} // namespace dv
