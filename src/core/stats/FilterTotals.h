#pragma once

namespace dv {

class StatsGrid;
struct TeamStore;

// The statistics grid filled with the totals of the games that pass the
// Game Filter held in the grid's hand-over labels: each roster player's sums
// over those games in the mode shown, the totals row, the computed cells
// worked out from the sums, the line score summed inning by inning, and the
// games won, lost and tied by their stored runs. Showing totals never counts
// as a change: nothing is pending afterwards. A filter without readable
// dates (none applied yet) lets no game pass.
void ShowFilterTotals(StatsGrid& grid, const TeamStore& team);

} // namespace dv
