// The statistics of a team whose roster, schedule and stats.dax come from
// the input, loaded into the grid model as the Stats Manager does: each game
// of its list in the batting mode, then in the fielding mode. Every game
// loads without fault, whatever the records hold.
#include "FuzzInput.h"

#include "core/session/Session.h"
#include "core/stats/GamesList.h"
#include "core/stats/LoadGameStats.h"
#include "core/stats/StatsGameChoices.h"
#include "core/stats/StatsGrid.h"
#include "core/stats/StatsGridLook.h"
#include "core/stats/StatsModeSwitch.h"
#include "core/store/TeamFolders.h"


namespace {

// In the order of the input's parts; a file without a part is missing.
const QString kFiles[] = {dv::kRosterFile, dv::kScheduleFile, dv::kStatsFile, dv::kAdminFile};
// Enough games to reach every branch, few enough for thousands of runs a second.
constexpr std::size_t kGamesShown = 6;

void showEachGame(dv::StatsGrid& grid, const dv::TeamStore& team, const dv::StatsGameChoices& choices) {
    for (std::size_t k = 1; k < choices.ListedGameId.size() && k <= kGamesShown; ++k) {
        dv::ShowGameInGrid(grid, team, choices.ListedGameId[k], choices.ListedGameDate[k],
                           choices.ListedGameTime[k]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dv::TeamStore team;
    if (!dv::fuzz::loadTeamFromInput(data, size, kFiles, team))
        return 0;

    dv::Session session;
    session.FormState = dv::Offensive;
    session.GamesList = dv::BuildGamesList(team);
    const dv::StatsGameChoices choices = dv::BuildStatsGameChoices(team.ScheduleRecs);
    dv::StatsGrid grid = dv::StatsGrid::forTeam(session, team);
    dv::StatsGridLook look(grid.PlayerCount());
    showEachGame(grid, team, choices);
    (void)dv::switchStatsMode(grid, look);
    showEachGame(grid, team, choices);
    return 0;
}
