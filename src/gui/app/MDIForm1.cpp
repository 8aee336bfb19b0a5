#include "gui/app/MDIForm1.h"

#include "core/pages/HtmlReportSave.h"
#include "core/reports/StatDefinitionsPrintout.h"
#include "core/reports/StatsPage.h"

#include "gui/app/Orvel.h"
#include "gui/backup/copydat.h"
#include "gui/backup/restore.h"
#include "gui/graphs/frmGDif.h"
#include "gui/graphs/playergraph.h"
#include "gui/lineup/frmLineup.h"
#include "gui/reports/ViewReports.h"
#include "gui/reports/statprint.h"
#include "gui/schedule/frmCal.h"
#include "gui/schedule/frmSchedule.h"
#include "gui/stats/frmBatStats.h"
#include "gui/stats/frmFilter.h"
#include "gui/team/frmTeam.h"

#include "core/app/Captions.h"
#include "gui/app/Artwork.h"
#include "gui/app/filefrm.h"
#include "gui/windows/Forms.h"
#include "gui/windows/WindowHelpers.h"
#include "render/Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QStyle>

#include <algorithm>
#include <QTimer>

using dv::ManagerItem;

namespace {

// The help topic an item of the Window menu opens with F1.
const char* const kHelpTopicProperty = "HelpContextID";

QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

} // namespace

MDIForm1::MDIForm1(dv::AppContext& context, Forms& forms)
    : m_context(context), m_forms(forms), m_area(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setCentralWidget(m_area);
    setWindowTitle(dv::kStartCaption);
    m_area->viewport()->installEventFilter(this);
    updateBackground();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(900);
    connect(Timer2, &QTimer::timeout, this, &MDIForm1::Timer2_Timer);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        // The window in front may carry its own topic; the main window's is 405.
        const QMdiSubWindow* sub = m_area->activeSubWindow();
        const QVariant topic =
            sub && sub->widget() ? sub->widget()->property(kHelpTopicProperty) : QVariant();
        ShowHelpTopic(topic.isValid() ? topic.toInt() : 405);
    });

    buildMenus();
    wireCommandWindows();
    enableWiredItems();
    sizeToHoldTheManagers();

    m_forms.setWorkArea(m_area);
    m_forms.adopt(*this);
    m_forms.setMainWindow(this);
    MDIForm_Load();
}

