#pragma once

#include "core/store/FixedText.h"

#include <vector>

namespace dv {

struct TeamStore;

// One game for which statistics exist and that is not a practice.
struct GamesListEntry {
    qint16 GameNumber = 0;
    FixedText<40> Opponent; // as stored, padded with blanks
    qint16 EntryType = 0;   // 2 game, 3 playoff game, 4 tournament game
    double GameDate = 0.0;  // as stored
};

// The games that have a statistics record and a schedule entry that is not
// a practice, in ascending date order. Every matching pair of record and
// schedule entry adds an entry; same-date entries keep the order the shared
// exchange sort leaves, starting from the order of the records.
std::vector<GamesListEntry> BuildGamesList(const TeamStore& team);

} // namespace dv
