/*
 * Exercises the game filter. It counts games-list entries that fall in a date range and match a
 * type and an opponent, reads and writes the two date text forms, clamps a typed year, enables
 * month buttons and words the filter description. GameFilterState holds the dialog's texts and
 * recounts after each choice. The dialog tests load that state from the session's games list,
 * drive it through choices, calendar picks and apply, and check the count text, the opponent list
 * and what apply hands back.
 */
#include "StatsTestGrid.h"

#include "core/session/Session.h"
#include "core/stats/GameFilter.h"
#include "core/store/OleDate.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

// Builds one list entry, turning the day into the stored date form with dateToOle.
GamesListEntry game(qint16 number, QDate day, const QString& opponent, qint16 type) {
    GamesListEntry e;
    e.GameNumber = number;
    e.GameDate = dateToOle(day);
    e.Opponent = opponent;
    e.EntryType = type;
    return e;
}

// Opponents come back as 40-character fixed text, so expected names are padded the same way before
// comparing.
QString padded(const QString& name) {
    return FixedText<40>(name).str();
}

// Built on first use: the date conversion is not ready before main.
const std::vector<GamesListEntry>& games() {
    // Games 2 and 3 share May 1, game 4 has a blank opponent, and game 5 differs from game 1's
    // opponent only in letter case, so every filter rule has an entry that tells it apart.
    static const std::vector<GamesListEntry> list = {
        game(1, QDate(2004, 4, 5), "Tigers", 2), game(2, QDate(2004, 5, 1), "  Hawks", 3),
        game(3, QDate(2004, 5, 1), "Tigers", 4), game(4, QDate(2004, 6, 30), "", 2),
        game(5, QDate(2004, 7, 4), "tigers", 2),
    };
    return list;
}

TEST(GameFilterCount, MatchesDatesTypeAndOpponent) {
    const QDate apr5(2004, 4, 5), jul4(2004, 7, 4);
    struct Case {
        const char* name;
        QDate from, to;
        qint16 type;
        QString opponent;
        int count;
        QStringList opponents;
    };
    // The opponent list keeps each name once, in the order first met, so five games give four
    // names. With type 2 the blank opponent of game 4 is counted but not listed. Stored and typed
    // opponents are both trimmed before comparing, the all-teams text matches only in capitals,
    // and an invalid from date passes nothing.
    const std::vector<Case> cases = {
        {"everything", apr5, jul4, 0, kAllTeams, 5, {"Tigers", "  Hawks", "", "tigers"}},
        {"first day only", apr5, apr5, 0, kAllTeams, 1, {"Tigers"}},
        {"last day only", jul4, jul4, 0, kAllTeams, 1, {"tigers"}},
        {"nothing between", QDate(2004, 4, 6), QDate(2004, 4, 30), 0, kAllTeams, 0, {}},
        {"regular games leave the blank opponent out", apr5, jul4, 2, kAllTeams, 3, {"Tigers", "tigers"}},
        {"playoff", apr5, jul4, 3, kAllTeams, 1, {"  Hawks"}},
        {"tournament", apr5, jul4, 4, kAllTeams, 1, {"Tigers"}},
        {"opponent trimmed both sides", apr5, jul4, 0, " Tigers  ", 2, {"Tigers"}},
        {"stored blanks in front", apr5, jul4, 0, "Hawks", 1, {"  Hawks"}},
        {"letter case counts", apr5, jul4, 0, "TIGERS", 0, {}},
        {"all teams with any blanks", apr5, jul4, 0, "ALL TEAMS   ", 5, {"Tigers", "  Hawks", "", "tigers"}},
        {"all teams only in capitals", apr5, jul4, 0, " all teams", 0, {}},
        {"no readable date", QDate(), jul4, 0, kAllTeams, 0, {}},
    };
    for (const Case& c : cases) {
        const FilterCount found = c.type == 0
                                      ? CountFilterGames(games(), c.from, c.to, c.opponent)
                                      : CountFilterGamesOfType(games(), c.from, c.to, c.type, c.opponent);
        QStringList expected;
        for (const QString& o : c.opponents)
            expected << padded(o);
        EXPECT_EQ(found.count, c.count) << c.name;
        EXPECT_EQ(found.opponents, expected) << c.name;
    }
    EXPECT_EQ(CountFilterGames({}, apr5, jul4, kAllTeams).count, 0);
    EXPECT_EQ(CountFilterGamesOfType({}, apr5, jul4, 2, kAllTeams).count, 0);
}

