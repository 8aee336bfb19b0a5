#pragma once

#include "core/session/Session.h"

#include <vector>

namespace dv {

struct TeamStore;

// The games that have a statistics record and a schedule entry that is not
// a practice, in ascending date order. Every matching pair of record and
// schedule entry adds an entry; same-date entries keep the order the shared
// exchange sort leaves, starting from the order of the records.
std::vector<GamesListEntry> BuildGamesList(const TeamStore& team);

} // namespace dv
