#include "gui/app/filefrm.h"
#include "gui/backup/restore.h"
#include "gui/lineup/frmLSummary.h"
#include "gui/lineup/frmLineup.h"
#include "gui/schedule/frmCal.h"
#include "gui/schedule/frmSchedule.h"
#include "gui/stats/frmBatStats.h"
#include "gui/stats/frmFilter.h"
#include "gui/support/ShellFixture.h"
#include "gui/team/frmTeam.h"
#include "gui/widgets/FolderPicker.h"
#include "gui/windows/WindowHelpers.h"
#include "render/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace dv;
using test::NamedWindow;
using Icon = Prompts::Icon;
using Answer = Prompts::Answer;

namespace {

// Fixture for the main window's tests: the shell fixture plus a counter that stands in for the
// windows the menu commands open.
struct MainWindow : test::ShellFixture {
    // Incremented by every manager callback that counting() installs. It stays unchanged when a
    // command is refused before it opens its manager.
    int opened = 0;

    // Every later window wired to a counter.
    MDIForm1::CommandWindows counting() {
        // Only the four manager callbacks are set; the schedule and stats page callbacks keep
        // whatever CommandWindows starts with.
        MDIForm1::CommandWindows w;
        auto count = [this] { ++opened; };
        // The chained assignment gives all four members a copy of the same lambda, so any manager
        // opened adds one to the shared counter.
        w.teamManager = w.scheduleManager = w.lineupManager = w.statsManager = count;
        return w;
    }
    // A schedule of two practices and no game: the Schedule Manager's name check passes, while the
    // Lineup and Stats prerequisites, which ask for a game, refuse.
    void practicesOnly() { hawks.withSchedule({test::aGame(1).practice(), test::aGame(2).practice()}); }
};

// The lineup refusal ends in four dots and the stats refusal in three; both are passed to the
// prompt expectations exactly as written here.
const QString kLineupRefusal = QStringLiteral(
    "You must enter a team name, at least one player name in the Team Manager and at least one "
    "game in the Schedule Manager before making a lineup....");
const QString kStatsRefusal = QStringLiteral(
    "You must enter a team name, at least one player name in the Team Manager and at least one "
    "game in the Schedule Manager before entering Stats...");

} // namespace

// Checks every menu item's caption and enabled state on a freshly loaded main window, then the
// top-level menu titles in order.
TEST_F(MainWindow, MenusCarryTheirCaptionsAndWaitingItemsAreDisabled) {
    loadHawks();
    MDIForm1& main = mainWindow();
    // The title carries the version only, with no team in it.
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Baseball Dugvane Version 6.052"));
    // Each row is the action's object name, its caption and whether it is enabled. The trailing
    // spaces in the Exit and About captions are part of the expected text.
    const std::vector<std::tuple<const char*, const char*, bool>> items = {
        {"mnupsche", "Print Schedule", true},
        {"mnupstat", "Print Stat Definitions", true},
        {"mnuExit", "E&xit Dugvane ", true},
        {"mnuts", "Select", true},
        {"mnuat", "Add", true},
        {"mnudt", "Delete", true},
        {"mnuit", "Import/Restore", true},
        {"mnubt", "Backup", true},
        {"mnumain", "Main Screen", true},
        {"mnuteam", "Team Manager", true},
        {"mnuSchedule", "Schedule Manager", true},
        {"mnuLineup", "Lineup Manager", true},
        {"mnuStats", "Stats Manager", true},
        {"mnuContents", "Contents", true},
        {"mnuScreen", "This Screen", true},
        {"mnuAbout", "About Dugvane ", true},
        {"mnuweb", "Visit our Web site", true},
        {"mnuviewhtm", "View Reports/Graphs", true},
        {"mnusshtm", "Save Schedule in HTML Format", true},
        {"mnuemailsch", "email Schedule", true},
    };
    // SCOPED_TRACE tags any failure with the action name. The ASSERT ends the whole test at the
    // first action that is not found.
    for (const auto& [name, caption, enabled] : items) {
        SCOPED_TRACE(name);
        const QAction* a = main.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QLatin1String(caption));
        EXPECT_EQ(a->isEnabled(), enabled);
    }
    QStringList titles;
    for (QAction* a : main.menuBar()->actions())
        titles << a->text();
    // Two single-space titles sit between Help and the HTML menu; the order is compared as a whole
    // list.
    EXPECT_EQ(titles, (QStringList{"&File", "Teams", "Window", "Help", " ", " ", "HTML Reports/Graphs"}));
    // The HTML menu stays hidden until a manager that serves it (schedule or stats) is chosen.
    EXPECT_FALSE(main.htmlMenuVisible());

    // Once command windows are installed, the Schedule and Stats items stay enabled.
    main.setCommandWindows(counting());
    EXPECT_TRUE(main.mnuSchedule->isEnabled());
    EXPECT_TRUE(main.mnuStats->isEnabled());
}

// Loading with a team in place leaves the main window in the Team Manager's state: manager 1, help
// topic 410, Teams dialog mode 1 (select), Team tick set, and no Teams dialog.
TEST_F(MainWindow, LoadWithATeamOpensTheTeamManagerState) {
    loadHawks();
    MDIForm1& main = mainWindow();
    EXPECT_NE(forms->ifLoaded<frmTeam>(), nullptr);
    EXPECT_EQ(context.session.ActiveManager, 1);
    EXPECT_EQ(context.session.HelpContext, 410);
    EXPECT_EQ(context.session.TeamsDialogMode, 1);
    EXPECT_TRUE(main.mnuteam->isChecked());
    EXPECT_FALSE(main.mnumain->isChecked());
    EXPECT_EQ(forms->ifLoaded<filefrm>(), nullptr);
}

