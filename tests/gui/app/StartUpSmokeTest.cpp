/*
 * Drives start-up through the splash window, calling its two timer handlers by hand in place of
 * waiting for them, and checks what follows from the last team recorded in the teams settings.
 * Each test shares the fixture's context, forms, fakes and team folder. Timer2_Timer is where the
 * recorded team is opened and the main window created, while Timer1_Timer, once settled, closes
 * the splash and leaves the main window (and the teams dialog when no team loaded) shown. Warnings
 * go through the fake prompts, which must be told each expected message beforehand with expect.
 */
#include "gui/app/Form2.h"
#include "gui/app/filefrm.h"
#include "gui/support/ShellFixture.h"
#include "gui/team/frmTeam.h"
#include "support/FailingFileCall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace dv;

using StartUpSmoke = test::ShellFixture;

TEST_F(StartUpSmoke, LastTeamRunsThroughBothTimersToItsCaption) {
    // The name is stored with backslashes around it; the caption appends it as written, while
    // TeamName ends up bare, so "\Hawks\" gives "Hawks".
    context.settings.WriteIni(kTeamsSection, kTeamNameKey, QStringLiteral("\\Hawks\\"),
                              context.paths.teamsIni());
    // A graph image whose write was cut off in the last run.
    const QString reports = hawks.programFolder() + QStringLiteral("/Reports/");
    ASSERT_TRUE(QDir().mkpath(reports));
    const QString leftover = test::leaveCutOffWrite(reports + QStringLiteral("HITS.jpg"), "cut off");
    ASSERT_TRUE(QFileInfo(leftover).isFile());
    // And a write of each settings file.
    const QString teamsLeftover = test::leaveCutOffWrite(context.paths.teamsIni(), "[TEAMS]");
    const QString vaneLeftover = test::leaveCutOffWrite(context.settings.resolve(kVaneIni), "[dELTA]");
    ASSERT_TRUE(QFileInfo(teamsLeftover).isFile() && QFileInfo(vaneLeftover).isFile());

    // Fetching the splash shows it with both timers running; no main window exists yet.
    Form2& splash = forms->get<Form2>();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_TRUE(splash.Timer2->isActive());
    EXPECT_EQ(splash.Image1->pixmap().size(), QSize(445, 239));
    EXPECT_EQ(forms->ifLoaded<MDIForm1>(), nullptr);

    // After this handler the second timer is stopped, the team is loaded with ActiveManager set to
    // 1, and the main window already carries the team's caption while no teams dialog is open.
    splash.Timer2_Timer();
    EXPECT_FALSE(splash.Timer2->isActive());
    MDIForm1* main = forms->ifLoaded<MDIForm1>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531\\Hawks\\"));
    EXPECT_EQ(context.team.TeamName, QStringLiteral("Hawks"));
    EXPECT_EQ(context.session.ActiveManager, 1);
    EXPECT_EQ(forms->ifLoaded<filefrm>(), nullptr);

    // The settle lets the splash's deferred close finish before it is checked gone.
    splash.Timer1_Timer();
    settle();
    EXPECT_EQ(forms->ifLoaded<Form2>(), nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531\\Hawks\\"));
    // The ddir setting keeps the trailing slash of the Reports folder path.
    EXPECT_EQ(context.settings.ReadIni(kVaneIni, QStringLiteral("dELTA"), QStringLiteral("ddir")), reports);
    EXPECT_TRUE(QFileInfo(reports).isDir());
    // Start-up clears each cut-off leftover: the graph image's and those of both settings files.
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_FALSE(QFile::exists(teamsLeftover));
    EXPECT_FALSE(QFile::exists(vaneLeftover));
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
    // Called directly in place of the half-second wait; the settle lets the closes it starts
    // complete.
    team->Timer1_Timer();
    settle();
    EXPECT_EQ(forms->ifLoaded<Form2>(), nullptr);
    MDIForm1* main = forms->ifLoaded<MDIForm1>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible()) << "a shown manager shows the main window that hosts it";
    EXPECT_TRUE(team->isVisible());
}

// No team name is written, so Timer2 marks NoTeam as 1 and creates no main window; Timer1 then
// brings the main window with a caption naming no team, plus the teams dialog, and clears NoTeam.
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
    // With no team, the Team menu entry is checked and the main one is not.
    EXPECT_TRUE(main->mnuteam->isChecked());
    EXPECT_FALSE(main->mnumain->isChecked());
}

