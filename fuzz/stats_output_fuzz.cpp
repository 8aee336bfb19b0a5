// What the statistics of a team become, with roster, schedule, stats.dax and
// admin.dax from the input (as stats_grid_fuzz takes them): the Game Filter's
// recounts over its dates, types and opponents and the totals of what it
// passes, the team graph of every statistic in both modes and the player
// graph of each player, an image of the graph in one of the four kinds, and
// the statistics page of the game and of the totals.
#include "FuzzInput.h"

#include "core/common/HtmlPageFile.h"
#include "core/graphs/GraphModel.h"
#include "core/graphs/PlayerStatSeries.h"
#include "core/graphs/TeamStatSeries.h"
#include "core/platform/Prompts.h"
#include "core/reports/StatsPage.h"
#include "core/session/Session.h"
#include "core/stats/FilterTotals.h"
#include "core/stats/GameFilter.h"
#include "core/stats/GamesList.h"
#include "core/stats/LoadGameStats.h"
#include "core/stats/StatsGameChoices.h"
#include "core/stats/StatsGrid.h"
#include "core/stats/StatsGridLook.h"
#include "core/stats/StatsModeSwitch.h"
#include "core/store/TeamFolders.h"
#include "render/GraphImageWriter.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {

const QString kFiles[] = {dv::kRosterFile, dv::kScheduleFile, dv::kStatsFile, dv::kAdminFile};
const char* const kImageNames[] = {"graph.jpg", "graph.bmp", "graph.gif", "graph.wmf"};

// Every message box answered as its first button would be.
class SilentPrompts : public dv::Prompts {
public:
    Answer ask(const dv::Asker&, Icon, const QString&, const QString&, Buttons buttons) override {
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    void beep() override {}
};

void drawEveryStatistic(dv::StatsGrid& grid, const dv::TeamStore& team, dv::Session& session) {
    dv::GraphModel teamGraph;
    qint16 shown = 0;
    for (int k = 0; k < 20; ++k)
        dv::TeamStatSeries(k, teamGraph, grid, shown);
    for (int row = 1; row <= grid.PlayerCount() && row <= 3; ++row) {
        dv::GraphModel playerGraph;
        dv::PlayerSeriesState state;
        const dv::SeriesPlayer player{grid.RowPlayerId(row), grid.Lplayer(row)};
        for (int k = 0; k < 20; ++k)
            dv::PlayerStatSeries(k, playerGraph, team, session, player, state);
    }
}

void writePage(const dv::StatsGrid& grid, const QString& gameText, const QString& teamName) {
    dv::HtmlPageFile file;
    dv::writeStatsPage(file, dv::statsPageFromGrid(grid, gameText, teamName),
                       QDateTime(QDate(2004, 6, 1), QTime(12, 0)));
    (void)file.bytes();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The image writers draw text: they need the fonts of a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dv::TeamStore team;
    if (!dv::fuzz::loadTeamFromInput(data, size, kFiles, team))
        return 0;
    // The input's first byte picks the filter's choices and the image kind.
    const unsigned pick = size > 0 ? data[0] : 0;

    dv::Session session;
    session.FormState = dv::Offensive;
    session.GamesList = dv::BuildGamesList(team);
    const dv::StatsGameChoices choices = dv::BuildStatsGameChoices(team.ScheduleRecs);
    dv::StatsGrid grid = dv::StatsGrid::forTeam(session, team);
    dv::StatsGridLook look(grid.PlayerCount());
    if (choices.ListedGameId.size() > 1) {
        dv::ShowGameInGrid(grid, team, choices.ListedGameId[1], choices.ListedGameDate[1],
                           choices.ListedGameTime[1]);
        writePage(grid, choices.items.value(1), team.TeamName);
    }

    SilentPrompts prompts;
    dv::GameFilterState filter(session, prompts, dv::Asker{});
    filter.load(2004);
    if (pick & 1)
        filter.chooseGameType(qint16(2 + (pick >> 1) % 3));
    if (pick & 8)
        filter.chooseMonth(int(pick >> 4) % 12);
    if ((pick & 4) && !filter.opponents.isEmpty())
        filter.chooseOpponent(filter.opponents.value(int(pick >> 4) % int(filter.opponents.size())));
    (void)filter.activate();
    if (const auto handed = filter.apply()) {
        grid.filter = *handed;
        for (int mode = 0; mode < 2; ++mode) {
            dv::ShowFilterTotals(grid, team);
            grid.Label7 = filter.description();
            writePage(grid, QStringLiteral("Game Filter"), team.TeamName);
            drawEveryStatistic(grid, team, session);
            (void)dv::switchStatsMode(grid, look);
        }
    } else {
        drawEveryStatistic(grid, team, session);
    }

    // An image for one input in eight, of the kind the input picks: the
    // encoders are slow enough to set the pace of every run otherwise.
    if ((pick & 0x70) != 0)
        return 0;
    dv::GraphModel graph;
    qint16 shown = 0;
    dv::TeamStatSeries(int(pick % 20), graph, grid, shown);
    (void)dv::writeGraphImage(graph, dv::fuzz::freshScratchFolder() + QLatin1String(kImageNames[pick % 4]));
    return 0;
}
