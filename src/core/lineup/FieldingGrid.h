#pragma once

#include "core/store/LineupRecord.h"

#include <QString>

#include <array>
#include <vector>

namespace dv {

inline constexpr int kGridInnings = 9;

// The fielding grid: column v - 1 is inning v, element b - 1 of a column is
// bench row b.
using FieldingGrid = std::array<std::vector<QString>, kGridInnings>;

// Every bench player's stored code in every inning. Record v (by position in
// the file, not by its Inning field) gives column v; a record row reaches the
// bench row whose player id it carries, so codes follow the player after the
// roster has been re-sorted. Rows whose id is on no bench row, innings past
// the innings per game and innings without a record stay empty.
FieldingGrid RefreshFieldingGrid(const std::vector<LineupRecord>& records,
                                 const std::vector<qint16>& benchIds, int inningsPerGame);

} // namespace dv