void MDIForm1::sizeToHoldTheManagers() {
    // The design size (11745 x 8310 twips) is smaller than the managers laid
    // out inside it, which would cut off their right and bottom edges.
    const QSize managers(
        dv::twipsToPixels(std::max({frmTeam::DesignWidth, frmSchedule::DesignWidth, frmBatStats::DesignWidth})),
        dv::twipsToPixels(std::max({frmTeam::DesignHeight, frmSchedule::DesignHeight, frmBatStats::DesignHeight})));
    const int areaFrame = 2 * m_area->frameWidth();
    QSize wanted(managers.width() + areaFrame, managers.height() + areaFrame + menuBar()->sizeHint().height());
    const QRect available = m_context.screen().availableGeometry();
    if (available.isEmpty()) {
        resize(wanted);
        return;
    }
    // The window manager's frame comes on top and is not known before the
    // window is shown: leave room for a title bar and borders.
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QSize frame(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
    resize(wanted.boundedTo(available.size() - frame));
    move(available.center() - QRect(QPoint(), size() + frame).center());
}

void MDIForm1::buildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = addMenu(bar, "mnuFile", QStringLiteral("&File"));
    mnupsche = addItem(mnuFile, "mnupsche", QStringLiteral("Print Schedule"));
    mnupstat = addItem(mnuFile, "mnupstat", QStringLiteral("Print Stat Definitions"));
    mnuExit = addItem(mnuFile, "mnuExit", QStringLiteral("E&xit Dugvane "));

    mnut = addMenu(bar, "mnut", QStringLiteral("Teams"));
    mnuts = addItem(mnut, "mnuts", QStringLiteral("Select"));
    mnuat = addItem(mnut, "mnuat", QStringLiteral("Add"));
    mnudt = addItem(mnut, "mnudt", QStringLiteral("Delete"));
    mnuit = addItem(mnut, "mnuit", QStringLiteral("Import/Restore"));
    mnubt = addItem(mnut, "mnubt", QStringLiteral("Backup"));

    mnuWindow = addMenu(bar, "mnuWindow", QStringLiteral("Window"));
    mnumain = addItem(mnuWindow, "mnumain", QStringLiteral("Main Screen"));
    mnuteam = addItem(mnuWindow, "mnuteam", QStringLiteral("Team Manager"));
    mnuSchedule = addItem(mnuWindow, "mnuSchedule", QStringLiteral("Schedule Manager"));
    mnuLineup = addItem(mnuWindow, "mnuLineup", QStringLiteral("Lineup Manager"));
    mnuStats = addItem(mnuWindow, "mnuStats", QStringLiteral("Stats Manager"));
    const std::pair<QAction*, int> topics[] = {
        {mnumain, 405}, {mnuteam, 410}, {mnuSchedule, 415}, {mnuLineup, 420}, {mnuStats, 425}};
    for (auto [item, topic] : topics) {
        item->setCheckable(true);
        item->setProperty(kHelpTopicProperty, topic);
    }
    mnumain->setChecked(true);
    mnuWindow->installEventFilter(this);

    mnuHelp = addMenu(bar, "mnuHelp", QStringLiteral("Help"));
    mnuContents = addItem(mnuHelp, "mnuContents", QStringLiteral("Contents"));
    mnuScreen = addItem(mnuHelp, "mnuScreen", QStringLiteral("This Screen"));
    mnuAbout = addItem(mnuHelp, "mnuAbout", QStringLiteral("About Dugvane "));
    mnuweb = addItem(mnuHelp, "mnuweb", QStringLiteral("Visit our Web site"));

    mnugap1 = addMenu(bar, "mnugap1", QStringLiteral(" "));
    mnugap = addMenu(bar, "mnugap", QStringLiteral(" "));

    mnuhtm = addMenu(bar, "mnuhtm", QStringLiteral("HTML Reports/Graphs"));
    mnuviewhtm = addItem(mnuhtm, "mnuviewhtm", QStringLiteral("View Reports/Graphs"));
    mnusshtm = addItem(mnuhtm, "mnusshtm", QStringLiteral("Save Schedule in HTML Format"));
    mnuemailsch = addItem(mnuhtm, "mnuemailsch", QStringLiteral("email Schedule"));

    const std::pair<QAction*, void (MDIForm1::*)()> commands[] = {
        {mnupsche, &MDIForm1::mnupsche_Click},
        {mnupstat, &MDIForm1::mnupstat_Click},
        {mnuExit, &MDIForm1::mnuExit_Click},
        {mnuts, &MDIForm1::mnuts_Click},
        {mnuat, &MDIForm1::mnuat_Click},
        {mnudt, &MDIForm1::mnudt_Click},
        {mnuit, &MDIForm1::mnuit_Click},
        {mnubt, &MDIForm1::mnubt_Click},
        {mnumain, &MDIForm1::mnumain_Click},
        {mnuteam, &MDIForm1::mnuTeam_Click},
        {mnuSchedule, &MDIForm1::mnuSchedule_Click},
        {mnuLineup, &MDIForm1::mnuLineup_Click},
        {mnuStats, &MDIForm1::mnuStats_Click},
        {mnuContents, &MDIForm1::mnuContents_Click},
        {mnuScreen, &MDIForm1::mnuScreen_Click},
        {mnuAbout, &MDIForm1::mnuAbout_Click},
        {mnuweb, &MDIForm1::mnuweb_Click},
        {mnuviewhtm, &MDIForm1::mnuviewhtm_Click},
        {mnusshtm, &MDIForm1::mnusshtm_Click},
        {mnuemailsch, &MDIForm1::mnuemailsch_Click},
    };
    for (auto [item, handler] : commands) {
        // A click toggles a checkable item by itself; the commands set the
        // check marks as they decide.
        connect(item, &QAction::triggered, this, [this, item, handler] {
            if (item->isCheckable())
                item->setChecked(!item->isChecked());
            (this->*handler)();
        });
    }
}

// The windows each command opens; a command without one keeps its menu
// item disabled until its window exists.
frmSchedule& MDIForm1::scheduleManager() {
    frmSchedule& w = m_forms.get<frmSchedule>();
    Forms::show(w);
    return w;
}