// Walks the three later managers against a schedule with practices only. Schedule opens; Lineup
// and Stats refuse with a stop message, yet each still moves ActiveManager and switches the HTML
// menu.
TEST_F(MainWindow, ManagerCommandsByPrerequisite) {
    practicesOnly();
    loadHawks();
    MDIForm1& main = mainWindow();
    main.setCommandWindows(counting());

    // The Schedule Manager needs a name only.
    main.mnuSchedule_Click();
    // The Schedule Manager needs only a team name, so its callback ran once.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(context.session.ActiveManager, 2);
    // Choosing the schedule shows the HTML menu with the schedule captions.
    EXPECT_TRUE(main.htmlMenuVisible());
    EXPECT_EQ(main.mnusshtm->text(), QStringLiteral("Save/View Schedule as htm"));
    EXPECT_EQ(main.mnuemailsch->text(), QStringLiteral("email Schedule"));
    EXPECT_TRUE(main.mnuSchedule->isChecked());
    EXPECT_FALSE(main.mnuteam->isChecked());

    // Practices only: Lineup and Stats refuse, but the menu state stays.
    fakes.prompts->expect(Icon::Stop, QStringLiteral("Dugvane"), kLineupRefusal);
    // Refused, the lineup command still sets ActiveManager to 3 and hides the HTML menu, but it
    // does not move the tick from the Schedule item.
    main.mnuLineup_Click();
    EXPECT_EQ(context.session.ActiveManager, 3);
    EXPECT_FALSE(main.htmlMenuVisible());
    EXPECT_FALSE(main.mnuLineup->isChecked());
    EXPECT_TRUE(main.mnuSchedule->isChecked());

    fakes.prompts->expect(Icon::Stop, QStringLiteral("Dugvane"), kStatsRefusal);
    // Refused stats still set ActiveManager to 4. The HTML menu shows again with the stats
    // captions, but both items are disabled because no statistics page exists yet.
    main.mnuStats_Click();
    EXPECT_EQ(context.session.ActiveManager, 4);
    EXPECT_TRUE(main.htmlMenuVisible());
    EXPECT_EQ(main.mnusshtm->text(), QStringLiteral("Save/View Stats  as htm"));
    EXPECT_EQ(main.mnuemailsch->text(), QStringLiteral("email current stat screen data"));
    EXPECT_FALSE(main.mnusshtm->isEnabled()) << "no statistics page can be made yet";
    EXPECT_FALSE(main.mnuemailsch->isEnabled());
    // Neither refusal reached a callback, so the count is still the schedule's single opening.
    // Each refusal beeps once, giving two beeps in total.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(fakes.prompts->beeps, 2);
    EXPECT_EQ(fakes.prompts->shown.back().buttons, Prompts::Buttons::Ok);
}

// A team whose admin record was never saved has an empty name: the schedule command shows its own
// name refusal and opens nothing, though ActiveManager is still set to 2.
TEST_F(MainWindow, ANeverSavedTeamNameRefusesTheScheduleManager) {
    hawks.withAdmin(AdminRecord()); // all NULs, as just added
    loadHawks();
    MDIForm1& main = mainWindow();
    main.setCommandWindows(counting());
    fakes.prompts->expect(Icon::Stop, QStringLiteral("Dugvane"),
                          QStringLiteral("You must enter a team name before making a schedule...Select Team "
                                         "Manager from the main menu.."));
    main.mnuSchedule_Click();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(context.session.ActiveManager, 2);
}

// With NoTeam set, a manager command opens the Teams dialog instead of the manager. It clears
// NoTeam, leaves ActiveManager where the load put it, and brings the dialog up in select mode
// (Command4 shown) even though the mode was 3 just before.
TEST_F(MainWindow, ManagerCommandWithoutATeamOpensTheTeamsDialogQuietly) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.setCommandWindows(counting());
    context.team.NoTeam = 1;
    context.session.TeamsDialogMode = 3;
    main.mnuStats_Click();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(context.team.NoTeam, 0);
    EXPECT_EQ(context.session.ActiveManager, 1); // as the load left it
    filefrm* teams = forms->ifLoaded<filefrm>();
    ASSERT_NE(teams, nullptr);
    EXPECT_TRUE(teams->Command4->isVisibleTo(teams)); // select mode
}

// The Team Manager command opens through its callback exactly once and resets ActiveManager to 1
// from the 3 set beforehand.
TEST_F(MainWindow, TeamManagerCommandOpensThroughTheOneCallSite) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.setCommandWindows(counting());
    context.session.ActiveManager = 3;
    main.mnuTeam_Click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(context.session.ActiveManager, 1);
    EXPECT_TRUE(main.mnuteam->isChecked());
}

// Main Screen unloads every loaded window except the main window. It hides the HTML menu together
// with its e-mail item, sets help topic 405 and ticks Main Screen, while ActiveManager keeps the 2
// the schedule command set.
TEST_F(MainWindow, MainScreenClosesEveryOtherWindowAndHidesTheHtmlMenu) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.setCommandWindows(counting());
    main.mnuSchedule_Click();
    NamedWindow<1>::load(*forms, "frmSchedule");
    NamedWindow<2>::load(*forms, "frmCal");
    context.session.HelpContext = 415;
    main.mnumain_Click();
    // The unloaded windows are deleted later; settle lets that run before the registry is checked.
    settle();
    EXPECT_EQ(forms->loadedNamed(QStringLiteral("frmSchedule")), nullptr);
    EXPECT_EQ(forms->loadedNamed(QStringLiteral("frmCal")), nullptr);
    EXPECT_EQ(forms->ifLoaded<MDIForm1>(), &main);
    EXPECT_FALSE(main.htmlMenuVisible());
    EXPECT_FALSE(main.mnuemailsch->isVisible());
    EXPECT_EQ(context.session.HelpContext, 405);
    EXPECT_EQ(context.session.ActiveManager, 2);
    EXPECT_TRUE(main.mnumain->isChecked());
    EXPECT_FALSE(main.mnuSchedule->isChecked());
}

// The three Teams commands (select, add, delete) close the Team Manager and the lineup summary but
// leave the calendar. Each starts Timer2, whose handler then opens the Teams dialog in that
// command's mode.
TEST_F(MainWindow, TeamsCommandsCloseTheManagersAndOpenTheDialogOnTheTimer) {
    loadHawks();
    MDIForm1& main = mainWindow(); // its load opens the Team Manager
    NamedWindow<2>::load(*forms, "frmLSummary");
    NamedWindow<3>::load(*forms, "frmCal");
    // Pairs each handler with the TeamsDialogMode it must set: 1 select, 2 add, 3 delete.
    const std::pair<void (MDIForm1::*)(), int> commands[] = {
        {&MDIForm1::mnuts_Click, 1}, {&MDIForm1::mnuat_Click, 2}, {&MDIForm1::mnudt_Click, 3}};
    for (auto [command, mode] : commands) {
        SCOPED_TRACE(mode);
        (main.*command)();
        settle();
        EXPECT_EQ(forms->loadedNamed(QStringLiteral("frmTeam")), nullptr);
        EXPECT_EQ(forms->loadedNamed(QStringLiteral("frmLSummary")), nullptr);
        EXPECT_NE(forms->loadedNamed(QStringLiteral("frmCal")), nullptr);
        // From the second round on, a Teams dialog opened by the previous round's Timer2_Timer is
        // loaded. Expecting none here shows that each command closes that dialog as well.
        EXPECT_EQ(forms->ifLoaded<filefrm>(), nullptr);
        EXPECT_TRUE(main.Timer2->isActive());
        // The dialog is deferred by a 900 ms single run of Timer2.
        EXPECT_EQ(main.Timer2->interval(), 900);
        EXPECT_EQ(context.session.TeamsDialogMode, mode);

        // Called directly instead of waited for; the handler stops Timer2 and loads the dialog.
        main.Timer2_Timer();
        EXPECT_FALSE(main.Timer2->isActive());
        filefrm* teams = forms->ifLoaded<filefrm>();
        ASSERT_NE(teams, nullptr);
        // Exactly one of the three action buttons is shown, chosen by the mode.
        EXPECT_EQ(teams->Command4->isVisibleTo(teams), mode == 1);
        EXPECT_EQ(teams->Command1->isVisibleTo(teams), mode == 2);
        EXPECT_EQ(teams->Command3->isVisibleTo(teams), mode == 3);
    }
    EXPECT_EQ(context.session.ActiveManager, 1);
}

