#include "StatsTestGrid.h"

#include "core/stats/LoadGameStats.h"
#include "core/stats/StatsGameChoices.h"
#include "core/stats/StatsView.h"
#include "core/store/TeamStore.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::aGame;
using test::TestGrid;

// The Stats Manager makes its view before its load fills the game list and
// before any game is shown: what the view gives must be what is shown now.
TEST(StatsView, GivesTheGameListAndTheGameShownAsTheyAreNowNotAsTheyWereWhenMade) {
    TestGrid grid(2);
    StatsGameChoices choices;
    StatsView view(*grid, choices);
    EXPECT_EQ(view.listText(), QString());

    TeamStore team;
    team.ScheduleRecs = {aGame(7).on(2004, 4, 5).team("Hawks").against("Owls").at("6:30 PM   ", "Park")};
    choices = BuildStatsGameChoices(team.ScheduleRecs);
    ShowGameInGrid(*grid, team, 7, team.ScheduleRecs[0].GameDate, team.ScheduleRecs[0].GameTime);
    view.setListItem(1);
    EXPECT_EQ(view.listText(), choices.items[1]);
    EXPECT_FALSE(view.gameFilterShown());
    EXPECT_EQ(view.date(), grid->Ldate);
    EXPECT_EQ(view.time(), QStringLiteral("6:30 PM"));

    grid->Label7 = QStringLiteral("1  Games with All Teams");
    view.setListItem(0);
    EXPECT_TRUE(view.gameFilterShown());
    EXPECT_EQ(view.listText(), QStringLiteral("Game Filter"));
    EXPECT_EQ(view.filterDescription(), QStringLiteral("1  Games with All Teams"));
    EXPECT_EQ(view.date(), grid->Ldate); // the totals keep the game shown before
}

// Before a choice, and for an item the list does not have, the view names
// nothing: it is neither a game nor the Game Filter.
TEST(StatsView, NoChoiceAndAnItemPastTheListNameNoGameAndNotTheFilter) {
    TestGrid grid(1);
    const StatsGameChoices choices = BuildStatsGameChoices({aGame(1)});
    StatsView view(*grid, choices);
    EXPECT_EQ(view.listItem(), -1);
    EXPECT_FALSE(view.chosen());
    EXPECT_FALSE(view.gameFilterShown());
    EXPECT_EQ(view.listText(), QString());
    view.setListItem(int(choices.items.size()));
    EXPECT_EQ(view.listText(), QString());
}

// The team graph draws one bar per row label and copies the mode switch's
// caption onto its own.
TEST(StatsView, RowLabelsAreTheRosterRowsWithoutTheTotalsAndTheSwitchNamesTheOtherMode) {
    TestGrid grid(3);
    const StatsGameChoices choices;
    StatsView view(*grid, choices);
    ASSERT_EQ(view.rowCount(), 3);
    EXPECT_EQ(view.rowLabel(1), QStringLiteral("P1 ----"));
    EXPECT_EQ(view.rowLabel(3), QStringLiteral("P3 ----"));
    EXPECT_EQ(view.rowLabel(0), QString());

    EXPECT_EQ(view.modeSwitchCaption(), QStringLiteral("Fielding Stats"));
    view.setDefensive(true);
    EXPECT_EQ(view.modeSwitchCaption(), QStringLiteral("Batting Stats"));
}

} // namespace
} // namespace dv
