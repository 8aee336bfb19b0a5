/*
 * Checks BuildGamesList, which pairs each stats record with its schedule entry and keeps the
 * non-practice games that have statistics, ordered by date.
 */
#include "core/stats/GamesList.h"
#include "core/store/TeamStore.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::aGame;
using test::statsFor;

std::vector<int> numbers(const std::vector<GamesListEntry>& list) {
    std::vector<int> n;
    for (const auto& e : list)
        n.push_back(e.GameNumber);
    return n;
}

TEST(GamesList, OnlyGamesWithStatisticsInDateOrder) {
    TeamStore team;
    team.ScheduleRecs = {aGame(1).on(2004, 5, 1), aGame(2).on(2004, 4, 1).practice(),
                         aGame(3).on(2004, 3, 1).type(3).against("Owls"), aGame(4).on(2004, 2, 1),
                         aGame(5).on(2004, 6, 1).type(4)};
    // Game 2 is a practice and game 4 has no record, so both drop out, as does record 99, which
    // has no schedule entry; the rest sort by date to 3, 1, 5.
    team.StatsRecords() = {statsFor(5), statsFor(1), statsFor(2), statsFor(3), statsFor(99)};
    const auto list = BuildGamesList(team);
    EXPECT_EQ(numbers(list), (std::vector<int>{3, 1, 5}));
    // The opponent is padded with blanks to 40 characters.
    EXPECT_EQ(list[0].Opponent.str(), QString("Owls").leftJustified(40, ' '));
    EXPECT_EQ(list[0].EntryType, 3);
    EXPECT_TRUE(BuildGamesList(TeamStore{}).empty());
}

TEST(GamesList, SameDateGamesKeepTheOrderTheExchangeSortLeaves) {
    TeamStore team;
    team.ScheduleRecs = {aGame(1).on(2004, 5, 1), aGame(2).on(2004, 5, 1), aGame(3).on(2004, 5, 1),
                         aGame(4).on(2004, 4, 1)};
    team.StatsRecords() = {statsFor(1), statsFor(2), statsFor(3), statsFor(4)};
    // Dates 5/1, 5/1, 5/1, 4/1: the last entry swaps its way to the front
    // and reverses nothing else but the first it meets.
    EXPECT_EQ(numbers(BuildGamesList(team)), (std::vector<int>{4, 2, 3, 1}));
}

} // namespace
} // namespace dv
