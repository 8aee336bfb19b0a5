/*
 * Checks what start-up does with the settings it finds. loadLastTeam reads the remembered team
 * from the teams ini and either loads it into the context's TeamStore or leaves the store with
 * NoTeam at 1 and no folder. writeDefaultOutputFolder fills in the ddir setting of the dELTA
 * section only while it is unset. The fixture's program folder holds a Hawks team, and its
 * platform is faked so the calendar date can be compared with the fake clock. The screen-size
 * check is tested on its own, at widths around its cutoff.
 */
#include "core/app/StartUp.h"
#include "core/app/Captions.h"
#include "core/app/TeamsDialogLogic.h"
#include "core/common/IniFile.h"
#include "core/store/TeamFolders.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace dv;

namespace {

// Both folders given to AppPaths are the same temporary program folder, so the teams ini and the
// team folders sit side by side in the tree that TempTeam makes.
struct StartUpTest : ::testing::Test {
    test::TempTeam hawks{QStringLiteral("Hawks")};
    test::FakePlatform fakes;
    AppContext context{AppPaths(hawks.programFolder(), hawks.programFolder()), fakes.platform()};

    // Writes the value raw, so a test can store blanks or malformed names. The form that loads is
    // the folder name between backslashes, as in \Hawks\.
    void setLastTeam(const QString& value) {
        context.settings.WriteIni(kTeamsSection, kTeamNameKey, value, context.paths.teamsIni());
    }
    // ReadIni takes the file first, while WriteIni takes it last.
    QString ddir() const {
        return context.settings.ReadIni(kVaneIni, QStringLiteral("dELTA"), QStringLiteral("ddir"));
    }
};

} // namespace

// With no teams ini written, nothing loads. The default output folder is the program folder plus
// /Reports/, with the trailing slash, and the folder itself is created.
TEST_F(StartUpTest, NoTeamsIniLeavesNoTeamAndWritesTheDefaultOutputFolder) {
    writeDefaultOutputFolder(context.settings, context.paths.programFolder());
    const StartupTeam result = loadLastTeam(context);
    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(context.team.NoTeam, 1);
    EXPECT_TRUE(context.team.TeamFolder.isEmpty());
    EXPECT_EQ(context.team.CalendarDate, fakes.clock->now());
    EXPECT_EQ(ddir(), hawks.programFolder() + QStringLiteral("/Reports/"));
    // Made now: every Save and Open dialog for pages and images opens there.
    EXPECT_TRUE(QFileInfo(hawks.programFolder() + QStringLiteral("/Reports")).isDir());
}

// A ddir that is already set is left exactly as written, even when it names a path that is not in
// the temporary tree.
TEST_F(StartUpTest, AnOutputFolderThatIsSetStays) {
    context.settings.WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), QStringLiteral("/srv/pages/"),
                              kVaneIni);
    writeDefaultOutputFolder(context.settings, context.paths.programFolder());
    EXPECT_EQ(ddir(), QStringLiteral("/srv/pages/"));
}

TEST_F(StartUpTest, UnusableLastTeamSettingsLoadNoTeam) {
    // Blank, a deleted folder, and names that would leave the program folder
    // or make the program folder itself the team.
    for (const char* value : {"", "   ", "\\   \\", "\\Gone\\", "\\..\\", "\\.\\", "\\a/b\\", "\\\\"}) {
        SCOPED_TRACE(value);
        // The store is reset each round, so NoTeam and TeamFolder reflect only this value and not
        // an earlier round.
        context.team = TeamStore();
        setLastTeam(QLatin1String(value));
        const StartupTeam result = loadLastTeam(context);
        EXPECT_FALSE(result.loaded);
        EXPECT_EQ(context.team.NoTeam, 1);
        EXPECT_TRUE(context.team.TeamFolder.isEmpty());
    }
    // A failed load must not create the named folder or write a schedule file into the program
    // folder itself.
    EXPECT_FALSE(QFileInfo::exists(hawks.programFolder() + QStringLiteral("/Gone")));
    EXPECT_FALSE(QFileInfo::exists(hawks.programFolder() + QLatin1Char('/') + kScheduleFile));
}

TEST_F(StartUpTest, LastTeamLoadsWithTheSettingAsReadInTheCaption) {
    setLastTeam(QStringLiteral("\\Hawks\\"));
    const StartupTeam result = loadLastTeam(context);
    ASSERT_TRUE(result.loaded);
    // The caption is the fixed title followed by the setting exactly as read, backslashes
    // included, not the bare team name.
    EXPECT_EQ(result.caption, QStringLiteral("Baseball Dugvane Version 6.531\\Hawks\\"));
    EXPECT_EQ(context.team.NoTeam, 0);
    EXPECT_EQ(context.team.TeamFolder, hawks.folder());
    EXPECT_EQ(context.team.TeamName, QStringLiteral("Hawks"));
}

// An admin file lying directly in the program folder is the older single-team layout. Loading at
// start moves it into a folder named after the Team field of the record it holds, Owls here, and
// not after the remembered Hawks.
TEST_F(StartUpTest, AnOlderSingleTeamLayoutMovesIntoItsFolderAtStart) {
    AdminRecord owls;
    owls.Team = QStringLiteral("Owls");
    QFile admin(hawks.programFolder() + QLatin1Char('/') + kAdminFile);
    ASSERT_TRUE(admin.open(QIODevice::WriteOnly));
    admin.write(owls.encode());
    admin.close();
    setLastTeam(QStringLiteral("\\Hawks\\"));
    EXPECT_TRUE(loadLastTeam(context).loaded);
    EXPECT_TRUE(QFileInfo::exists(hawks.programFolder() + QStringLiteral("/Owls/admin.dax")));
    EXPECT_FALSE(admin.exists());
}

// 798 is warned and 799 is not, so the cutoff lies between them. A width that needs no warning
// gives a false result.
TEST(ScreenSize, NarrowScreensAreWarnedOfOnce) {
    EXPECT_EQ(screenSizeWarning(640), kScreenWarning);
    EXPECT_EQ(screenSizeWarning(798), kScreenWarning);
    EXPECT_FALSE(screenSizeWarning(799));
    EXPECT_FALSE(screenSizeWarning(800));
    EXPECT_EQ(
        kScreenWarning,
        QStringLiteral("Dugvane requires a minimum screen area setting of 800 X 600 for proper operation."));
}