void MDIForm1::wireCommandWindows() {
    // A manager chosen while it is open counts as the newest window, so the
    // close-others step of one chosen just before it leaves it up; the
    // registry shows it, with the windows it opened in front of it.
    m_commands.teamManager = [this] { m_forms.choose<frmTeam>(); };
    m_commands.scheduleManager = [this] { m_forms.choose<frmSchedule>(); };
    m_commands.lineupManager = [this] { m_forms.choose<frmLineup>(); };
    m_commands.statsManager = [this] { m_forms.choose<frmBatStats>().showGameList(); };
    m_commands.printSchedule = [this] {
        dv::Session& s = m_context.session;
        dv::borrowFormStateForPrintSchedule(s);
        Forms::show(m_forms.get<frmCal>());
    };
    m_commands.printStatDefinitions = [this] {
        dv::PrintStatDefinitions(m_context.platform, dv::Asker(this), dv::DefinitionsVariant::FileMenu);
    };
    m_commands.backup = [this] { Forms::show(m_forms.get<copydat>()); };
    m_commands.restore = [this] { Forms::show(m_forms.get<::restore>()); };
    m_commands.about = [this] { Forms::show(m_forms.get<Orvel>()); };
    m_commands.viewReports = [this] { ViewReports(m_context, dv::Asker(this), m_forms); };
    // The page commands read the Schedule Manager's list: a manager closed
    // since its command comes back, as a child window does when referred to.
    m_commands.scheduleRows = [this] { return scheduleManager().listedRows(); };
    m_commands.scheduleSavePage = [this] { scheduleManager().Label14_Change(); };
    m_commands.scheduleEmailPage = [this] { scheduleManager().Label12_Change(); };
    // A Stats Manager that is not open has chosen nothing.
    m_commands.statsNoGameChosen = [this] {
        const frmBatStats* stats = m_forms.ifLoaded<frmBatStats>();
        return !stats || !stats->view().chosen();
    };
    // A Stats Manager refused by its prerequisites has nothing to show; made
    // for the page alone, its timer would close the manager in front.
    m_commands.statsSavePage = [this] {
        if (frmBatStats* stats = m_forms.ifLoaded<frmBatStats>())
            stats->Label9_Change();
        else
            dv::SaveStatsHtml(m_context, dv::Asker(this), std::nullopt);
    };
    m_commands.statsEmailPage = [this] {
        if (frmBatStats* stats = m_forms.ifLoaded<frmBatStats>())
            stats->Label10_Change();
    };
}

void MDIForm1::setCommandWindows(CommandWindows commands) {
    m_commands = std::move(commands);
    enableWiredItems();
}

void MDIForm1::enableWiredItems() {
    const CommandWindows& w = m_commands;
    mnuteam->setEnabled(bool(w.teamManager));
    mnuSchedule->setEnabled(bool(w.scheduleManager));
    mnuLineup->setEnabled(bool(w.lineupManager));
    mnuStats->setEnabled(bool(w.statsManager));
    mnupsche->setEnabled(bool(w.printSchedule));
    mnupstat->setEnabled(bool(w.printStatDefinitions));
    mnubt->setEnabled(bool(w.backup));
    mnuit->setEnabled(bool(w.restore));
    mnuAbout->setEnabled(bool(w.about));
    mnuviewhtm->setEnabled(bool(w.viewReports));
    mnusshtm->setEnabled((w.scheduleRows && w.scheduleSavePage) || w.statsSavePage);
    mnuemailsch->setEnabled((w.scheduleRows && w.scheduleEmailPage) ||
                            (w.statsNoGameChosen && w.statsEmailPage));
}

bool MDIForm1::htmlMenuVisible() const {
    return mnuhtm->menuAction()->isVisible();
}

MDIForm1::~MDIForm1() {
    if (m_forms.mainWindow() == this)
        m_forms.setMainWindow(nullptr);
}

void MDIForm1::setHtmlMenuVisible(bool visible) {
    mnuhtm->menuAction()->setVisible(visible);
}

void MDIForm1::setWindowItemChecked(WindowItem item, bool checked) {
    QAction* const items[] = {mnumain, mnuteam, mnuSchedule, mnuLineup, mnuStats};
    items[int(item)]->setChecked(checked);
}

void MDIForm1::showCalendar() {
    Forms::show(m_forms.get<frmCal>());
}

void MDIForm1::showTeamGraph() {
    frmGDif::showAnew(m_forms);
}

void MDIForm1::showPlayerGraph() {
    playergraph::showAnew(m_forms);
}

void MDIForm1::showPrintStats() {
    Forms::show(m_forms.get<statprint>());
}

void MDIForm1::showGameFilter() {
    frmFilter::showInFront(m_forms);
}

void MDIForm1::TeamManagerOpen() {
    if (m_commands.teamManager)
        m_commands.teamManager();
}

