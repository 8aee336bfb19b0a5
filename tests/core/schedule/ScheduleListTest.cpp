/*
 * Tests the schedule list's text building. Format_Columns fits '|'-separated fields into fixed
 * widths. FillScheduleList turns records into list rows, matchups, locations and results, and
 * counts wins, losses and ties. ComputeWinPercent gives the winning fraction in thousandths. Rows
 * are compared with texts built column by column, so a changed column width shows up as a
 * mismatched row.
 */
#include "core/schedule/ScheduleList.h"

#include "core/common/Rounding.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace dv;
using namespace dv::test;

namespace {
// Columns are date 12, time 10, matchup 40, location 19, score 6 and result 10, 97 characters in
// all; only the matchup and location are cut when too long, the others are just padded.
QString row(const char* date, const char* time, const QString& teams, const char* location, const char* score,
            const char* result) {
    return QString::fromLatin1(date).leftJustified(12) + QString::fromLatin1(time).leftJustified(10) +
           teams.leftJustified(40, QLatin1Char(' '), true) +
           QString::fromLatin1(location).leftJustified(19, QLatin1Char(' '), true) +
           QString::fromLatin1(score).leftJustified(6) + QString::fromLatin1(result).leftJustified(10);
}
} // namespace

TEST(FormatColumns, FitsPadsCutsAndRefusesAWrongColumnCount) {
    // Each field ends at a '|' and is padded or cut to its width: "ab" becomes "ab " at width 3,
    // and "cdef" becomes "cd" at width 2.
    EXPECT_EQ(Format_Columns("ab|cdef|", QLatin1Char('|'), {3, 2}), QStringLiteral("ab cd"));
    // Text after the last separator is not a field and is dropped.
    EXPECT_EQ(Format_Columns("ab|cd|ignored", QLatin1Char('|'), {2, 2}), QStringLiteral("abcd"));
    // A field count other than the width count, whether too few or too many, gives an empty
    // string.
    EXPECT_EQ(Format_Columns("ab|cd|", QLatin1Char('|'), {2, 2, 2}), QString());
    EXPECT_EQ(Format_Columns("a|b|c|", QLatin1Char('|'), {2, 2}), QString());
}

TEST(ScheduleList, RowTextsForEachKindOfEntry) {
    auto game = [](qint16 n) {
        return aGame(n).on(2004, 4, 5).team("Hawks").against("Eagles").at("6 pm", "Park");
    };
    // The default flags are set after building; the default win's 0-9 score is replaced by "DEF -"
    // in its row.
    ScheduleRecord defWin = game(5).score(0, 9);
    defWin.DefaultWin = 1;
    ScheduleRecord defLoss = game(6);
    defLoss.DefaultLoss = 1;
    const std::vector<ScheduleRecord> schedule = {
        game(1).home().score(7, 3),
        game(2).score(7, 3),
        game(3).score(4, 4),
        game(4).score(2, 5),
        game(7),
        game(8).practice().score(3, 1),
        defWin,
        defLoss,
    };
    const ScheduleListFill fill = FillScheduleList(schedule);
    const QString home = QStringLiteral("Eagles at Hawks");
    const QString away = QStringLiteral("Hawks at Eagles");
    // A home game shows its 7-3 score reversed as "3-7", with the matchup written opponent at
    // team; an away game shows the score as given; unscored games and the practice get a blank
    // score and result.
    const QStringList expected = {
        row("05-Apr-04", "6 pm", home, "Park", "3-7", "WIN"),
        row("05-Apr-04", "6 pm", away, "Park", "7-3", "WIN"),
        row("05-Apr-04", "6 pm", away, "Park", "4-4", "TIE"),
        row("05-Apr-04", "6 pm", away, "Park", "2-5", "LOSS"),
        row("05-Apr-04", "6 pm", away, "Park", "", ""),
        row("05-Apr-04", "6 pm", "Practice", "Park", "", ""),
        row("05-Apr-04", "6 pm", away, "Park", "DEF -", "WIN"),
        row("05-Apr-04", "6 pm", away, "Park", "DEF -", "LOSS"),
    };
    ASSERT_EQ(fill.ScheduleRows.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(fill.ScheduleRows[i].toStdString(), expected[i].toStdString()) << "entry " << i + 1;
    // The wins are the two 7-3 games and the default win, and the losses are the 2-5 game and the
    // default loss; the practice's 3-1 is not counted.
    EXPECT_EQ(fill.wins, 3);
    EXPECT_EQ(fill.losses, 2);
    EXPECT_EQ(fill.ties, 1);
    EXPECT_EQ(fill.ScheduleResults[0], QStringLiteral("3-7  WIN"));
    // An entry without a result still has the two blanks that separate score from result.
    EXPECT_EQ(fill.ScheduleResults[4], QStringLiteral("  "));
    EXPECT_EQ(fill.ScheduleMatchups[5], QStringLiteral("Practice"));
}

TEST(ScheduleList, PracticeWithDefaultIsCountedButShowsNoResult) {
    ScheduleRecord r = aGame(1).on(2004, 4, 5).practice();
    r.DefaultLoss = 1;
    const ScheduleListFill fill = FillScheduleList({r});
    // A default on a practice is counted, though the practice shows no result.
    EXPECT_EQ(fill.losses, 1);
    EXPECT_EQ(fill.ScheduleResults[0], QStringLiteral("  "));
}

TEST(ScheduleList, BarInAFieldEmptiesOnlyThatRowAndLongTextsAreCut) {
    const QString longPlace = QStringLiteral("The Municipal Stadium North");
    const std::vector<ScheduleRecord> schedule = {
        aGame(1).on(2004, 4, 5).team("Hawks").against("A|B").score(5, 1),
        aGame(2).on(2004, 4, 6).team(QString(30, 'h')).against(QString(30, 'o')).at("6 pm", longPlace)};
    const ScheduleListFill fill = FillScheduleList(schedule);
    // The '|' in the opponent gives Format_Columns an extra field, so only that row is empty,
    // while its win and its raw matchup are kept.
    EXPECT_EQ(fill.ScheduleRows[0], QString());
    EXPECT_EQ(fill.wins, 1);
    EXPECT_EQ(fill.ScheduleMatchups[0], QStringLiteral("Hawks at A|B"));
    // The 30 + 4 + 30 = 64 matchup characters are cut to 40 at offset 22 (12 + 10), and the place
    // is cut to 19 at offset 62; the location list keeps it whole.
    EXPECT_EQ(fill.ScheduleRows[1].size(), 97);
    EXPECT_EQ(fill.ScheduleRows[1].mid(22, 40), (QString(30, 'h') + " at " + QString(30, 'o')).left(40));
    EXPECT_EQ(fill.ScheduleRows[1].mid(62, 19), longPlace.left(19));
    EXPECT_EQ(fill.ScheduleLocations[1], longPlace);
}

TEST(WinPercent, Table) {
    struct Case {
        int w, l, t;
        const char* text;
    };
    // The result is wins over all games, ties included, in three-digit thousandths: 1 of 3 gives
    // "333", 1 of 16 = 62.5 rounds up to "063", a clean record gives "1000", and no games gives an
    // empty text.
    const Case cases[] = {{2, 1, 0, "667"},  {1, 2, 0, "333"}, {1, 1, 1, "333"},
                          {1, 0, 1, "500"},  {1, 7, 0, "125"}, {1, 15, 0, "063"},
                          {3, 0, 0, "1000"}, {0, 3, 0, "000"}, {0, 0, 0, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ComputeWinPercent(c.w, c.l, c.t), QString::fromLatin1(c.text))
            << c.w << "-" << c.l << "-" << c.t;
}
