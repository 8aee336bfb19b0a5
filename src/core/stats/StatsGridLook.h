#pragma once

#include "core/stats/StatColumn.h"

#include <array>

namespace dv {

// A colour of the statistics grid.
struct GridColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const GridColour&, const GridColour&) = default;
};

// Computed cells, and the two entry colours that band the rows by threes.
inline constexpr GridColour kComputedColour{255, 128, 128};
inline constexpr GridColour kEntryColour{255, 224, 192};
inline constexpr GridColour kEntryBandColour{255, 255, 192};

// The band of a player row (and of its label): rows 1 to 3 the entry
// colour, 4 to 6 the other band, and so on.
GridColour rowBand(int row);

// Whether a column is shown in a mode: the defensive grid hides Bavg, ab,
// hp and oba.
bool columnShown(StatCol column, bool defensive);

// The background colours of the grid's cells. They carry history: the mode
// switch paints some columns with one colour, so the row bands remain only
// where it does not paint, until the window is opened again.
class StatsGridLook {
public:
    // The colours of a freshly opened window: bands, computed columns, and the
    // totals row in the computed colour.
    explicit StatsGridLook(int playerCount);

    GridColour colour(StatCol column, int row) const;

    // The colours the switch paints on rows 1 to the totals row.
    void paintForMode(bool defensive);
    // After a game load: the totals row in the computed colour, except hp's.
    void paintTotalsAfterLoad();

private:
    void set(StatCol column, int row, GridColour colour);

    int m_playerCount;
    std::array<std::array<GridColour, kGridElements>, kStatColumnCount> m_colours{};
};

} // namespace dv
