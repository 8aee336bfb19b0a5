/*
 * Checks when managerRefusal lets the Schedule, Lineup and Stats managers open for a given team,
 * and the exact refusal text it returns otherwise. It also checks what managerMenuState reports
 * for each manager, and how noTeamOpensTeamsDialog reads and resets a team's NoTeam flag. In the
 * first test, teamOf turns each table row into a TeamStore, and that store is then passed to all
 * three refusal checks.
 */
#include "core/app/ManagerPrerequisites.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace dv;
using test::aGame;
using test::aPlayer;

namespace {

const QString kScheduleRefusal = QStringLiteral(
    "You must enter a team name before making a schedule...Select Team Manager from the main menu..");
const QString kLineupRefusal = QStringLiteral(
    "You must enter a team name, at least one player name in the Team Manager and at least one "
    "game in the Schedule Manager before making a lineup....");
const QString kStatsRefusal = QStringLiteral(
    "You must enter a team name, at least one player name in the Team Manager and at least one "
    "game in the Schedule Manager before entering Stats...");

// One table row; schedule, lineup and stats hold true when that manager is expected to open,
// meaning managerRefusal returns nothing.
struct Case {
    const char* what;
    QString teamName; // null: never written (all NULs)
    int players;
    std::vector<qint16> entryTypes;
    bool schedule, lineup, stats;
};

// Team is set only for a non-null name, so the "never written" row keeps TeamStore's default.
// Players get ids 1..n under the same name.
TeamStore teamOf(const Case& c) {
    TeamStore t;
    if (!c.teamName.isNull())
        t.AdminRecs.Team = c.teamName;
    for (int i = 0; i < c.players; ++i)
        t.Players.push_back(aPlayer().named(QStringLiteral("Ann"), QStringLiteral("Lee")).id(qint16(i + 1)));
    // Schedule entries are numbered from 1 in row order, so {1, 0} gives game 1 of type 1 and game
    // 2 of type 0.
    qint16 n = 1;
    for (qint16 type : c.entryTypes)
        t.ScheduleRecs.push_back(aGame(n++).type(type));
    return t;
}

} // namespace

TEST(ManagerPrerequisites, TableOfTeams) {
    // The rows show that Schedule needs only a usable name: leading blanks are allowed, but all
    // blanks or a leading NUL are not. Lineup and Stats also need a player and an entry whose type
    // is not 1, since entries of type 1 alone are refused while types 0 and 7 pass.
    const Case cases[] = {
        {"complete team", QStringLiteral("Hawks"), 1, {2}, true, true, true},
        {"name never written", QString(), 3, {2}, false, false, false},
        {"name of blanks", QStringLiteral("    "), 3, {2}, false, false, false},
        {"name starting with NUL", QString(QChar(0)) + QStringLiteral("Hawks"), 3, {2}, false, false, false},
        {"padded name", QStringLiteral("  Hawks"), 1, {2}, true, true, true},
        {"practices only", QStringLiteral("Hawks"), 2, {1, 1}, true, false, false},
        {"entry type 0 counts as a game", QStringLiteral("Hawks"), 2, {1, 0}, true, true, true},
        {"odd entry type counts as a game", QStringLiteral("Hawks"), 2, {7}, true, true, true},
        {"no players", QStringLiteral("Hawks"), 0, {2}, true, false, false},
        {"empty schedule", QStringLiteral("Hawks"), 2, {}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TeamStore team = teamOf(c);
        const auto schedule = managerRefusal(ManagerItem::Schedule, team);
        const auto lineup = managerRefusal(ManagerItem::Lineup, team);
        const auto stats = managerRefusal(ManagerItem::Stats, team);
        // An empty result means the manager may open, so its negation equals the expected boolean.
        EXPECT_EQ(!schedule, c.schedule);
        EXPECT_EQ(!lineup, c.lineup);
        EXPECT_EQ(!stats, c.stats);
        if (schedule) {
            EXPECT_EQ(*schedule, kScheduleRefusal);
        }
        if (lineup) {
            EXPECT_EQ(*lineup, kLineupRefusal);
        }
        if (stats) {
            EXPECT_EQ(*stats, kStatsRefusal);
        }
    }
}

// For Lineup only its number and the hidden html menu are asserted; its captions are left
// unchecked.
TEST(ManagerPrerequisites, MenuStateOfEachManager) {
    const ManagerMenuState schedule = managerMenuState(ManagerItem::Schedule);
    EXPECT_EQ(schedule.activeManager, 2);
    EXPECT_TRUE(schedule.htmlMenuVisible);
    EXPECT_EQ(schedule.saveCaption, QStringLiteral("Save/View Schedule as htm"));
    EXPECT_EQ(schedule.emailCaption, QStringLiteral("email Schedule"));
    const ManagerMenuState lineup = managerMenuState(ManagerItem::Lineup);
    EXPECT_EQ(lineup.activeManager, 3);
    EXPECT_FALSE(lineup.htmlMenuVisible);
    const ManagerMenuState stats = managerMenuState(ManagerItem::Stats);
    EXPECT_EQ(stats.activeManager, 4);
    EXPECT_EQ(stats.saveCaption, QStringLiteral("Save/View Stats  as htm"));
    EXPECT_EQ(stats.emailCaption, QStringLiteral("email current stat screen data"));
}

TEST(ManagerPrerequisites, WithoutATeamTheTeamsDialogOpensInstead) {
    struct Row {
        const char* what;
        QString folder;
        qint16 noTeam;
        bool teamsDialog;
    };
    const Row rows[] = {
        {"a loaded team", QStringLiteral("/p/Hawks/"), 0, false},
        {"NoTeam set by a restore or a delete", QStringLiteral("/p/Hawks/"), 1, true},
        {"a forgotten team, NoTeam cleared by an earlier dialog", QString(), 0, true},
        {"nothing at all", QString(), 1, true},
    };
    for (const Row& r : rows) {
        TeamStore team;
        team.TeamFolder = r.folder;
        team.NoTeam = r.noTeam;
        EXPECT_EQ(noTeamOpensTeamsDialog(team), r.teamsDialog) << r.what;
        // Every row expects NoTeam to be cleared to 0, even when the dialog is not opened, and
        // TeamFolder to be left as it was.
        EXPECT_EQ(team.NoTeam, 0) << r.what;
        EXPECT_EQ(team.TeamFolder, r.folder) << r.what;
    }
}