void MDIForm1::showTeamsDialog() {
    Forms::show(m_forms.get<filefrm>());
}

void MDIForm1::ShowHelpTopic(int topic) {
    m_context.help().showTopic(dv::Asker(this), topic);
}

void MDIForm1::ResetWindowMenu() {
    if (m_context.session.ChangesPending == 1)
        UnloadOtherForms(m_forms, kMainWindowName);
    for (QAction* item : {mnumain, mnuteam, mnuSchedule, mnuLineup, mnuStats})
        item->setChecked(false);
}

void MDIForm1::MDIForm_Load() {
    dv::Session& s = m_context.session;
    setHtmlMenuVisible(false);
    s.ActiveManager = 0;
    s.HelpContext = 405;
    ResetWindowMenu();
    s.TeamsDialogMode = 1;
    mnuteam->setChecked(true);
    if (openTeamsDialogForWantOfTeam())
        return;
    s.ActiveManager = 1;
    setHtmlMenuVisible(false);
    TeamManagerOpen();
}

bool MDIForm1::openTeamsDialogForWantOfTeam() {
    if (!dv::noTeamOpensTeamsDialog(m_context.team))
        return false;
    m_context.session.TeamsDialogMode = 1;
    showTeamsDialog();
    return true;
}

void MDIForm1::mnuTeam_Click() {
    ResetWindowMenu();
    m_context.session.TeamsDialogMode = 1;
    mnuteam->setChecked(true);
    if (openTeamsDialogForWantOfTeam())
        return;
    m_context.session.ActiveManager = 1;
    setHtmlMenuVisible(false);
    TeamManagerOpen();
}

void MDIForm1::managerCommand(ManagerItem item, QAction* check, const std::function<void()>& open) {
    dv::Session& s = m_context.session;
    s.TeamsDialogMode = 1;
    if (openTeamsDialogForWantOfTeam())
        return;
    // Set before the tests and kept when they fail: the HTML menu then acts
    // on this manager although its window did not open.
    const dv::ManagerMenuState state = dv::managerMenuState(item);
    s.ActiveManager = state.activeManager;
    setHtmlMenuVisible(state.htmlMenuVisible);
    if (state.htmlMenuVisible) {
        mnusshtm->setText(state.saveCaption);
        mnuemailsch->setVisible(true);
        mnuemailsch->setText(state.emailCaption);
        // A page command whose window cannot make the page yet stays disabled.
        const bool stats = item == ManagerItem::Stats;
        const CommandWindows& w = m_commands;
        mnusshtm->setEnabled(stats ? bool(w.statsSavePage) : bool(w.scheduleRows && w.scheduleSavePage));
        mnuemailsch->setEnabled(stats ? bool(w.statsNoGameChosen && w.statsEmailPage)
                                      : bool(w.scheduleRows && w.scheduleEmailPage));
    }
    if (const auto refusal = dv::managerRefusal(item, m_context.team)) {
        m_context.prompts().beep();
        m_context.prompts().tell(dv::Asker(this), dv::Prompts::Icon::Stop, dv::kPrerequisiteTitle, *refusal);
        return;
    }
    ResetWindowMenu();
    if (item == ManagerItem::Stats)
        s.ActiveManager = 4;
    check->setChecked(true);
    if (open)
        open();
}

void MDIForm1::mnuSchedule_Click() {
    managerCommand(ManagerItem::Schedule, mnuSchedule, m_commands.scheduleManager);
}
void MDIForm1::mnuLineup_Click() {
    managerCommand(ManagerItem::Lineup, mnuLineup, m_commands.lineupManager);
}
void MDIForm1::mnuStats_Click() {
    managerCommand(ManagerItem::Stats, mnuStats, m_commands.statsManager);
}

void MDIForm1::mnumain_Click() {
    setHtmlMenuVisible(false);
    mnuemailsch->setVisible(false);
    m_context.session.HelpContext = 405;
    ResetWindowMenu();
    UnloadOtherForms(m_forms, kMainWindowName);
    mnumain->setChecked(true);
}

bool MDIForm1::closeManagers() {
    for (const char* name : {"frmTeam", "frmBatStats", "frmLineup", "frmLSummary", "frmSchedule"}) {
        if (!unloadNamed(m_forms, QLatin1String(name)))
            return false;
    }
    return true;
}