// The Save/View and e-mail page commands dispatch on ActiveManager: 2 goes to the schedule
// callbacks, 4 goes to the stats callbacks, and 1 does nothing at all.
TEST_F(MainWindow, HtmlPageCommandsByActiveManager) {
    loadHawks();
    MDIForm1& main = mainWindow();
    int rows = 0, saves = 0, mails = 0, statSaves = 0, statMails = 0;
    bool noGame = true;
    MDIForm1::CommandWindows w;
    w.scheduleRows = [&] { return rows; };
    w.scheduleSavePage = [&] { ++saves; };
    w.scheduleEmailPage = [&] { ++mails; };
    w.statsNoGameChosen = [&] { return noGame; };
    w.statsSavePage = [&] { ++statSaves; };
    w.statsEmailPage = [&] { ++statMails; };
    // Only the page callbacks are installed here. rows and noGame are captured by reference, so
    // changing them later alters what the commands see.
    main.setCommandWindows(w);
    EXPECT_TRUE(main.mnusshtm->isEnabled());

    const QString empty = QStringLiteral("No games or practices in the Schedule.");
    context.session.ActiveManager = 2;
    // Two identical expectations are chained: with zero rows, both the save and the e-mail command
    // show the empty-schedule message.
    fakes.prompts->expect(Icon::None, QString(), empty).expect(Icon::None, QString(), empty);
    main.mnusshtm_Click();
    main.mnuemailsch_Click();
    EXPECT_EQ(context.session.EmailAfterSave, 0); // a refused e-mail request leaves it clear
    // With rows at 3, each command reaches its callback once, so saves and mails are each 1.
    rows = 3;
    main.mnusshtm_Click();
    main.mnuemailsch_Click();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(mails, 1);

    context.session.ActiveManager = 4;
    context.session.EmailAfterSave = 0;
    // For stats, the e-mail command refuses on noGame before it calls back. The save command calls
    // statsSavePage anyway, so statSaves reaches 1 while noGame is still true.
    fakes.prompts->expect(Icon::None, QString(), QStringLiteral("No Stats Selected."));
    main.mnuemailsch_Click();
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    main.mnusshtm_Click(); // the page save checks the game itself
    // With a game chosen, the e-mail command now reaches statsEmailPage.
    noGame = false;
    main.mnuemailsch_Click();
    EXPECT_EQ(statSaves, 1);
    EXPECT_EQ(statMails, 1);

    // With the Team Manager active, neither command calls anything: the total stays at the 4
    // counted above (1+1+1+1), and no message beeped.
    context.session.ActiveManager = 1;
    context.session.EmailAfterSave = 0;
    main.mnusshtm_Click();
    main.mnuemailsch_Click();
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    EXPECT_EQ(saves + statSaves + mails + statMails, 4);
    EXPECT_EQ(fakes.prompts->beeps, 0);
}

// Contents and the web item both open topic 405, while This Screen opens the current HelpContext,
// here 515.
TEST_F(MainWindow, HelpCommands) {
    loadHawks();
    MDIForm1& main = mainWindow();
    context.session.HelpContext = 515;
    main.mnuContents_Click();
    main.mnuScreen_Click();
    main.mnuweb_Click();
    EXPECT_EQ(fakes.help->topics, (std::vector<int>{405, 515, 405}));
}

// ResetWindowMenu always clears all five Window ticks, but it closes windows only when
// ChangesPending is set.
TEST_F(MainWindow, ResetWindowMenuClosesWindowsOnlyWithPendingChanges) {
    loadHawks();
    MDIForm1& main = mainWindow();
    NamedWindow<1>::load(*forms, "frmSchedule");
    main.mnuSchedule->setChecked(true);
    main.mnumain->setChecked(true);
    main.ResetWindowMenu();
    settle();
    // With nothing pending, the schedule window stays loaded.
    EXPECT_NE(forms->loadedNamed(QStringLiteral("frmSchedule")), nullptr);
    for (QAction* item : {main.mnumain, main.mnuteam, main.mnuSchedule, main.mnuLineup, main.mnuStats})
        EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();

    // The Team Manager that the load opened asks as it closes.
    context.session.ChangesPending = 1;
    // The Team Manager's close asks to save; answering No lets it close, and the schedule window
    // closes with it.
    fakes.prompts->expect(QStringLiteral("Dugvane....Save Warning"),
                          QStringLiteral("Changes have been made...Do you want to save Changes?"),
                          Answer::No);
    main.ResetWindowMenu();
    settle();
    EXPECT_EQ(forms->loadedNamed(QStringLiteral("frmSchedule")), nullptr);
    EXPECT_EQ(forms->ifLoaded<frmTeam>(), nullptr);
    EXPECT_EQ(forms->ifLoaded<MDIForm1>(), &main);
}

// After Forms::unload the widget still exists until deferred deletion. In that gap the registry no
// longer reports it, and a load makes a new instance instead of reusing the dying one.
TEST_F(MainWindow, AWindowClosedButNotYetDeletedIsLoadedAfreshOnItsNextUse) {
    QPointer<QWidget> closing = &NamedWindow<2>::load(*forms, "frmLineup");
    // unload returns true once the close was accepted, before the object is deleted.
    ASSERT_TRUE(Forms::unload(closing));
    // Its deletion is still to come, as when one menu command closes a
    // manager with changes and then opens that manager again.
    ASSERT_TRUE(closing);
    EXPECT_EQ(forms->ifLoaded<NamedWindow<2>>(), nullptr);
    EXPECT_EQ(forms->loadedNamed(QStringLiteral("frmLineup")), nullptr);
    auto& fresh = NamedWindow<2>::load(*forms, "frmLineup");
    EXPECT_NE(&fresh, closing.data());
    settle();
    // After settle the old instance is gone, and the fresh one is the loaded, visible
    // NamedWindow<2>.
    EXPECT_FALSE(closing);
    EXPECT_EQ(forms->ifLoaded<NamedWindow<2>>(), &fresh);
    EXPECT_TRUE(fresh.isVisible());
}

