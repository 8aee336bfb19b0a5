#pragma once

#include "core/app/ManagerPrerequisites.h"
#include "core/session/AppContext.h"
#include "gui/windows/MainWindowServices.h"

#include <QMainWindow>

#include <functional>

class Forms;
class QAction;
class QMdiArea;
class frmSchedule;
class QMenu;
class QTimer;

// The main window: hosts the managers and the Teams dialog in its work area,
// decides which manager may open, and keeps ActiveManager and HelpContext.
class MDIForm1 : public QMainWindow, public MainWindowServices {
    Q_OBJECT
public:
    MDIForm1(dv::AppContext& context, Forms& forms);
    ~MDIForm1() override;

    void setHtmlMenuVisible(bool visible) override;
    void setWindowItemChecked(WindowItem item, bool checked) override;
    void showCalendar() override;
    void showTeamGraph() override;
    void showPlayerGraph() override;
    void showPrintStats() override;
    void showGameFilter() override;

    QMdiArea* mdiArea() const { return m_area; }

    // What each menu command opens, set in wireCommandWindows(); tests put
    // stand-ins here. A command without a window keeps its menu item
    // disabled and does nothing.
    struct CommandWindows {
        std::function<void()> teamManager; // load frmTeam (loading shows it), or choose the open one again
        std::function<void()> scheduleManager; // show frmSchedule
        std::function<void()> lineupManager;   // show frmLineup
        std::function<void()> statsManager;    // show frmBatStats, then make its cboGame visible
        std::function<void()> printSchedule;   // SavedFormState := FormState; FormState := 999; show frmCal
        std::function<void()> printStatDefinitions;
        std::function<void()> backup;  // show copydat
        std::function<void()> restore; // show restore
        std::function<void()> about;   // show Orvel, without waiting
        std::function<void()> viewReports;
        std::function<int()> scheduleRows;       // the rows of frmSchedule's lstSchedule
        std::function<void()> scheduleSavePage;  // raise frmSchedule.Label14
        std::function<void()> scheduleEmailPage; // raise frmSchedule.Label12
        std::function<bool()> statsNoGameChosen; // frmBatStats has chosen no game (its tclick is up)
        std::function<void()> statsSavePage;     // raise frmBatStats.Label9
        std::function<void()> statsEmailPage;    // raise frmBatStats.Label10
    };
    // Replaces the wiring (the tests use it) and enables the items it serves.
    void setCommandWindows(CommandWindows commands);

    // The one place that opens the Team Manager: the load with a team, the
    // Team Manager command and the Teams dialog's Apply all come here.
    void TeamManagerOpen();
    // Shows the Teams dialog in the mode TeamsDialogMode holds.
    void showTeamsDialog();

    void ShowHelpTopic(int topic);
    void ResetWindowMenu();

    // Menu commands.
    void mnupsche_Click();
    void mnupstat_Click();
    void mnuExit_Click();
    void mnuts_Click();
    void mnuat_Click();
    void mnudt_Click();
    void mnuit_Click();
    void mnubt_Click();
    void mnumain_Click();
    void mnuTeam_Click();
    void mnuSchedule_Click();
    void mnuLineup_Click();
    void mnuStats_Click();
    void mnuContents_Click();
    void mnuScreen_Click();
    void mnuAbout_Click();
    void mnuweb_Click();
    void mnuviewhtm_Click();
    void mnusshtm_Click();
    void mnuemailsch_Click();
    void Timer2_Timer();

    // The menus and items, under their own names.
    QMenu* mnuFile = nullptr;
    QAction* mnupsche = nullptr;
    QAction* mnupstat = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnut = nullptr;
    QAction* mnuts = nullptr;
    QAction* mnuat = nullptr;
    QAction* mnudt = nullptr;
    QAction* mnuit = nullptr;
    QAction* mnubt = nullptr;
    QMenu* mnuWindow = nullptr;
    QAction* mnumain = nullptr;
    QAction* mnuteam = nullptr;
    QAction* mnuSchedule = nullptr;
    QAction* mnuLineup = nullptr;
    QAction* mnuStats = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuContents = nullptr;
    QAction* mnuScreen = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuweb = nullptr;
    QMenu* mnugap1 = nullptr;
    QMenu* mnugap = nullptr;
    QMenu* mnuhtm = nullptr;
    QAction* mnuviewhtm = nullptr;
    QAction* mnusshtm = nullptr;
    QAction* mnuemailsch = nullptr;
    QTimer* Timer2 = nullptr;

    bool htmlMenuVisible() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void sizeToHoldTheManagers();
    void wireCommandWindows();
    frmSchedule& scheduleManager();
    void enableWiredItems();
    void MDIForm_Load();
    // False when a window refused to close: the program then keeps running.
    bool MDIForm_Unload();
    // The shared frame of the Schedule, Lineup and Stats Manager commands.
    void managerCommand(dv::ManagerItem item, QAction* check, const std::function<void()>& open);
    // True, with the Teams dialog shown, when no team is loaded.
    bool openTeamsDialogForWantOfTeam();
    // The Schedule Manager's rows, asked only when a page command needs them.
    std::function<int()> scheduleRowsAsked() const;
    // Closes the five manager windows, each asking to save; false when one
    // keeps its work open because its save failed.
    bool closeManagers();
    void teamsCommand(qint16 mode);
    void updateBackground();

    dv::AppContext& m_context;
    Forms& m_forms;
    QMdiArea* m_area;
    CommandWindows m_commands;
};

// Help, Visit our Web site: the program has no public site yet, so its
// address is the program's own help index.
inline constexpr int kWebSiteTopic = 405;
