/*
 * Builds the fielding grid of shown position codes, by inning and bench player, from the lineup
 * records.
 */
#include "core/lineup/FieldingGrid.h"

#include "core/lineup/Positions.h"

#include <algorithm>

namespace dv {

bool isPositionName(const QString& text) {
    // Compares the text left by trimBlanks exactly, so case must match a position name.
    const QString t = trimBlanks(text);
    return std::any_of(kPositions.begin(), kPositions.end(),
                       [&](const Position& p) { return t == QLatin1String(p.name); });
}

FieldingGrid RefreshFieldingGrid(const std::vector<LineupRecord>& records,
                                 const std::vector<qint16>& benchIds, int inningsPerGame) {
    // Rows start at 1, so at most Rows - 1 lineup rows are read, and never more than the bench
    // holds.
    const int playerCount = std::min(int(benchIds.size()), LineupRecord::Rows - 1);
    FieldingGrid grid;
    for (auto& column : grid)
        column.assign(benchIds.size(), QString());
    // Innings past the game length, the grid width or the records available stay blank.
    const int innings = std::min({inningsPerGame, kGridInnings, int(records.size())});
    for (int v = 1; v <= innings; ++v) {
        const LineupRecord& r = records[std::size_t(v - 1)];
        for (int i = 1; i <= playerCount; ++i) {
            // 0 is a row that was never written, never a player.
            const qint16 id = r.PlayerId[std::size_t(i)];
            // A player listed twice on the bench fills only the first matching cell.
            const auto b = std::find(benchIds.begin(), benchIds.end(), id);
            if (id != 0 && b != benchIds.end())
                grid[std::size_t(v - 1)][std::size_t(b - benchIds.begin())] =
                    LineupRecord::shown(r.PositionCode[std::size_t(i)]);
        }
    }
    return grid;
}

} // namespace dv
