#pragma once

#include "core/graphs/GraphComponent.h"

#include <QDate>
#include <QString>

#include <vector>

namespace dv {

struct Session;
struct TeamStore;

// What the player graph keeps of its last series.
struct PlayerSeriesState {
    // The statistic drawn last (0 to 19).
    qint16 ShownStat = 0;
    // Point n (0-based) is the game GraphGameIds[n], played on GraphGameDates[n].
    std::vector<qint16> GraphGameIds;
    std::vector<QDate> GraphGameDates;
};

// The player the series is drawn for: the id that marks the player's slot in
// every game's statistics, and the name the player's option shows.
struct SeriesPlayer {
    qint16 id = 0;
    QString caption;
};

// A game's date under its point: month abbreviation, two-digit day, "/",
// two-digit year ("May04/04").
QString playerPointLabel(const QDate& date);

// Draws statistic k (0 to 19) of the player game by game over every game that
// is not a practice and has statistics, in schedule order, on the team's
// scale, with the player's total or average under it. The mode is the
// session's. A game without the player keeps its point and date but gets no
// value. An index the mode has no statistic for clears the texts, sets the
// point count and redraws. StatIndex and ShownStat become k.
void PlayerStatSeries(int k, GraphComponent& grfDif, const TeamStore& team, Session& session,
                      const SeriesPlayer& player, PlayerSeriesState& state);

} // namespace dv
