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
    view.setGridItem(1);
    EXPECT_EQ(view.listText(), choices.items[1]);
    EXPECT_FALSE(view.totalsShown());
    EXPECT_EQ(view.date(), grid->Ldate);
    EXPECT_EQ(view.time(), QStringLiteral("6:30 PM"));

    grid->Label7 = QStringLiteral("1  Games with All Teams");
    view.setListItem(0);
    view.setGridItem(0);
    EXPECT_TRUE(view.totalsShown());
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
    EXPECT_FALSE(view.totalsShown());
    EXPECT_EQ(view.listText(), QString());
    EXPECT_EQ(view.shownText(), QString());
    view.setListItem(int(choices.items.size()));
    EXPECT_EQ(view.listText(), QString());
}

// The outputs name what the grid holds, which the list does not always
// read: "Game Filter" chosen leaves the game in the grid until an Apply
// finds games. Before the first load the grid holds nothing of its own and
// the list's item stands for it.
TEST(StatsView, OutputsNameWhatTheGridHoldsNotWhatTheListReads) {
    TestGrid grid(1);
    const StatsGameChoices choices =
        BuildStatsGameChoices({aGame(1).against("Owls"), aGame(2).against("Jays")});
    ASSERT_EQ(choices.items.size(), 3);
    struct Case {
        const char* state;
        int listItem;
        int gridItem;
        int named; // the item the outputs name, -1 none
    };
    const Case cases[] = {
        {"nothing chosen", -1, -1, -1},
        {"the Game Filter chosen before any game", 0, -1, 0},
        {"a game", 1, 1, 1},
        {"the Game Filter chosen over a game, or its Apply found no games", 0, 1, 1},
        {"the Game Filter's totals", 0, 0, 0},
        {"another item chosen while the totals stay", 2, 0, 0},
        {"another game chosen while the first stays", 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        StatsView view(*grid, choices);
        view.setListItem(c.listItem);
        view.setGridItem(c.gridItem);
        EXPECT_EQ(view.shownItem(), c.named);
        EXPECT_EQ(view.shownText(), choices.items.value(c.named));
        EXPECT_EQ(view.totalsShown(), c.named == 0);
        EXPECT_EQ(view.listText(), choices.items.value(c.listItem)); // the list itself unchanged
    }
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
    grid.session.FormState = Defensive;
    EXPECT_EQ(view.modeSwitchCaption(), QStringLiteral("Batting Stats"));
}

} // namespace
} // namespace dv
