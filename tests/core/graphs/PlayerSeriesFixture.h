#pragma once

#include "core/session/Session.h"
#include "core/store/TeamStore.h"
#include "support/Builders.h"

namespace dv::test {

// A season of two games with statistics (4 May and, a playoff, 11 May 2004),
// a practice with statistics and a game without. The statistics file is not
// in date order. Ann (id 7) played both games, Bob (id 9) only the first.
struct PlayerSeriesTeam {
    static constexpr qint16 Ann = 7;
    static constexpr qint16 Bob = 9;

    PlayerSeriesTeam() {
        team.InningsPerGame = 7;
        team.ScheduleRecs = {aGame(1).on(2004, 5, 4).against("Hawks"), aGame(2).on(2004, 5, 6).practice(),
                             aGame(3).on(2004, 5, 11).against("Owls").type(3), aGame(4).on(2004, 5, 18)};
        GameStatsRecord second = statsFor(3);
        second.PlayerId[0] = Ann;
        GameStatsRecord first = statsFor(1);
        first.PlayerId[0] = Bob;
        first.PlayerId[1] = Ann;
        GameStatsRecord practice = statsFor(2);
        practice.PlayerId[0] = Ann;
        team.StatsRecords() = {second, first, practice};
        session.FormState = Offensive;
    }

    // The record of a game, to set figures on.
    GameStatsRecord& game(qint16 number) {
        for (GameStatsRecord& r : team.StatsRecords()) {
            if (r.GameNumber == number)
                return r;
        }
        return team.StatsRecords().front();
    }
    // Ann's slot in game 1 is the second, in game 3 the first.
    static std::size_t annSlot(qint16 number) { return number == 1 ? 1 : 0; }

    TeamStore team;
    Session session;
};

} // namespace dv::test