TEST(GameFilterDates, BothFormsReadBack) {
    // The full form has a blank after the comma and the year-entry form has none; parseFilterDate
    // accepts both and gives an invalid date for empty text.
    EXPECT_EQ(formatFilterDate(QDate(2004, 3, 1)), "Mar. 01, 2004");
    EXPECT_EQ(formatFilterYearDate(QDate(2004, 1, 1)), "Jan. 01,2004");
    EXPECT_EQ(parseFilterDate("Jan. 01,2004"), QDate(2004, 1, 1));
    EXPECT_EQ(parseFilterDate("May. 31, 2010"), QDate(2010, 5, 31));
    EXPECT_FALSE(parseFilterDate("").isValid());
}

TEST(GameFilterYear, EntryIsHeldWithinTheCalendarsYears) {
    // Text is trimmed first. A year outside 1904 to 2099 moves to the nearer end (1903 to 1904,
    // 2100 to 2099), unreadable or empty text gives 1904, and 2010x still reads as 2010.
    const std::vector<std::pair<QString, int>> cases = {
        {"2004", 2004}, {" 2026 ", 2026}, {"1903", 1904},  {"2100", 2099}, {"abc", 1904},
        {"", 1904},     {"20x4", 1904},   {"2010x", 2010}, {"-5", 1904},
    };
    for (const auto& [text, year] : cases)
        EXPECT_EQ(filterYear(text), year) << text.toStdString();
}

TEST(GameFilterYear, MonthDaysFollowTheGregorianRule) {
    // Years divisible by 4 are leap years, except those divisible by 100 but not by 400: 2000 has
    // a 29-day February, while 1900 and 2100 have 28.
    EXPECT_EQ(monthDays(2000, 2), 29);
    EXPECT_EQ(monthDays(2004, 2), 29);
    EXPECT_EQ(monthDays(2001, 2), 28);
    EXPECT_EQ(monthDays(1976, 2), 29);
    EXPECT_EQ(monthDays(1900, 2), 28);
    EXPECT_EQ(monthDays(2100, 2), 28);
    EXPECT_EQ(monthDays(2003, 4), 30);
    EXPECT_EQ(monthDays(2003, 12), 31);
}

