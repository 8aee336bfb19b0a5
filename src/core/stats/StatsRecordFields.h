#pragma once

#include "core/stats/StatColumn.h"
#include "core/store/GameStatsRecord.h"

#include <array>

namespace dv {

// Which column of a GameStatsRecord a grid column holds in a mode: an
// integer column, a single column, or none.
struct StatsField {
    GameStatsRecord::IntColumn GameStatsRecord::* whole = nullptr;
    GameStatsRecord::SingleColumn GameStatsRecord::* single = nullptr;
    bool stored() const { return whole || single; }
};

// The record field of each grid column (in StatCol order) in a mode.
const std::array<StatsField, kStatColumnCount>& statsFields(bool defensive);

inline StatsField statsField(StatCol column, bool defensive) {
    return statsFields(defensive)[std::size_t(index(column))];
}

} // namespace dv
