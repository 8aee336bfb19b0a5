#pragma once

#include "core/store/GameStatsRecord.h"

#include <QString>

#include <vector>

namespace dv {

class StatsGrid;
struct TeamStore;

// Fills the grid, the line score and the notes from every record of the
// game shown (LoadedGameId), in table order, in the mode shown: rows are
// joined to slots by player id, the totals add the players found, and cells
// that read as 0 are emptied. Runs while GridLoading is set.
void LoadGameStats(StatsGrid& grid, const std::vector<GameStatsRecord>& records);

// The model half of choosing a game in the game list: the labels, the Save
// button, the emptied grid, LoadGameStats, the computed totals; afterwards
// nothing is pending. The window asks to save before and handles its own
// controls (the notes panel, enabling, colours).
void ShowGameInGrid(StatsGrid& grid, const TeamStore& team, qint16 gameNumber, double gameDate,
                    const QString& gameTime);

} // namespace dv