TEST(GameFilterDescription, NamesCountTypeOpponentAndRange) {
    const QString from = "Mar. 01, 2004", to = "Jun. 30, 2004";
    struct Case {
        QString count;
        qint16 type;
        QString opponent;
        QString expected;
    };
    // Type 0 names no kind of game, which leaves two blanks between the count and Game. Only a
    // count of 1 takes the singular, so a count of 0 reads Games. Padded or blank-surrounded
    // opponents are trimmed, and the all-teams text reads All Teams.
    const std::vector<Case> cases = {
        {"5", 2, kAllTeams, "5 Regular Games with All Teams - Mar. 01, 2004 to Jun. 30, 2004"},
        {"1", 3, padded("Hawks"), "1 Playoff Game with Hawks - Mar. 01, 2004 to Jun. 30, 2004"},
        {"1", 0, kAllTeams, "1  Game with All Teams - Mar. 01, 2004 to Jun. 30, 2004"},
        {"12", 0, kAllTeams, "12  Games with All Teams - Mar. 01, 2004 to Jun. 30, 2004"},
        {"0", 4, " Tigers ", "0 Tournament Games with Tigers - Mar. 01, 2004 to Jun. 30, 2004"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterDescription(c.count, c.type, c.opponent, from, to), c.expected);
    // Dates in the year-entry form pass through unchanged.
    EXPECT_EQ(FilterDescription("12", 0, kAllTeams, "Jan. 01,2004", "Dec. 31,2004"),
              "12  Games with All Teams - Jan. 01,2004 to Dec. 31,2004");
}

TEST(GameFilterMonths, EnabledForMonthsWithGamesInOneYear) {
    MonthButtons none{};
    // Months are zero-based: the games fall in April to July 2004, indexes 3 to 6.
    MonthButtons got = EnableMonthButtons(games(), "Apr. 05, 2004", "Jul. 04, 2004", none);
    MonthButtons expected{};
    expected[3] = expected[4] = expected[5] = expected[6] = true;
    EXPECT_EQ(got, expected);

    MonthButtons before{};
    before[0] = true; // stays
    // A whole-year range adds the months with games to the buttons already on, so index 0 stays
    // on.
    got = EnableMonthButtons(games(), "Jan. 01,2004", "Dec. 31,2004", before);
    expected[0] = true;
    EXPECT_EQ(got, expected);

    // A range spanning two years turns every button off. A year with no games, or an empty list,
    // returns the buttons passed in unchanged.
    EXPECT_EQ(EnableMonthButtons(games(), "Dec. 01, 2003", "Jul. 04, 2004", before), MonthButtons{});
    EXPECT_EQ(EnableMonthButtons(games(), "Jan. 01,2005", "Dec. 31,2005", before), before);
    EXPECT_EQ(EnableMonthButtons({}, "", "", before), before);
}

struct DialogFixture : ::testing::Test {
    Session session;
    test::FakePrompts prompts;
    GameFilterState state{session, prompts, Asker{}};
    void SetUp() override {
        // Every dialog test starts from the five-game list, with the state loaded for 2026, the
        // year shown in the year box.
        session.GamesList = games();
        state.load(2026);
    }
};

TEST_F(DialogFixture, LoadChoosesTheWholeList) {
    EXPECT_EQ(state.txtyear, "2026");
    EXPECT_EQ(state.pnlfrom, "Apr. 05, 2004");
    EXPECT_EQ(state.pnlto, "Jul. 04, 2004");
    EXPECT_EQ(state.pnlall, " ALL TEAMS");
    EXPECT_EQ(state.pnltotround, "5");
    EXPECT_EQ(session.FilterGameType, 0);
    // Sorted as the list shows them, the blank one first.
    EXPECT_EQ(state.opponents,
              (QStringList{padded(""), padded("  Hawks"), padded("Tigers"), padded("tigers")}));
    EXPECT_TRUE(state.monthEnabled[3] && state.monthEnabled[6] && !state.monthEnabled[7]);
}

TEST_F(DialogFixture, EmptyListLeavesDatesEmptyAndApplyTellsNoGames) {
    session.GamesList.clear();
    GameFilterState empty(session, prompts, Asker{});
    empty.load(2026);
    EXPECT_EQ(empty.pnlfrom, "");
    EXPECT_EQ(empty.pnltotround, "0");
    EXPECT_EQ(empty.monthEnabled, MonthButtons{});
    // With no games, load leaves the dates empty and the count at 0. Apply then shows this notice,
    // returns nothing and leaves FilterRecountPending at 0.
    prompts.expect(Prompts::Icon::Information, "Filter Parameters",
                   "There are NO GAMES for the filter conditions you have specified.\n"
                   "            You need at least 1 game...");
    EXPECT_FALSE(empty.apply());
    EXPECT_EQ(session.FilterRecountPending, 0);
}

TEST_F(DialogFixture, ApplyHandsTheFilterOverUntrimmed) {
    state.chooseOpponent(padded("Tigers"));
    state.chooseGameType(4);
    const auto handed = state.apply();
    ASSERT_TRUE(handed);
    // The chosen opponent is handed over with its 40-character padding and the type as text, and
    // apply sets FilterRecountPending to 1.
    EXPECT_EQ(handed->pnlfrom, "Apr. 05, 2004");
    EXPECT_EQ(handed->pnlCall, padded("Tigers"));
    EXPECT_EQ(handed->Lgametype, "4");
    EXPECT_EQ(session.FilterRecountPending, 1);
    EXPECT_EQ(state.description(), "1 Tournament Game with Tigers - Apr. 05, 2004 to Jul. 04, 2004");
}

TEST_F(DialogFixture, OpponentAndTypeNarrowTheListAndAllTeamsBringsItBack) {
    state.chooseOpponent(padded("Tigers"));
    // Choosing an opponent recounts to games 1 and 3 but keeps all four names listed. Type 3 with
    // Tigers has no game, so the list empties. Type 2 lists only Tigers, and allTeams widens the
    // list to both spellings while the blank opponent stays out.
    EXPECT_EQ(state.pnltotround, "2");
    EXPECT_EQ(state.opponents.size(), 4); // a click in the list keeps it
    state.chooseGameType(3);
    EXPECT_EQ(state.pnltotround, "0");
    EXPECT_TRUE(state.opponents.isEmpty());
    state.chooseGameType(2);
    EXPECT_EQ(state.opponents, QStringList{padded("Tigers")});
    state.allTeams();
    EXPECT_EQ(state.opponents, (QStringList{padded("Tigers"), padded("tigers")}));
    // Picking the blank name sets the opponent text back to all teams.
    state.chooseOpponent(padded(""));
    EXPECT_EQ(state.pnlall, " ALL TEAMS");
}

TEST_F(DialogFixture, TypedOpponentIsNotCountedUntilApply) {
    // Typing changes only the text to be handed over; the count stays 5 until apply.
    state.typeOpponent("Hawks");
    EXPECT_EQ(state.pnltotround, "5");
    EXPECT_EQ(state.apply()->pnlCall, "Hawks");
}

TEST_F(DialogFixture, CalendarPickOutOfOrderMovesTheOtherDate) {
    struct Case {
        qint16 picked;
        QString from, to;
        QString message;
        QString expectedFrom, expectedTo;
        QString count;
    };
    // A picked value of 5 marks the from date and 10 the to date. With from Jun. 01 after to May.
    // 01, the date not picked moves to equal the picked one. From becomes May. 01, a day with
    // games 2 and 3, or to becomes Jun. 01, a day with no game. activate warns, recounts, rebuilds
    // the list, clears FilterDateChanged and returns true; a second call finds no mark and returns
    // false.
    const std::vector<Case> cases = {
        {5, "Jun. 01, 2004", "May. 01, 2004", kFromLaterMessage, "May. 01, 2004", "May. 01, 2004", "2"},
        {10, "Jun. 01, 2004", "May. 01, 2004", kToEarlierMessage, "Jun. 01, 2004", "Jun. 01, 2004", "0"},
    };
    for (const Case& c : cases) {
        state.openCalendarFor(c.picked == 5 ? 1 : 2);
        state.pnlfrom = c.from;
        state.pnlto = c.to;
        session.FilterDateChanged = c.picked;
        prompts.expect(Prompts::Icon::Warning, "Date Change", c.message);
        EXPECT_TRUE(state.activate());
        EXPECT_EQ(state.pnlfrom, c.expectedFrom);
        EXPECT_EQ(state.pnlto, c.expectedTo);
        EXPECT_EQ(session.FilterDateChanged, 0);
        EXPECT_EQ(state.pnltotround, c.count); // counted again, the list rebuilt
        EXPECT_EQ(state.opponents.size(), c.count.toInt());
        EXPECT_FALSE(state.activate());
    }
}

TEST_F(DialogFixture, PickInOrderKeepsItsMarkUntilTheCheckFires) {
    // With the dates in order, no warning shows and the mark stays set, yet the count still
    // follows the new range: May 1 to Jul. 4 holds games 2 to 5.
    state.openCalendarFor(1);
    state.pnlfrom = "May. 01, 2004";
    session.FilterDateChanged = 5;
    state.activate();
    EXPECT_EQ(state.pnltotround, "4");
    EXPECT_EQ(session.FilterDateChanged, 5);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(DialogFixture, YearAndMonthButtonsSetTheRange) {
    state.txtyear = "2004";
    // takeYearOver hides the year box and sets the whole year in the form without a blank after
    // the comma. It then recounts and rebuilds the month buttons from nothing, so the January
    // button that was filled on turns off.
    state.yearEntryShown = true;
    state.monthEnabled.fill(true);
    state.takeYearOver();
    EXPECT_FALSE(state.yearEntryShown);
    EXPECT_EQ(state.pnlfrom, "Jan. 01,2004");
    EXPECT_EQ(state.pnlto, "Dec. 31,2004");
    EXPECT_EQ(state.pnltotround, "5");
    EXPECT_FALSE(state.monthEnabled[0]); // disabled first, then only months with games
    EXPECT_TRUE(state.monthEnabled[4]);

    // chooseMonth takes a zero-based month, 1 for February, and writes the full date form; 2004 is
    // a leap year, so the range ends Feb. 29.
    state.chooseMonth(1);
    EXPECT_EQ(state.pnlfrom, "Feb. 01, 2004");
    EXPECT_EQ(state.pnlto, "Feb. 29, 2004");
    EXPECT_EQ(state.pnltotround, "0");
    EXPECT_EQ(state.opponents.size(), 4); // a month keeps the list

    state.txtyear = "2026";
    state.takeYearOver();
    EXPECT_EQ(state.pnlfrom, "Jan. 01,2026");
    EXPECT_EQ(state.monthEnabled, MonthButtons{});
    // 1776 is clamped to 1904, and 1904 is written back to the year box.
    state.txtyear = "1776";
    state.takeYearOver();
    EXPECT_EQ(state.txtyear, "1904");
    state.chooseMonth(1);
    EXPECT_EQ(state.pnlto, "Feb. 29, 1904");
    state.txtyear = "2000"; // a century year that is a leap year
    state.takeYearOver();
    state.chooseMonth(1);
    EXPECT_EQ(state.pnlto, "Feb. 29, 2000");
    // SetMonthRange takes the month number and its last day, here November's 30.
    state.SetMonthRange(11, 30);
    EXPECT_EQ(state.pnlfrom, "Nov. 01, 2000");
    EXPECT_EQ(state.pnlto, "Nov. 30, 2000");
}

} // namespace
} // namespace dv