// UnloadOtherForms keeps the window whose object name matches exactly, and always keeps the main
// window.
TEST_F(MainWindow, UnloadOtherFormsKeepsTheNamedWindowAndTheMainWindow) {
    loadHawks();
    MDIForm1& main = mainWindow();
    NamedWindow<1>::load(*forms, "frmTeam");
    NamedWindow<2>::load(*forms, "frmSchedule");
    NamedWindow<3>::load(*forms, "frmCal");
    // The lowercase name matches nothing, so frmTeam is closed along with the others.
    UnloadOtherForms(*forms, QStringLiteral("frmteam")); // names compare case-sensitively
    settle();
    EXPECT_EQ(forms->loadedNamed(QStringLiteral("frmTeam")), nullptr);

    NamedWindow<1>::load(*forms, "frmTeam");
    NamedWindow<2>::load(*forms, "frmSchedule");
    NamedWindow<3>::load(*forms, "frmCal");
    UnloadOtherForms(*forms, QStringLiteral("frmTeam"));
    settle();
    EXPECT_NE(forms->loadedNamed(QStringLiteral("frmTeam")), nullptr);
    EXPECT_EQ(forms->loadedNamed(QStringLiteral("frmSchedule")), nullptr);
    EXPECT_EQ(forms->loadedNamed(QStringLiteral("frmCal")), nullptr);
    EXPECT_EQ(forms->ifLoaded<MDIForm1>(), &main);
}

// Each manager's close-others step closes what was open before it, never a
// window asked for after it (another manager chosen within the moment).
TEST_F(MainWindow, AManagersCloseOthersStepLeavesTheWindowsOpenedAfterIt) {
    loadHawks();
    mainWindow();
    // A template lambda, called through operator() with the manager type because the type cannot
    // be deduced from the argument. Each round first clears everything but the main window.
    auto check = [this]<typename Manager>(const char* name) {
        SCOPED_TRACE(name);
        UnloadOtherForms(*forms, kMainWindowName);
        settle();
        // older is loaded before the manager is shown and newer after, so the manager's step must
        // close the first and leave the second.
        QPointer<QWidget> older = &NamedWindow<1>::load(*forms, "frmOlder");
        QPointer<Manager> manager = &forms->get<Manager>();
        Forms::show(*manager);
        QPointer<QWidget> newer = &NamedWindow<2>::load(*forms, "frmNewer");
        // The step is run by hand, after newer is already up, standing in for a timer that fires
        // late.
        manager->Timer1_Timer();
        settle();
        EXPECT_TRUE(older.isNull());
        EXPECT_FALSE(newer.isNull());
        EXPECT_FALSE(manager.isNull());
        EXPECT_NE(forms->ifLoaded<MDIForm1>(), nullptr);
    };
    check.operator()<frmTeam>("frmTeam");
    check.operator()<frmSchedule>("frmSchedule");
    check.operator()<frmLineup>("frmLineup");
    check.operator()<frmBatStats>("frmBatStats");
}

// The coach chooses the Schedule Manager before the Team Manager's close-others
// step has run: the older step must not close the window just asked for.
TEST_F(MainWindow, AManagerChosenJustAfterAnotherStaysAndTheOlderOneCloses) {
    // Replays two quick choices: the load's Team Manager step is still pending when the Schedule
    // Manager opens.
    loadHawks();
    MDIForm1& main = mainWindow(); // its load opens the Team Manager
    QPointer<frmTeam> team = forms->ifLoaded<frmTeam>();
    ASSERT_FALSE(team.isNull());
    // The load leaves the Team Manager's step armed; it has not run yet.
    ASSERT_TRUE(team->Timer1->isActive());
    main.mnuSchedule_Click();
    QPointer<frmSchedule> schedule = forms->ifLoaded<frmSchedule>();
    ASSERT_FALSE(schedule.isNull());

    // Run after the schedule window was loaded, the Team Manager's step treats it as newer and
    // leaves it up.
    team->Timer1_Timer(); // late, after the Schedule Manager opened
    settle();
    ASSERT_FALSE(schedule.isNull());
    EXPECT_TRUE(schedule->isVisible());

    // The schedule's own step then closes the older Team Manager and keeps itself registered.
    schedule->Timer1_Timer();
    settle();
    EXPECT_TRUE(team.isNull());
    EXPECT_FALSE(schedule.isNull());
    EXPECT_EQ(forms->ifLoaded<frmSchedule>(), schedule.data());
}

namespace {
// A manager as the coach chooses it from the Window menu, and its step.
struct ManagerChoice {
    // Object name of the manager's window, used with loadedNamed and in trace messages.
    const char* name;
    // Pointer to the MDIForm1 click handler that chooses this manager.
    void (MDIForm1::*command)();
    // Pointer to member of the Window menu action that must be the only one ticked after the
    // choice.
    QAction* MDIForm1::*item;
    // Runs the manager's close-others step, as its timer would.
    void (*step)(Forms&);
};

// Does nothing when the manager is not loaded, so the step of a refused or closed manager is a
// no-op.
template <typename W> void runStep(Forms& forms) {
    if (W* w = forms.ifLoaded<W>())
        w->Timer1_Timer();
}

const ManagerChoice kTeamChoice{"frmTeam", &MDIForm1::mnuTeam_Click, &MDIForm1::mnuteam, runStep<frmTeam>};
const ManagerChoice kScheduleChoice{"frmSchedule", &MDIForm1::mnuSchedule_Click, &MDIForm1::mnuSchedule,
                                    runStep<frmSchedule>};
const ManagerChoice kLineupChoice{"frmLineup", &MDIForm1::mnuLineup_Click, &MDIForm1::mnuLineup,
                                  runStep<frmLineup>};
const ManagerChoice kStatsChoice{"frmBatStats", &MDIForm1::mnuStats_Click, &MDIForm1::mnuStats,
                                 runStep<frmBatStats>};

// A fresh main window with the manager chosen and, its step run, alone.
MDIForm1& managerAloneUp(MainWindow& f, const ManagerChoice& m) {
    // Replaces the Forms registry, so the windows of an earlier round are dropped before the new
    // main window loads and opens the Team Manager.
    f.forms = std::make_unique<Forms>(f.context);
    MDIForm1& main = f.mainWindow(); // its load opens the Team Manager
    (main.*m.command)();
    m.step(*f.forms);
    kTeamChoice.step(*f.forms);
    MainWindow::settle();
    return main;
}

// The windows a manager opens that stay up beside it.
QWidget* openGameFilter(Forms& f) {
    // Picks list entry 1 in the Stats Manager before pressing Command6, which opens the Game
    // Filter; the filter, or null, is returned.
    frmBatStats* stats = f.ifLoaded<frmBatStats>();
    stats->setListIndex(1);
    stats->Command6_Click();
    return f.ifLoaded<frmFilter>();
}

QWidget* openLineupSummary(Forms& f) {
    // get loads the summary if needed and show brings it up; the registry's instance is returned.
    Forms::show(f.get<frmLSummary>());
    return f.ifLoaded<frmLSummary>();
}
} // namespace