TEST_F(StartUpSmoke, ALastTeamThatCannotOpenIsExplainedBeforeTheTeamsDialog) {
    context.settings.WriteIni(kTeamsSection, kTeamNameKey, QStringLiteral("\\Hawks\\"),
                              context.paths.teamsIni());
    // A folder in place of the admin record file makes the team's open fail; the warning must
    // quote that path exactly.
    QFile::remove(hawks.file(kAdminFile));
    ASSERT_TRUE(QDir().mkpath(hawks.file(kAdminFile)));
    fakes.prompts->expect(Prompts::Icon::Warning, QString(),
                          QStringLiteral("The team \"Hawks\" could not be opened: %1 is a folder, not a record file.")
                              .arg(hawks.file(kAdminFile)));

    Form2& splash = forms->get<Form2>();
    // After the failure the team stays unloaded: NoTeam remains 1 and no main window is built.
    splash.Timer2_Timer();
    EXPECT_EQ(forms->ifLoaded<MDIForm1>(), nullptr);
    EXPECT_EQ(context.team.NoTeam, 1);
}

// The coach may answer a start-up message at any moment: when he takes past
// three seconds, the splash's three-second timer fires under the message. The
// main window then follows the team's load (or its failure), and the
// splash is closed only after the one-second timer's work is done.
TEST_F(StartUpSmoke, TheThreeSecondTimerFiringUnderAStartUpMessageWaitsForTheLoad) {
    struct Moment {
        const char* message;
        bool teamOpens;
    };
    for (const Moment m :
         {Moment{"the setting cannot be saved", true}, Moment{"the team cannot open", false}}) {
        SCOPED_TRACE(m.message);
        // Fresh forms and an empty TeamStore each round, so nothing from the previous round's
        // windows or loaded team carries over.
        forms = std::make_unique<Forms>(context);
        context.team = TeamStore{};
        context.settings.WriteIni(kTeamsSection, kTeamNameKey, QStringLiteral("\\Hawks\\"),
                                  context.paths.teamsIni());
        const QString ini = hawks.programFolder() + QStringLiteral("/") + kVaneIni;
        QFile::remove(ini);
        if (m.teamOpens) {
            // Fails every write whose path contains the settings file's name with EROFS, which the
            // expected warning renders as "Read-only file system", while the team itself still
            // opens.
            setFileFaultHook([](FileCall call, const QString& path) {
                return call == FileCall::Write && path.contains(kVaneIni) ? EROFS : 0;
            });
            fakes.prompts->expect(
                Prompts::Icon::Warning, QString(),
                "The setting ddir could not be saved, and will not be remembered.\nCannot write " + ini +
                    ": Read-only file system");
        } else {
            QFile::remove(hawks.file(kAdminFile));
            ASSERT_TRUE(QDir().mkpath(hawks.file(kAdminFile)));
            fakes.prompts->expect(
                Prompts::Icon::Warning, QString(),
                QStringLiteral("The team \"Hawks\" could not be opened: %1 is a folder, not a record file.")
                    .arg(hawks.file(kAdminFile)));
        }
        QPointer<Form2> splash = &forms->get<Form2>();
        // Runs while the warning is up, so the three-second handler fires inside the one-second
        // handler's message; the splash must survive and no main window may exist yet.
        fakes.prompts->whileShown = [&](const auto&) {
            splash->Timer1_Timer();
            settle();
            EXPECT_FALSE(splash.isNull()) << "the splash went while its message was up";
            EXPECT_EQ(forms->ifLoaded<MDIForm1>(), nullptr) << "the main window came before the team's load";
        };
        // Shows the expected warning, during which the lambda above runs.
        splash->Timer2_Timer();
        // Both hooks are cleared before the settle so later prompts and file writes in this round
        // behave normally.
        fakes.prompts->whileShown = nullptr;
        setFileFaultHook(nullptr);
        settle();

        // Once Timer2 returns, the deferred work closes the splash.
        EXPECT_TRUE(splash.isNull()) << "the second timer's work was never done";
        MDIForm1* main = forms->ifLoaded<MDIForm1>();
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->isVisible());
        if (m.teamOpens) {
            EXPECT_EQ(main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531\\Hawks\\"));
            EXPECT_NE(forms->ifLoaded<frmTeam>(), nullptr);
            EXPECT_EQ(forms->ifLoaded<filefrm>(), nullptr);
        } else {
            EXPECT_NE(forms->ifLoaded<filefrm>(), nullptr);
            EXPECT_EQ(forms->ifLoaded<frmTeam>(), nullptr);
            QDir(hawks.file(kAdminFile)).removeRecursively();
        }
        // Every warning registered with expect was shown.
        EXPECT_TRUE(fakes.prompts->allShown());
        // The forms go, and the settle deletes their windows before the next round builds new
        // ones.
        forms.reset();
        settle();
    }
}
