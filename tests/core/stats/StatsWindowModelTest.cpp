/*
 * Checks the model pieces of the stats window. BuildStatsGameChoices turns a schedule into the
 * game list, with matching lists of ids, dates, times and padded titles. StatsGridLook keeps a
 * colour for each cell and repaints it for a mode or after a load. columnShown hides some columns
 * in defensive mode, and switchStatsMode flips the session's mode, empties the cells whose meaning
 * changes and repaints the look.
 */
#include "StatsTestGrid.h"

#include "core/stats/StatsGameChoices.h"
#include "core/stats/StatsGridLook.h"
#include "core/stats/StatsModeSwitch.h"
#include "support/Builders.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace dv {
namespace {

using C = StatCol;
using test::aGame;

// Pads a title with spaces to kGameTitleWidth, the form in which GameTitles holds each entry.
QString title(const QString& text) {
    return text.leftJustified(kGameTitleWidth, QLatin1Char(' '));
}

// Practice 7 is dropped, so items and ListedGameId hold the filter at index 0 and games 8 and 9
// after it. An item reads as opponent, "at", team, two spaces and the locale's short date, and the
// listed time keeps the trailing spaces it was stored with.
TEST(StatsGameChoices, PracticesAreLeftOutAndEachItemKeepsItsGameDateTimeAndTitle) {
    const std::vector<ScheduleRecord> schedule = {
        aGame(7).on(2004, 4, 1).practice().team("Hawks"),
        aGame(8).on(2004, 4, 3).team("Hawks").against("Owls").home().at("6:00 PM", "Park"),
        aGame(9).on(2004, 4, 5).team(QString(20, QLatin1Char('Y'))).against(QString(40, QLatin1Char('Z')))};
    const StatsGameChoices c = BuildStatsGameChoices(schedule);
    ASSERT_EQ(c.items.size(), 3);
    EXPECT_EQ(c.items[0], QStringLiteral("Game Filter"));
    EXPECT_EQ(c.items[1], QStringLiteral("Owls at Hawks  ") +
                              QLocale().toString(QDate(2004, 4, 3), QLocale::ShortFormat));
    EXPECT_EQ(c.ListedGameId, (std::vector<qint16>{0, 8, 9}));
    EXPECT_EQ(c.ListedGameDate[1], dateToOle(QDate(2004, 4, 3)));
    EXPECT_EQ(c.ListedGameTime[1], QStringLiteral("6:00 PM   ")); // as stored
    ASSERT_EQ(c.GameTitles.size(), 3u);
    EXPECT_EQ(c.GameTitles[0], title(QString()));
    EXPECT_EQ(c.GameTitles[1], title(QStringLiteral("Owls at Hawks")));
    // A title longer than its 50 characters is cut.
    EXPECT_EQ(
        c.GameTitles[2],
        (QString(20, QLatin1Char('Y')) + QStringLiteral(" at ") + QString(40, QLatin1Char('Z'))).left(50));
}

// An empty schedule gives no items, not even the filter, yet three blank titles. Only practices
// give the filter alone and still three titles, while one real game gives two titles.
TEST(StatsGameChoices, EmptyScheduleListsNothingAndOnlyPracticesListOnlyTheFilter) {
    const StatsGameChoices none = BuildStatsGameChoices({});
    EXPECT_TRUE(none.items.isEmpty());
    EXPECT_EQ(none.GameTitles.size(), 3u);
    const StatsGameChoices practices = BuildStatsGameChoices({aGame(1).practice()});
    EXPECT_EQ(practices.items, QStringList{QStringLiteral("Game Filter")});
    EXPECT_EQ(practices.GameTitles.size(), 3u); // the three blank titles of the opening stay
    const StatsGameChoices one = BuildStatsGameChoices({aGame(1).practice(), aGame(2)});
    EXPECT_EQ(one.GameTitles.size(), 2u);
}

// With 25 players, entry cells in rows 1 and 25 take kEntryColour and rows 4 and 24 take the band
// colour, while row 26, the totals row, and the listed columns take kComputedColour. With one
// player, T18 is computed in totals row 2 and has the entry colour in row 3.
TEST(StatsGridLook, OpensWithRowBandsComputedColumnsAndAComputedTotalsRow) {
    const StatsGridLook look(25);
    EXPECT_EQ(look.colour(C::T3, 1), kEntryColour);
    EXPECT_EQ(look.colour(C::T3, 4), kEntryBandColour);
    EXPECT_EQ(look.colour(C::T3, 24), kEntryBandColour);
    EXPECT_EQ(look.colour(C::T3, 25), kEntryColour);
    EXPECT_EQ(look.colour(C::T3, 26), kComputedColour); // the totals row of 25 players
    for (C c : {C::t13, C::T1, C::T2, C::T16, C::T17})
        EXPECT_EQ(look.colour(c, 5), kComputedColour);
    const StatsGridLook small(1);
    EXPECT_EQ(small.colour(C::T18, 2), kComputedColour);
    EXPECT_EQ(small.colour(C::T18, 3), kEntryColour);
}

// paintForMode(true) paints only some cells, so T11 keeps its band. paintForMode(false) then sets
// the listed columns to kEntryColour on every row, totals row 7 included, leaves T3's bands and
// keeps T16 computed. paintTotalsAfterLoad gives row 7 the computed colour again.
TEST(StatsGridLook, SwitchingToDefensiveAndBackLeavesOneEntryColourWhereTheSwitchPaints) {
    StatsGridLook look(6);
    look.paintForMode(true);
    EXPECT_EQ(look.colour(C::T2, 4), kEntryColour);
    EXPECT_EQ(look.colour(C::T2, 7), kComputedColour);
    EXPECT_EQ(look.colour(C::T6, 4), kComputedColour);
    EXPECT_EQ(look.colour(C::T11, 4), kEntryBandColour); // not painted on the way to defensive
    EXPECT_EQ(look.colour(C::T16, 5), kEntryColour);
    look.paintForMode(false);
    for (C c : {C::T5, C::T6, C::T11, C::T12, C::T14, C::T15}) {
        for (int row = 1; row <= 7; ++row)
            EXPECT_EQ(look.colour(c, row), kEntryColour) << columnName(c).toStdString() << row;
    }
    EXPECT_EQ(look.colour(C::T3, 4), kEntryBandColour); // never painted: bands stay
    EXPECT_EQ(look.colour(C::T16, 4), kComputedColour);
    look.paintTotalsAfterLoad();
    EXPECT_EQ(look.colour(C::T5, 7), kComputedColour);
    EXPECT_EQ(look.colour(C::T18, 7), kComputedColour); // hp's keeps the colour of the opening
}

// Every column is shown in offensive mode; in defensive mode exactly t13, T1, T18 and T17 are
// hidden.
TEST(StatsGridLook, DefensiveGridHidesBavgAbHpAndOba) {
    for (C c : kAllStatColumns) {
        EXPECT_TRUE(columnShown(c, false));
        const bool hidden = c == C::t13 || c == C::T1 || c == C::T18 || c == C::T17;
        EXPECT_EQ(columnShown(c, true), !hidden) << columnName(c).toStdString();
    }
}

// Going to defensive returns true, sets FormState, StatIndex to 2 and GridLoading to 1, and clears
// ChangesPending. T1 and T18 keep their values, the listed columns are emptied in row 1 and in
// totals row 3, and T5 becomes computed. Switching back returns false, sets StatIndex to 0 and
// gives T5 the entry colour again.
TEST(StatsModeSwitch, ToDefensiveEmptiesTheCellsThatChangeMeaningAndKeepsAbAndHp) {
    test::TestGrid g(2);
    g.type(C::T8, 1, QStringLiteral("2"));
    g.type(C::T18, 1, QStringLiteral("1"));
    g.type(C::T14, 2, QStringLiteral("3"));
    StatsGridLook look(2);
    EXPECT_TRUE(switchStatsMode(*g, look));
    EXPECT_EQ(g.session.FormState, Defensive);
    EXPECT_EQ(g.session.StatIndex, 2);
    EXPECT_EQ(g.session.GridLoading, 1);
    EXPECT_EQ(g.session.ChangesPending, 0);
    EXPECT_EQ(g->text(C::T1, 1), QStringLiteral("2"));
    EXPECT_EQ(g->text(C::T18, 1), QStringLiteral("1"));
    for (C c : {C::T2, C::T8, C::t13, C::T14, C::T16, C::T17}) {
        EXPECT_EQ(g->text(c, 1), QString()) << columnName(c).toStdString();
        EXPECT_EQ(g->text(c, 3), QString()) << columnName(c).toStdString();
    }
    EXPECT_EQ(look.colour(C::T5, 1), kComputedColour);

    EXPECT_FALSE(switchStatsMode(*g, look));
    EXPECT_EQ(g.session.FormState, Offensive);
    EXPECT_EQ(g.session.StatIndex, 0);
    EXPECT_EQ(look.colour(C::T5, 1), kEntryColour);
}

} // namespace
} // namespace dv
