#include "gui/app/Form2.h"
#include "gui/app/filefrm.h"
#include "gui/support/ShellFixture.h"
#include "gui/team/frmTeam.h"
#include "support/FailingFileCall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace dv;

using StartUpSmoke = test::ShellFixture;

TEST_F(StartUpSmoke, LastTeamRunsThroughBothTimersToItsCaption) {
    context.settings.WriteIni(kTeamsSection, kTeamNameKey, QStringLiteral("\\Hawks\\"),
                              context.paths.teamsIni());
    // A graph image whose write was cut off in the last run.
    const QString reports = hawks.programFolder() + QStringLiteral("/Reports/");
    ASSERT_TRUE(QDir().mkpath(reports));
    const QString leftover = test::leaveCutOffWrite(reports + QStringLiteral("HITS.jpg"), "cut off");
    ASSERT_TRUE(QFileInfo(leftover).isFile());

    Form2& splash = forms->get<Form2>();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_TRUE(splash.Timer2->isActive());
    EXPECT_EQ(splash.Image1->pixmap().size(), QSize(445, 239));
    EXPECT_EQ(forms->ifLoaded<MDIForm1>(), nullptr);

    splash.Timer2_Timer();
    EXPECT_FALSE(splash.Timer2->isActive());
    MDIForm1* main = forms->ifLoaded<MDIForm1>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531\\Hawks\\"));
    EXPECT_EQ(context.team.TeamName, QStringLiteral("Hawks"));
    EXPECT_EQ(context.session.ActiveManager, 1);
    EXPECT_EQ(forms->ifLoaded<filefrm>(), nullptr);

    splash.Timer1_Timer();
    settle();
    EXPECT_EQ(forms->ifLoaded<Form2>(), nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531\\Hawks\\"));
    EXPECT_EQ(context.settings.ReadIni(kVaneIni, QStringLiteral("dELTA"), QStringLiteral("ddir")), reports);
    EXPECT_TRUE(QFileInfo(reports).isDir());
    EXPECT_FALSE(QFile::exists(leftover));
}

TEST_F(StartUpSmoke, TheTeamManagerClosingTheSplashEarlyStillLeavesTheMainWindowShown) {
    context.settings.WriteIni(kTeamsSection, kTeamNameKey, QStringLiteral("\\Hawks\\"),
                              context.paths.teamsIni());
    Form2& splash = forms->get<Form2>();
    splash.Timer2_Timer();
    // Half a second after it opens, the Team Manager closes every other
    // window, the splash and its timer included.
    frmTeam* team = forms->ifLoaded<frmTeam>();
    ASSERT_NE(team, nullptr);
    team->Timer1_Timer();
    settle();
    EXPECT_EQ(forms->ifLoaded<Form2>(), nullptr);
    MDIForm1* main = forms->ifLoaded<MDIForm1>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible()) << "a shown manager shows the main window that hosts it";
    EXPECT_TRUE(team->isVisible());
}

TEST_F(StartUpSmoke, WithoutALastTeamTheMainWindowComesWithTheTeamsDialog) {
    Form2& splash = forms->get<Form2>();
    splash.Timer2_Timer();
    EXPECT_EQ(forms->ifLoaded<MDIForm1>(), nullptr);
    EXPECT_EQ(context.team.NoTeam, 1);

    splash.Timer1_Timer();
    settle();
    MDIForm1* main = forms->ifLoaded<MDIForm1>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.052"));
    filefrm* teams = forms->ifLoaded<filefrm>();
    ASSERT_NE(teams, nullptr);
    EXPECT_TRUE(teams->isVisible());
    EXPECT_TRUE(teams->Command4->isVisibleTo(teams));
    EXPECT_EQ(context.team.NoTeam, 0);
    EXPECT_EQ(context.session.ActiveManager, 0);
    EXPECT_TRUE(main->mnuteam->isChecked());
    EXPECT_FALSE(main->mnumain->isChecked());
}

TEST_F(StartUpSmoke, ALastTeamThatCannotOpenIsExplainedBeforeTheTeamsDialog) {
    context.settings.WriteIni(kTeamsSection, kTeamNameKey, QStringLiteral("\\Hawks\\"),
                              context.paths.teamsIni());
    QFile::remove(hawks.file(kAdminFile));
    ASSERT_TRUE(QDir().mkpath(hawks.file(kAdminFile)));
    fakes.prompts->expect(Prompts::Icon::Warning, QString(),
                          QStringLiteral("The team \"Hawks\" could not be opened: %1 is a folder, not a record file.")
                              .arg(hawks.file(kAdminFile)));

    Form2& splash = forms->get<Form2>();
    splash.Timer2_Timer();
    EXPECT_EQ(forms->ifLoaded<MDIForm1>(), nullptr);
    EXPECT_EQ(context.team.NoTeam, 1);
}