// The coach chooses B and then, within half a second, A again: A counts as
// the newest. B's step, late, leaves A up; A's step, run again after the
// second choice, closes B; the Window menu ticks A.
TEST_F(MainWindow, AManagerChosenAgainStaysAndTheOneChosenBetweenCloses) {
    // For each pair, A is chosen, then B, then A again within the moment. The test checks that B's
    // late step spares A, that A's rerun step closes B, and that the tick ends on A.
    loadHawks();
    struct Pair {
        const ManagerChoice& again;
        const ManagerChoice& between;
        // Only in the Team Manager case is A the window the load opened, so its first step is
        // still pending.
        bool rightAfterStart; // A's first step has not run yet
    };
    const Pair pairs[] = {
        {kStatsChoice, kScheduleChoice, false}, {kScheduleChoice, kStatsChoice, false},
        {kLineupChoice, kTeamChoice, false},    {kTeamChoice, kLineupChoice, false},
        {kTeamChoice, kScheduleChoice, true},   {kStatsChoice, kLineupChoice, false},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.again.name) + " again after " + p.between.name);
        // A fresh registry for each pair, so no window of the previous pair is loaded.
        forms = std::make_unique<Forms>(context);
        MDIForm1& main = mainWindow(); // its load opens the Team Manager
        // Brings A up alone: its own step and the load's Team Manager step both run before B is
        // chosen.
        if (!p.rightAfterStart) {
            (main.*p.again.command)();
            p.again.step(*forms);
            kTeamChoice.step(*forms);
            settle();
        }
        QPointer<QWidget> chosen = forms->loadedNamed(QLatin1String(p.again.name));
        ASSERT_FALSE(chosen.isNull());

        (main.*p.between.command)();
        QPointer<QWidget> between = forms->loadedNamed(QLatin1String(p.between.name));
        ASSERT_FALSE(between.isNull());
        (main.*p.again.command)();
        EXPECT_EQ(forms->loadedNamed(QLatin1String(p.again.name)), chosen.data())
            << "an open manager is chosen, not loaded";
        auto* chosenTimer = chosen->findChild<QTimer*>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(chosenTimer, nullptr);
        EXPECT_TRUE(chosenTimer->isActive()) << "chosen again, its step is to run again";

        // B's step runs after A's second choice, so A counts as newer and stays.
        p.between.step(*forms); // late, after the second choice
        settle();
        ASSERT_FALSE(chosen.isNull()) << "the window chosen last closed";
        EXPECT_TRUE(chosen->isVisible());
        EXPECT_FALSE(between.isNull());

        // A's rerun step sees B as older and closes it.
        p.again.step(*forms);
        settle();
        EXPECT_TRUE(between.isNull()) << "the window chosen before it stayed";
        ASSERT_FALSE(chosen.isNull());
        EXPECT_EQ(forms->loadedNamed(QLatin1String(p.again.name)), chosen.data());
        // Exactly one Window item is ticked: A's.
        for (QAction* item : {main.mnumain, main.mnuteam, main.mnuSchedule, main.mnuLineup, main.mnuStats})
            EXPECT_EQ(item->isChecked(), item == main.*p.again.item) << item->objectName().toStdString();
        // Resetting the registry and settling deletes every window of this pair before the next
        // one starts.
        forms.reset();
        settle();
    }
}

// A window a manager opened that stays up beside it (the Game Filter, the
// lineup summary) is its own: choosing the manager again closes neither,
// alone or with another manager chosen in between, which still closes.
TEST_F(MainWindow, AManagerChosenAgainKeepsTheWindowsItOpened) {
    // Checks that the Game Filter and the lineup summary, each opened by its manager, survive that
    // manager being chosen again, whether alone or with another manager chosen in between.
    loadHawks();
    struct Case {
        const ManagerChoice& manager;
        const ManagerChoice& between;
        QWidget* (*openOwn)(Forms&);
    };
    const Case cases[] = {
        {kStatsChoice, kScheduleChoice, openGameFilter},
        {kLineupChoice, kTeamChoice, openLineupSummary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager.name);
        MDIForm1& main = managerAloneUp(*this, c.manager);
        QPointer<QWidget> own = c.openOwn(*forms);
        ASSERT_FALSE(own.isNull());

        (main.*c.manager.command)();
        c.manager.step(*forms);
        settle();
        ASSERT_FALSE(own.isNull()) << "chosen again alone, it closed its own window";
        EXPECT_TRUE(own->isVisible());

        (main.*c.between.command)();
        QPointer<QWidget> between = forms->loadedNamed(QLatin1String(c.between.name));
        (main.*c.manager.command)();
        c.between.step(*forms); // late, after the second choice
        c.manager.step(*forms);
        settle();
        EXPECT_FALSE(own.isNull()) << "chosen again after another manager, it closed its own window";
        EXPECT_TRUE(between.isNull()) << "the manager chosen in between stayed";
        forms.reset();
        settle();
    }
}

namespace {
// Parent of a window hosted in the work area is its QMdiSubWindow frame; a null widget gives null.
QWidget* frameOf(QWidget* w) {
    return w ? w->parentWidget() : nullptr;
}
} // namespace

