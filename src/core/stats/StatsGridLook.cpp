/*
 * Keeps a background colour for each cell of the statistics grid. The constructor paints row
 * bands, computed columns and the totals row; the mode switch and game load then repaint parts of
 * it. Colours persist between these calls, so what a cell shows depends on the order in which the
 * calls were made.
 */
#include "core/stats/StatsGridLook.h"

namespace dv {

namespace {

using C = StatCol;

// Columns drawn as computed at construction in either mode.
bool computedAtDesign(C c) {
    return c == C::t13 || c == C::T1 || c == C::T2 || c == C::T16 || c == C::T17;
}

} // namespace

// Rows 1 to 3 give (0..2) / 3 = 0, even, so entry; rows 4 to 6 give 1, the band.
GridColour rowBand(int row) {
    return ((row - 1) / 3) % 2 == 0 ? kEntryColour : kEntryBandColour;
}

bool columnShown(StatCol column, bool defensive) {
    if (!defensive)
        return true;
    return column != C::t13 && column != C::T1 && column != C::T18 && column != C::T17;
}

StatsGridLook::StatsGridLook(int playerCount) : m_playerCount(playerCount) {
    for (C c : kAllStatColumns) {
        // Row 0 is never painted and stays {0,0,0}; the totals row is painted last, over its band.
        for (int row = 1; row < kGridElements; ++row)
            set(c, row, computedAtDesign(c) ? kComputedColour : rowBand(row));
        set(c, m_playerCount + 1, kComputedColour);
    }
}

// Rows outside the grid read as {0,0,0}.
GridColour StatsGridLook::colour(StatCol column, int row) const {
    if (row < 0 || row >= kGridElements)
        return {};
    return m_colours[std::size_t(index(column))][std::size_t(row)];
}

void StatsGridLook::set(StatCol column, int row, GridColour colour) {
    if (row < 0 || row >= kGridElements)
        return;
    m_colours[std::size_t(index(column))][std::size_t(row)] = colour;
}

void StatsGridLook::paintForMode(bool defensive) {
    const int totals = m_playerCount + 1;
    for (int row = 1; row <= totals; ++row) {
        if (defensive) {
            set(C::T2, row, row == totals ? kComputedColour : kEntryColour);
            set(C::T5, row, kComputedColour);
            set(C::T6, row, kComputedColour);
            set(C::T12, row, kComputedColour);
            set(C::T14, row, kEntryColour);
            set(C::T15, row, kEntryColour);
            set(C::T16, row, kEntryColour);
        } else {
            set(C::T2, row, kComputedColour);
            for (C c : {C::T5, C::T6, C::T11, C::T12, C::T14, C::T15})
                set(c, row, kEntryColour);
            set(C::T16, row, kComputedColour);
        }
    }
}

void StatsGridLook::paintTotalsAfterLoad() {
    for (C c : kAllStatColumns) {
        if (c != C::T18)
            set(c, m_playerCount + 1, kComputedColour);
    }
}

} // namespace dv
