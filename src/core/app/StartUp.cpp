#include "core/app/StartUp.h"

#include "core/app/Captions.h"
#include "core/app/TeamsDialogLogic.h"
#include "core/store/LoadTeam.h"
#include "core/store/MigrateLegacyData.h"
#include "core/store/TeamFolders.h"

namespace dv {

std::optional<QString> screenSizeWarning(int screenWidthPixels) {
    if (screenWidthPixels < 799)
        return kScreenWarning;
    return std::nullopt;
}

StartupTeam loadLastTeam(AppContext& context) {
    TeamStore& team = context.team;
    const QString programFolder = context.paths.programFolder();

    QString setting = context.settings.ReadIni(context.paths.teamsIni(), kTeamsSection, kTeamNameKey);
    if (setting == kNotSet)
        setting.clear();
    // Only a plain folder name below the program folder may become the team
    // folder: a setting such as "\..\" must not make the program folder, or
    // one outside it, the team.
    const QString name = teamNameFromSetting(setting);
    if (name.isEmpty())
        team.NoTeam = 1;
    else
        team.TeamFolder = teamFolderPath(programFolder, name);

    MigrateLegacyData(team, programFolder, programFolder);
    team.CalendarDate = context.clock().now();

    if (team.NoTeam == 1) {
        team.TeamFolder.clear();
        return {};
    }
    if (Status loaded = LoadTeam(team, context.clock().now()); !loaded) {
        if (loaded.error() == kTeamFolderGone)
            return {};
        return {false, QString(), couldNotOpen(name, loaded.error())};
    }
    return {true, startupCaption(setting), QString()};
}

} // namespace dv