// Chosen again, every manager comes up with the windows it opened in the work
// area still in front of it, in the order they were opened, the newest of
// them active; the Window menu ticks the manager.
TEST_F(MainWindow, AManagerChosenAgainKeepsTheWindowsItOpenedInTheWorkAreaInFrontOfIt) {
    // For each manager, two windows opened after it must, once it is chosen again, stay stacked
    // over it in opening order, with the newest active.
    loadHawks();
    for (const ManagerChoice* m : {&kTeamChoice, &kScheduleChoice, &kLineupChoice, &kStatsChoice}) {
        SCOPED_TRACE(m->name);
        MDIForm1& main = managerAloneUp(*this, *m);
        QPointer<QWidget> manager = forms->loadedNamed(QLatin1String(m->name));
        ASSERT_FALSE(manager.isNull());
        // Loaded after the manager is alone, so the manager's step counts them as its own rather
        // than as older windows.
        QPointer<QWidget> older = &NamedWindow<1>::load(*forms, "frmOwnOlder");
        QPointer<QWidget> newer = &NamedWindow<2>::load(*forms, "frmOwnNewer");

        (main.*m->command)();
        m->step(*forms);
        settle();
        ASSERT_FALSE(manager.isNull());
        ASSERT_FALSE(older.isNull());
        ASSERT_FALSE(newer.isNull());
        // StackingOrder lists frames from the bottom to the top, so the last three entries must be
        // the manager, the older window and the newer one.
        const QList<QMdiSubWindow*> stack = main.mdiArea()->subWindowList(QMdiArea::StackingOrder);
        ASSERT_GE(stack.size(), 3);
        EXPECT_EQ(stack[stack.size() - 3], frameOf(manager));
        EXPECT_EQ(stack[stack.size() - 2], frameOf(older)) << "the older window is not over the manager";
        EXPECT_EQ(stack.back(), frameOf(newer)) << "the newest window is not in front";
        EXPECT_EQ(main.mdiArea()->activeSubWindow(), frameOf(newer));
        for (QAction* item : {main.mnumain, main.mnuteam, main.mnuSchedule, main.mnuLineup, main.mnuStats})
            EXPECT_EQ(item->isChecked(), item == main.*m->item) << item->objectName().toStdString();
        forms.reset();
        settle();
    }
}

// The Lineup Manager's summary, in the work area, comes back in front of its
// manager chosen again and is the active window there; the Stats Manager's
// Game Filter, a window of its own kept in front of the main window, stays
// up while the manager is the work area's active window.
TEST_F(MainWindow, AManagerChosenAgainLeavesItsSummaryInFrontAndItsGameFilterUp) {
    // The hosted flag tells whether the own window lives in the work area. If it does, its frame
    // must end up on top; if not, the manager's frame must, and either way the top frame must be
    // active.
    loadHawks();
    struct Case {
        const ManagerChoice& manager;
        QWidget* (*openOwn)(Forms&);
        bool hosted;
    };
    // The summary is a work-area window; the Game Filter is a window of its own outside the MDI
    // stack.
    const Case cases[] = {
        {kLineupChoice, openLineupSummary, true},
        {kStatsChoice, openGameFilter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager.name);
        MDIForm1& main = managerAloneUp(*this, c.manager);
        QPointer<QWidget> manager = forms->loadedNamed(QLatin1String(c.manager.name));
        QPointer<QWidget> own = c.openOwn(*forms);
        ASSERT_FALSE(manager.isNull());
        ASSERT_FALSE(own.isNull());

        (main.*c.manager.command)();
        c.manager.step(*forms);
        settle();
        ASSERT_FALSE(manager.isNull());
        ASSERT_FALSE(own.isNull());
        EXPECT_TRUE(own->isVisible());
        QMdiSubWindow* front = main.mdiArea()->subWindowList(QMdiArea::StackingOrder).back();
        EXPECT_EQ(front, c.hosted ? frameOf(own) : frameOf(manager));
        EXPECT_EQ(main.mdiArea()->activeSubWindow(), front);
        EXPECT_TRUE((main.*c.manager.item)->isChecked());
        forms.reset();
        settle();
    }
}

// While the coach is being asked something (a modal message or dialog of
// ours is up), a step closes nothing, and a window closed by other means is
// deleted only once the question is gone: the handler that asked it may be
// this window's own, still running below the message.
TEST_F(MainWindow, WhileTheCoachIsAskedNoStepClosesAndNoClosedWindowIsDeleted) {
    // With a modal dialog up, a manager's step closes nothing and stays armed. An unloaded window
    // leaves the registry at once but is deleted only after the dialog is gone.
    loadHawks();
    MDIForm1& main = mainWindow();
    main.mnuSchedule_Click();
    QPointer<frmSchedule> schedule = &required<frmSchedule>();
    QPointer<frmTeam> team = &required<frmTeam>();

    // Parented to the main window and modal, it stands in for a question on screen; the ASSERT
    // confirms Qt reports it as the active modal widget.
    auto asking = std::make_unique<QDialog>(&main);
    asking->setModal(true);
    asking->show();
    ASSERT_EQ(QApplication::activeModalWidget(), asking.get());
    schedule->Timer1_Timer();
    settle();
    EXPECT_FALSE(team.isNull()) << "closed under a question";
    // The step did not finish, so Timer1 is still active and the step will run again later.
    EXPECT_TRUE(schedule->Timer1->isActive()) << "the step runs once the answer is in";

    // Unloaded under the question: the registry forgets it, but the QPointer shows the object is
    // still alive.
    ASSERT_TRUE(Forms::unload(team));
    settle();
    EXPECT_EQ(forms->ifLoaded<frmTeam>(), nullptr);
    EXPECT_FALSE(team.isNull()) << "deleted while a question was up";

    // Deleting the dialog ends the question, so the next settle deletes the Team Manager and a
    // rerun step completes and stops its timer.
    asking.reset();
    settle();
    EXPECT_TRUE(team.isNull());
    schedule->Timer1_Timer();
    settle();
    EXPECT_FALSE(schedule->Timer1->isActive());
    EXPECT_FALSE(schedule.isNull());

    // A question answered but kept (a dialog finished, not deleted) lets the
    // deletion go on too; a hosted window closed by itself takes its frame.
    QDialog kept(&main);
    kept.setModal(true);
    kept.show();
    QPointer<QWidget> frame = schedule->parentWidget();
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(frame.data()));
    // Closed by its own close() rather than through Forms::unload; the registry still drops it at
    // once.
    ASSERT_TRUE(schedule->close());
    settle();
    EXPECT_FALSE(schedule.isNull()) << "deleted while a question was up";
    EXPECT_EQ(forms->ifLoaded<frmSchedule>(), nullptr);
    kept.accept();
    settle();
    settle();
    EXPECT_TRUE(schedule.isNull());
    EXPECT_TRUE(frame.isNull()) << "an empty frame was left in the work area";
}

namespace {
// A manager whose save failed: it keeps its window, and the work in it, open.
class RefusesToClose : public QWidget {
public:
    // The same compile-time flag the real manager types carry, read as a static member of the
    // window type.
    static constexpr bool IsMdiChild = true;
    // Takes the Stats Manager's object name, so lookups by name treat it as that manager.
    RefusesToClose(AppContext&, Forms&) { setObjectName(QStringLiteral("frmBatStats")); }
    // While true, every close event is ignored, as a manager with a failed save would do.
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};
} // namespace

