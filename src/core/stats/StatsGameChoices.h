#pragma once

#include "core/store/ScheduleRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dv {

// The Stats Manager's game list: item 0 "Game Filter", then every schedule
// entry that is not a practice, in schedule order. Each vector is indexed by
// list item; element 0 belongs to "Game Filter".
struct StatsGameChoices {
    QStringList items;
    std::vector<qint16> ListedGameId;
    std::vector<double> ListedGameDate;
    // The entry's GameTime as stored, trailing blanks kept.
    std::vector<QString> ListedGameTime;
    // MatchupText cut or filled to 50 characters; element 0 blank. At least
    // three elements, as the team graph expects.
    std::vector<QString> GameTitles;
};

inline constexpr int kGameTitleWidth = 50;
inline const QString kGameFilterItem = QStringLiteral("Game Filter");

// An empty schedule lists nothing, not even "Game Filter". Dates are in the
// locale's short form.
StatsGameChoices BuildStatsGameChoices(const std::vector<ScheduleRecord>& schedule);

} // namespace dv
