/*
 * Tests the steps behind the teams dialog: listing team folders, adding one, applying a team to
 * the context and deleting one. Each test runs in a program folder that TempTeam fills with a
 * Hawks team, with a faked platform. Each test reads the remembered team back from the teams ini
 * to see what apply and delete leave there. Apply loads the team and records its name between
 * backslashes. Delete removes only the team's record files, then the folder if that emptied it,
 * and leaves NoTeam at 1.
 */
#include "core/app/TeamsDialogLogic.h"
#include "core/store/TeamFolders.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv;

namespace {

struct TeamsLogic : ::testing::Test {
    test::TempTeam hawks{QStringLiteral("Hawks")};
    test::FakePlatform fakes;
    AppContext context{AppPaths(hawks.programFolder(), hawks.programFolder()), fakes.platform()};

    QString program() const { return hawks.programFolder(); }
    QString lastTeam() const {
        return context.settings.ReadIni(context.paths.teamsIni(), kTeamsSection, kTeamNameKey);
    }
    // Creates an empty file under the program folder, making its parent folders first. An ASSERT
    // failing inside this void helper returns from the helper only, not from the calling test.
    void touch(const QString& relative) {
        QDir().mkpath(QFileInfo(program() + QLatin1Char('/') + relative).path());
        QFile f(program() + QLatin1Char('/') + relative);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

} // namespace

// Only folders holding an admin.dax count, however little else they hold. A plain folder such as
// Notes is left out, and an empty program folder gives an empty list.
TEST_F(TeamsLogic, ListsFoldersWithAnAdminFileAlphabetically) {
    touch(QStringLiteral("owls/admin.dax"));
    touch(QStringLiteral("Bears/admin.dax")); // nothing else: still a team
    touch(QStringLiteral("Notes/readme.txt"));
    EXPECT_EQ(listTeams(program()),
              (QStringList{QStringLiteral("Bears"), QStringLiteral("Hawks"), QStringLiteral("owls")}));
    QTemporaryDir empty;
    EXPECT_TRUE(listTeams(empty.path()).isEmpty());
}

TEST_F(TeamsLogic, AddMakesTheFolderWithAnEmptyAdminFileAndKeepsAnExistingOne) {
    // The name is trimmed before use, so " Owls " makes the folder Owls, whose new admin.dax has
    // size 0.
    ASSERT_TRUE(addTeamFolder(program(), QStringLiteral(" Owls ")).ok());
    EXPECT_EQ(QFileInfo(program() + QStringLiteral("/Owls/admin.dax")).size(), 0);

    // Adding a team that already exists must leave its admin file byte for byte as it was.
    const QByteArray hawksAdmin = hawks.bytes(kAdminFile);
    ASSERT_TRUE(addTeamFolder(program(), QStringLiteral("Hawks")).ok());
    EXPECT_EQ(hawks.bytes(kAdminFile), hawksAdmin);
}

TEST_F(TeamsLogic, AddRefusesNamesThatAreNoPlainFolderAndMakesNothing) {
    // The listing is taken before and after to prove that a refused name creates nothing. The
    // names are the dot names, either kind of slash, a tab and a 300-character name, and each one
    // must come back with a non-empty error.
    const QStringList before = QDir(program()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& name :
         {QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("..\\x"),
          QStringLiteral("tab\there"), QString(300, QLatin1Char('x'))}) {
        SCOPED_TRACE(name.toStdString());
        const Status s = addTeamFolder(program(), name);
        EXPECT_FALSE(s.ok());
        EXPECT_FALSE(s.error().isEmpty());
    }
    EXPECT_EQ(QDir(program()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(TeamsLogic, ApplyLoadsTheTeamAndRemembersIt) {
    // Set to 1 first, so the check below shows that apply clears it.
    context.team.NoTeam = 1;
    ASSERT_TRUE(applyTeam(context, QStringLiteral("Hawks")).ok());
    EXPECT_EQ(context.team.TeamFolder, hawks.folder());
    EXPECT_EQ(context.team.NoTeam, 0);
    EXPECT_EQ(context.team.TeamName, QStringLiteral("Hawks"));
    EXPECT_EQ(lastTeam(), QStringLiteral("\\Hawks\\"));
}

TEST_F(TeamsLogic, ApplyOfAVanishedFolderSaysSoAndLoadsNoTeam) {
    // Hawks is remembered first, so the test can show a failed apply leaves that setting alone.
    context.settings.WriteIni(kTeamsSection, kTeamNameKey, QStringLiteral("\\Hawks\\"),
                              context.paths.teamsIni());
    const Status s = applyTeam(context, QStringLiteral("Gone"));
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error().contains(QStringLiteral("Gone")));
    EXPECT_EQ(context.team.NoTeam, 1);
    EXPECT_TRUE(context.team.TeamFolder.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(program() + QStringLiteral("/Gone")));
    EXPECT_EQ(lastTeam(), QStringLiteral("\\Hawks\\"));
}

TEST_F(TeamsLogic, DeleteRemovesTheRecordFilesAndTheEmptiedFolder) {
    // A game lineup file is added, so deletion must reach more than the admin and schedule files.
    // With nothing else left, the folder itself goes.
    hawks.withFile(GameLineupFile(3), QByteArray(10, 'x'));
    ASSERT_TRUE(applyTeam(context, QStringLiteral("Hawks")).ok());
    deleteTeam(context, QStringLiteral("Hawks"));
    EXPECT_FALSE(QFileInfo::exists(hawks.folder()));
    EXPECT_EQ(context.team.NoTeam, 1);
    EXPECT_TRUE(context.team.TeamFolder.isEmpty());
    EXPECT_EQ(lastTeam(), QStringLiteral("600")); // cleared: reads as not set
}

// Other files and subfolders of the team stay, and so does the folder that holds them. Only Owls
// still lists as a team once Hawks has lost its admin file.
TEST_F(TeamsLogic, DeleteKeepsOtherFilesTheFolderAndEverythingOutsideIt) {
    hawks.withFile(QStringLiteral("notes.txt"), "keep");
    QDir().mkpath(hawks.folder() + QStringLiteral("sub"));
    touch(QStringLiteral("Hawks/sub/inner.dax"));
    touch(QStringLiteral("Owls/admin.dax"));
    touch(QStringLiteral("loose.dax"));
    deleteTeam(context, QStringLiteral("Hawks"));
    EXPECT_FALSE(QFileInfo::exists(hawks.file(kAdminFile)));
    EXPECT_FALSE(QFileInfo::exists(hawks.file(kScheduleFile)));
    EXPECT_TRUE(QFileInfo::exists(hawks.file(QStringLiteral("notes.txt"))));
    EXPECT_TRUE(QFileInfo::exists(hawks.file(QStringLiteral("sub/inner.dax"))));
    EXPECT_TRUE(QFileInfo::exists(program() + QStringLiteral("/Owls/admin.dax")));
    EXPECT_TRUE(QFileInfo::exists(program() + QStringLiteral("/loose.dax")));
    EXPECT_EQ(listTeams(program()), QStringList{QStringLiteral("Owls")});
}

// The name is used untrimmed, so only the " Hawks " folder goes and the Hawks team keeps its admin
// and schedule files.
TEST_F(TeamsLogic, DeleteOfAFolderNamedWithBlanksLeavesTheTeamOfTheTrimmedNameAlone) {
    touch(QStringLiteral(" Hawks /admin.dax"));
    ASSERT_TRUE(listTeams(program()).contains(QStringLiteral(" Hawks ")));
    deleteTeam(context, QStringLiteral(" Hawks "));
    EXPECT_FALSE(QFileInfo::exists(program() + QStringLiteral("/ Hawks ")));
    EXPECT_TRUE(QFileInfo::exists(hawks.file(kAdminFile)));
    EXPECT_TRUE(QFileInfo::exists(hawks.file(kScheduleFile)));
}

// . and .. would name the program folder and its parent. Neither deletion removes any file, and no
// team ends up loaded.
TEST_F(TeamsLogic, DeleteOfANameOutsideTheProgramFolderTouchesNothing) {
    touch(QStringLiteral("loose.dax"));
    deleteTeam(context, QStringLiteral(".."));
    deleteTeam(context, QStringLiteral("."));
    EXPECT_TRUE(QFileInfo::exists(program() + QStringLiteral("/loose.dax")));
    EXPECT_TRUE(QFileInfo::exists(hawks.file(kAdminFile)));
    EXPECT_EQ(context.team.NoTeam, 1);
}