// While a manager refuses to close, Exit leaves the main window up, Select Team does not arm the
// Teams dialog timer, and Import/Restore loads no restore window. Once the manager accepts, Exit
// unloads everything.
TEST_F(MainWindow, AManagerThatRefusesToCloseStopsExitAndTheTeamsCommands) {
    loadHawks();
    MDIForm1& main = mainWindow();
    RefusesToClose& stats = forms->get<RefusesToClose>();
    Forms::show(stats);

    main.mnuExit_Click();
    settle();
    EXPECT_EQ(forms->ifLoaded<MDIForm1>(), &main);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(forms->ifLoaded<RefusesToClose>(), &stats);

    main.mnuts_Click();
    settle();
    EXPECT_FALSE(main.Timer2->isActive()); // no Teams dialog while the manager is open
    EXPECT_EQ(forms->ifLoaded<RefusesToClose>(), &stats);

    main.mnuit_Click();
    settle();
    EXPECT_EQ(forms->ifLoaded<::restore>(), nullptr); // nor a restore under the manager's tables
    EXPECT_EQ(forms->ifLoaded<RefusesToClose>(), &stats);

    // With the refusal lifted, the same Exit closes every window, the main one included.
    stats.refuse = false;
    main.mnuExit_Click();
    settle();
    EXPECT_TRUE(forms->loaded().empty());
}

// Exit unloads every window, the main one included, leaving the registry empty.
TEST_F(MainWindow, ExitClosesEveryWindow) {
    loadHawks();
    MDIForm1& main = mainWindow();
    NamedWindow<1>::load(*forms, "frmSchedule");
    main.mnuExit_Click();
    settle();
    EXPECT_EQ(forms->ifLoaded<MDIForm1>(), nullptr);
    EXPECT_TRUE(forms->loaded().empty());
}

// Print Schedule saves the current FormState, switches it to CalendarPrintSchedule and shows the
// calendar. The calendar's Command3D1 restores the saved state and resets the saved value to 0.
TEST_F(MainWindow, PrintScheduleOpensTheCalendarForPrintingAndItsCloseRestoresTheMode) {
    loadHawks();
    MDIForm1& main = mainWindow();
    context.session.FormState = Defensive;
    main.mnupsche->trigger();
    frmCal* cal = forms->ifLoaded<frmCal>();
    ASSERT_NE(cal, nullptr);
    EXPECT_TRUE(cal->isVisible());
    EXPECT_EQ(context.session.FormState, CalendarPrintSchedule);
    EXPECT_EQ(context.session.SavedFormState, Defensive);

    cal->Command3D1_Click();
    EXPECT_EQ(context.session.FormState, Defensive);
    EXPECT_EQ(context.session.SavedFormState, 0);
}

TEST_F(MainWindow, PrintStatDefinitionsPrintsThePageWithItsLargerTitle) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.mnupstat->trigger();
    ASSERT_NE(fakes.printer->recording, nullptr);
    const auto title = fakes.printer->recording->find(QStringLiteral("STAT DEFINITIONS"));
    ASSERT_TRUE(title);
    EXPECT_DOUBLE_EQ(title->font.size, 14);
    EXPECT_TRUE(fakes.printer->recording->find(QStringLiteral("Win(W)    Loss(L)    Save(S)  ")));
    EXPECT_FALSE(fakes.printer->busy);
}

// Every manager's frame is frameless and exactly covers the work area's viewport, and it keeps
// covering it after the main window is resized.
TEST_F(MainWindow, ManagersFillTheWorkAreaWithoutAFrame) {
    loadHawks();
    MDIForm1& main = mainWindow(); // its load opens the Team Manager
    main.mnuSchedule_Click();
    settle();
    for (const char* name : {"frmTeam", "frmSchedule"}) {
        SCOPED_TRACE(name);
        QWidget* w = forms->loadedNamed(QLatin1String(name));
        ASSERT_NE(w, nullptr);
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->geometry(), main.mdiArea()->viewport()->rect());
        EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint);
    }
    // Grown by 40 by 30 pixels; the schedule frame follows the new viewport.
    main.resize(main.size() + QSize(40, 30));
    settle();
    EXPECT_EQ(required<frmSchedule>().parentWidget()->geometry(),
              main.mdiArea()->viewport()->rect());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Baseball Dugvane Version 6.052"))
        << "the caption stays the program's";
}

// With the Schedule Manager closed but still the active manager, Save/View brings it back, writes
// the page to the path the file dialog answers, and asks whether to view it (answered No).
TEST_F(MainWindow, SchedulePageCommandBringsBackAClosedScheduleManager) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.mnuSchedule_Click();
    settle();
    Forms::unload(forms->loadedNamed(QStringLiteral("frmSchedule")));
    settle();
    ASSERT_EQ(forms->loadedNamed(QStringLiteral("frmSchedule")), nullptr);

    const QString page = hawks.programFolder() + QStringLiteral("/Hawks-Schedule.htm");
    // The queued answer is what the save dialog returns, so the page lands at this path.
    fakes.files->answers.push_back(page);
    fakes.prompts->expect(Icon::Question, QStringLiteral("View"),
                          QStringLiteral("Would you like to view ") + page + QStringLiteral("?"), Answer::No);
    main.mnusshtm_Click();
    EXPECT_NE(forms->loadedNamed(QStringLiteral("frmSchedule")), nullptr);
    EXPECT_TRUE(QFileInfo::exists(page));
}

// The main window opens with a work area at least 12000 by 8235 twips when the screen allows it,
// always stays inside the available rectangle, and is centred to within 30 pixels when it fits.
TEST_F(MainWindow, OpensLargeEnoughForEveryManagerButNeverBeyondTheScreen) {
    struct Case {
        QRect available;
        bool holdsTheManagers;
    };
    const Case cases[] = {
        {QRect(0, 0, 1280, 984), true},
        {QRect(100, 50, 1024, 738), true},
        {QRect(0, 0, 800, 560), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available.width());
        fakes.screen->available = c.available;
        forms = std::make_unique<Forms>(context);
        MDIForm1* main = &forms->get<MDIForm1>();
        main->show();
        settle();
        const QSize inside = main->mdiArea()->viewport()->size();
        const QSize largest(twipsToPixels(12000), twipsToPixels(8235));
        // expandedTo equals inside only when inside is at least as large as largest in both width
        // and height.
        EXPECT_EQ(inside.expandedTo(largest) == inside, c.holdsTheManagers) << inside.width() << "x" << inside.height();
        EXPECT_TRUE(c.available.contains(main->geometry()));
        if (c.holdsTheManagers) {
            EXPECT_LE((main->geometry().center() - c.available.center()).manhattanLength(), 30);
        }
        forms.reset();
        settle();
    }
    // Leaves a fresh registry for the fixture's own teardown after the last case.
    forms = std::make_unique<Forms>(context);
}