void MDIForm1::teamsCommand(qint16 mode) {
    // No manager may stay open on the tables that the dialog replaces: one
    // that keeps its unsaved work open (its save failed) stops the command.
    if (!closeManagers())
        return;
    // An open Teams dialog goes too, so the one that opens takes the new mode.
    unloadNamed(m_forms, QStringLiteral("filefrm"));
    setVisible(true);
    Timer2->start();
    m_context.session.TeamsDialogMode = mode;
}

void MDIForm1::mnuts_Click() {
    teamsCommand(1);
}
void MDIForm1::mnuat_Click() {
    teamsCommand(2);
}
void MDIForm1::mnudt_Click() {
    teamsCommand(3);
}

void MDIForm1::Timer2_Timer() {
    Timer2->stop();
    showTeamsDialog();
}

void MDIForm1::mnuit_Click() {
    // A restore may replace the loaded team's files: a manager left open on
    // the old tables would write them back over the restored ones.
    if (!closeManagers())
        return;
    ResetWindowMenu();
    mnumain->setChecked(true);
    if (m_commands.restore)
        m_commands.restore();
}

void MDIForm1::mnubt_Click() {
    ResetWindowMenu();
    mnumain->setChecked(true);
    if (m_commands.backup)
        m_commands.backup();
}

void MDIForm1::mnupsche_Click() {
    if (openTeamsDialogForWantOfTeam())
        return;
    if (m_commands.printSchedule)
        m_commands.printSchedule();
}

void MDIForm1::mnupstat_Click() {
    if (m_commands.printStatDefinitions)
        m_commands.printStatDefinitions();
}

void MDIForm1::mnuExit_Click() {
    close();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window would take a window that refused to close,
    // and the work it kept open, with it.
    if (!MDIForm_Unload()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool MDIForm1::MDIForm_Unload() {
    // Every other window goes first, each with its own unload steps.
    return UnloadOtherForms(m_forms, kMainWindowName);
}

void MDIForm1::mnuContents_Click() {
    ShowHelpTopic(405);
}
void MDIForm1::mnuScreen_Click() {
    ShowHelpTopic(m_context.session.HelpContext);
}

void MDIForm1::mnuAbout_Click() {
    if (m_commands.about)
        m_commands.about();
}

void MDIForm1::mnuweb_Click() {
    ShowHelpTopic(kWebSiteTopic);
}

void MDIForm1::mnuviewhtm_Click() {
    if (m_commands.viewReports)
        m_commands.viewReports();
}

std::function<int()> MDIForm1::scheduleRowsAsked() const {
    return [this] { return m_commands.scheduleRows ? m_commands.scheduleRows() : 0; };
}

// The pages are drawn from the team's tables, which a restore or a delete
// may have left behind: they need a loaded team as the managers do.
void MDIForm1::mnusshtm_Click() {
    if (openTeamsDialogForWantOfTeam())
        return;
    switch (dv::saveViewPageCommand(m_context.session, m_context.prompts(), dv::Asker(this),
                                    scheduleRowsAsked())) {
    case dv::HtmlPageTarget::Schedule:
        if (m_commands.scheduleSavePage)
            m_commands.scheduleSavePage();
        return;
    case dv::HtmlPageTarget::Stats:
        if (m_commands.statsSavePage)
            m_commands.statsSavePage();
        return;
    case dv::HtmlPageTarget::None:
        return;
    }
}

void MDIForm1::mnuemailsch_Click() {
    if (openTeamsDialogForWantOfTeam())
        return;
    const auto gameChosen = [this] {
        return m_commands.statsNoGameChosen && !m_commands.statsNoGameChosen();
    };
    switch (dv::emailPageCommand(m_context.session, m_context.prompts(), dv::Asker(this), scheduleRowsAsked(),
                                 gameChosen)) {
    case dv::HtmlPageTarget::Schedule:
        if (m_commands.scheduleEmailPage)
            m_commands.scheduleEmailPage();
        return;
    case dv::HtmlPageTarget::Stats:
        if (m_commands.statsEmailPage)
            m_commands.statsEmailPage();
        return;
    case dv::HtmlPageTarget::None:
        return;
    }
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mnuWindow && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (const QAction* item = mnuWindow->activeAction()) {
            ShowHelpTopic(item->property(kHelpTopicProperty).toInt());
            return true;
        }
    }
    if (watched == m_area->viewport() && event->type() == QEvent::Resize)
        updateBackground();
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::updateBackground() {
    m_area->setBackground(QBrush(QPixmap::fromImage(drawMainBackground(m_area->viewport()->size()))));
}