// After a restore rewrites the loaded team's admin file, every road into the team asks for a team
// through the Teams dialog. None opens a manager on the tables loaded before the restore, and none
// writes the old data back.
TEST_F(MainWindow, ARestoreOverTheLoadedTeamIsNeverUndoneByItsOldTables) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.mnuSchedule_Click(); // the HTML menu now acts on the schedule
    settle();
    QTemporaryDir usb;
    AdminRecord restoredAdmin;
    restoredAdmin.Team = QStringLiteral("Hawks as backed up");
    ASSERT_TRUE(QDir().mkpath(usb.filePath(QStringLiteral("Hawks"))));
    // An admin record with a different team name, in the folder layout the restore reads, in a
    // temporary directory.
    QFile file(usb.filePath(QStringLiteral("Hawks/admin.dax")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(restoredAdmin.encode());
    file.close();

    ::restore& r = forms->get<::restore>();
    r.Dir1->setPath(usb.path());
    r.filelist->selectAll();
    fakes.prompts->expect(Icon::Stop, QStringLiteral("Dugvane Restore Utility"),
                          QStringLiteral("Are you sure you want to restore from ") + usb.path(), Answer::Yes);
    // The restore runs after the Yes answer; the team's admin.dax must then hold exactly the
    // record written above.
    r.Command2_Click();
    settle();
    const QByteArray restored = hawks.bytes(QStringLiteral("admin.dax"));
    ASSERT_EQ(restored, restoredAdmin.encode());

    // A Teams dialog closed without Apply leaves NoTeam at 0: every road into
    // the team must still ask for a team rather than open on the old tables.
    const std::vector<std::pair<const char*, void (MDIForm1::*)()>> roads = {
        {"Team Manager", &MDIForm1::mnuTeam_Click},
        {"Team Manager again", &MDIForm1::mnuTeam_Click},
        {"Schedule Manager", &MDIForm1::mnuSchedule_Click},
        {"Stats Manager", &MDIForm1::mnuStats_Click},
        {"Save/View Schedule as htm", &MDIForm1::mnusshtm_Click},
        {"email Schedule", &MDIForm1::mnuemailsch_Click},
        {"Print Schedule", &MDIForm1::mnupsche_Click},
    };
    // Set to the schedule so the page and e-mail roads act on the schedule.
    context.session.ActiveManager = 2;
    for (const auto& [what, road] : roads) {
        SCOPED_TRACE(what);
        (main.*road)();
        settle();
        filefrm* teams = forms->ifLoaded<filefrm>();
        ASSERT_NE(teams, nullptr);
        EXPECT_EQ(forms->ifLoaded<frmTeam>(), nullptr);
        EXPECT_EQ(forms->ifLoaded<frmSchedule>(), nullptr);
        EXPECT_EQ(forms->ifLoaded<frmBatStats>(), nullptr);
        EXPECT_EQ(forms->ifLoaded<frmCal>(), nullptr);
        // The dialog is closed without Apply each time. NoTeam stays 0, so the next road must
        // still find its own way to the Teams dialog.
        Forms::unload(teams);
        settle();
        EXPECT_EQ(context.team.NoTeam, 0);
    }
    // None of the roads wrote the old tables back over the restored file.
    EXPECT_EQ(hawks.bytes(QStringLiteral("admin.dax")), restored);
}

// With the Stats Manager in front, both page items are enabled. With no game chosen, the save
// reports it (no final dot) and the e-mail refuses first (with a dot), and no file is asked for.
TEST_F(MainWindow, StatsPageCommandsServeTheStatsManagerInFront) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.mnuStats_Click();
    settle();
    EXPECT_TRUE(main.mnusshtm->isEnabled());
    EXPECT_TRUE(main.mnuemailsch->isEnabled());

    // Nothing chosen yet: the save tells so, the e-mail command refuses first.
    fakes.prompts->expect(Icon::None, QString(), QStringLiteral("No Stats Selected"));
    main.mnusshtm_Click();
    fakes.prompts->expect(Icon::None, QString(), QStringLiteral("No Stats Selected."));
    main.mnuemailsch_Click();
    EXPECT_TRUE(fakes.files->requests.empty());

    auto* stats = dynamic_cast<frmBatStats*>(forms->loadedNamed(QStringLiteral("frmBatStats")));
    ASSERT_NE(stats, nullptr);
    // A game is chosen. The e-mail command then saves the page to the answered path, records it as
    // ReportFile, clears EmailAfterSave and opens the email2 window.
    stats->setListIndex(1);
    const QString page = hawks.programFolder() + QStringLiteral("/game.htm");
    fakes.files->answers.push_back(page);
    main.mnuemailsch_Click();
    EXPECT_TRUE(QFileInfo::exists(page));
    EXPECT_EQ(context.session.ReportFile, page);
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    EXPECT_NE(forms->loadedNamed(QStringLiteral("email2")), nullptr);
}

// The stats page commands, refused for want of a game, do not load the Schedule Manager.
TEST_F(MainWindow, StatsPageCommandsLeaveTheScheduleManagerClosed) {
    loadHawks();
    MDIForm1& main = mainWindow();
    main.mnuStats_Click();
    settle();
    ASSERT_NE(forms->ifLoaded<frmBatStats>(), nullptr);
    ASSERT_EQ(context.session.ActiveManager, 4);

    fakes.prompts->expect(Icon::None, QString(), QStringLiteral("No Stats Selected"));
    main.mnusshtm_Click();
    fakes.prompts->expect(Icon::None, QString(), QStringLiteral("No Stats Selected."));
    main.mnuemailsch_Click();
    settle();
    EXPECT_EQ(forms->ifLoaded<frmSchedule>(), nullptr);
}

// A refused Stats Manager still makes ActiveManager 4, so Save/View shows the stats message. It
// opens no stats window and leaves the schedule window loaded.
TEST_F(MainWindow, StatsPageCommandWithTheStatsManagerRefusedOpensNoWindow) {
    practicesOnly();
    loadHawks();
    MDIForm1& main = mainWindow();
    main.mnuSchedule_Click();
    settle();
    fakes.prompts->expect(Icon::Stop, QStringLiteral("Dugvane"), kStatsRefusal);
    main.mnuStats_Click(); // refused, yet the HTML menu now speaks for the statistics
    ASSERT_EQ(context.session.ActiveManager, 4);
    fakes.prompts->expect(Icon::None, QString(), QStringLiteral("No Stats Selected"));
    main.mnusshtm_Click();
    settle();
    EXPECT_EQ(forms->ifLoaded<frmBatStats>(), nullptr);
    EXPECT_NE(forms->ifLoaded<frmSchedule>(), nullptr);
}
