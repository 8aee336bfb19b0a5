/*
 * Builds and runs the team graph window, which graphs one statistic for every row of the Stats
 * Manager's view and offers a game list, twenty statistic buttons, and controls for bar order,
 * mode, filter, print and save. The constructor builds the widgets and then Form_Load fills the
 * game list and the bar labels, points the Stats Manager at the chosen game and draws the
 * session's statistic. Each redraw goes through drawStat, which reads the Stats Manager's grid
 * afresh and does nothing when that window is not loaded. Session flags such as FilterFromGraph,
 * GraphDialogOpen, KeepStatIndex, StatIndex and SelectedGameIndex carry state between this window,
 * the Game Filter, the Print Graph dialog and the player graph.
 */
#include "gui/graphs/frmGDif.h"

#include "core/graphs/GraphImageSave.h"
#include "core/graphs/StatButtonTable.h"
#include "core/graphs/TeamGraphCaption.h"
#include "core/graphs/TeamStatSeries.h"
#include "core/stats/StatsView.h"
#include "gui/graphs/StatButtonPlaces.h"
#include "gui/graphs/frmsavegraph.h"
#include "gui/graphs/playergraph.h"
#include "gui/widgets/CaptionLabel.h"
#include "gui/widgets/GraphView.h"
#include "gui/windows/CloseOnDeactivate.h"
#include "gui/windows/Forms.h"
#include "gui/windows/MainWindowServices.h"
#include "gui/windows/StatsManagerServices.h"
#include "gui/windows/TwipsLayout.h"
#include "gui/windows/WindowHelpers.h"
#include "render/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

const QColor kLightGrey(192, 192, 192);
const QString kMostToLeast = QStringLiteral("Most to Least");
const QString kAlphabetical = QStringLiteral("Alphabetical");

// Top of the lower button frame, in twips. With its height of 915 it ends at 8055, just inside the
// window's height of 8070.
constexpr int kFrame2Top = 7140;

// Left edge and width of each statistic button, by index.
void greyFace(QPushButton* b) {
    // Only the Button role changes, so the rest of the widget's palette, text colour included,
    // stays as it was.
    QPalette p = b->palette();
    p.setColor(QPalette::Button, kLightGrey);
    b->setPalette(p);
}

QFont buttonFont() {
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

// Creates W as a child of parent, so it is deleted with the parent, and names it so it can be
// found by object name.
template <typename W> W* make(QWidget* parent, const QString& name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

} // namespace

frmGDif::frmGDif(dv::AppContext& context, Forms& forms)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_context(context), m_forms(forms) {
    setObjectName(QStringLiteral("frmGDif"));
    setWindowTitle(QStringLiteral("Team Stats"));
    setFixedSize(dv::twipsToPixels(11670), dv::twipsToPixels(8070));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kLightGrey);
    setPalette(p);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    // Must come before Form_Load, which fills cb1, grfDif, Command1, Command3 and the c1 buttons.
    buildControls();

    // Open behind its Print Graph dialog, and while the Game Filter was
    // asked for from here.
    CloseOnDeactivate::install(*this, forms).setKeepOpenWhile([this] {
        // The flags are read each time the lambda runs. Values set later by cb1_Click,
        // Command4_Click or the Print Graph dialog's constructor therefore count without
        // installing the lambda again.
        const dv::Session& s = m_context.session;
        return s.FilterFromGraph != 0 || s.GraphDialogOpen != 0;
    });
    // Centres the window only when the screen reports a usable area; otherwise it keeps its
    // default position.
    if (const QRect available = m_context.screen().availableGeometry(); !available.isEmpty())
        move(available.center() - rect().center());
    keepInFrontOfMainWindow(*this, forms);
    Form_Load();
}

void frmGDif::buildControls() {
    Frame1 = make<QFrame>(this, QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    // The negative top puts the frame's upper border above the window's edge.
    placeTwips(Frame1, 30, -60, 11595, 7275);
    grfDif = make<GraphView>(Frame1, QStringLiteral("grfDif"));
    placeTwips(grfDif, 90, 210, 11415, 7095);

    Frame2 = make<QFrame>(this, QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::Box);
    Frame2->setFrameShadow(QFrame::Sunken);
    Frame2->setAutoFillBackground(true);
    placeTwips(Frame2, 30, kFrame2Top, 11595, 915);

    // Each lambda captures its own k, so button k draws statistic k. Button 13 sits in a second
    // row at 750 and starts hidden; applyButtonTable may show it later.
    for (int k = 0; k < 20; ++k) {
        auto* b = make<QPushButton>(Frame2, QStringLiteral("c1_%1").arg(k));
        b->setFont(buttonFont());
        greyFace(b);
        const StatButtonPlace place = kStatButtonPlaces[std::size_t(k)];
        if (k == 13) {
            placeTwips(b, place.left, 750, place.width, 315);
            b->hide();
        } else {
            placeTwips(b, place.left, 150, place.width, 255);
        }
        connect(b, &QPushButton::clicked, this, [this, k] { c1_Click(k); });
        c1[std::size_t(k)] = b;
    }
    // applyButtonTable replaces this caption whenever its table gives button 19 a caption.
    c1[19]->setText(dv::kPlateAppearancesDesignCaption);

    const auto frameButton = [this](const char* name, const QString& text, int left, int width) {
        auto* b = make<QPushButton>(Frame2, QLatin1String(name));
        b->setText(text);
        b->setFont(buttonFont());
        greyFace(b);
        placeTwips(b, left, 480, width, 255);
        return b;
    };
    // Left blank here; the end of Form_Load and each Command3_Click give it the Stats Manager's
    // mode-switch caption.
    Command3 = frameButton("Command3", QString(), 2580, 1605);
    Command2 = frameButton("Command2", QStringLiteral("Player Graphs"), 4260, 1185);
    cmdPrint = frameButton("cmdPrint", QStringLiteral("&Print"), 5550, 855);
    cmdcancel = frameButton("cmdcancel", QStringLiteral("Exit"), 6480, 855);
    Command4 = frameButton("Command4", QStringLiteral("Filter"), 8040, 495);
    cb1 = make<QComboBox>(Frame2, QStringLiteral("cb1"));
    cb1->setFont(buttonFont());
    placeTwips(cb1, 8670, 480, 2835, 315);

    // Command1 and Command5 are children of the window, not of a frame. Command1 lies over the
    // graph and Command5 over the lower frame, so both are raised below.
    Command1 = make<QPushButton>(this, QStringLiteral("Command1"));
    Command1->setText(kMostToLeast);
    Command1->setFont(buttonFont());
    greyFace(Command1);
    placeTwips(Command1, 9720, 6840, 1755, 315);
    Command5 = make<QPushButton>(this, QStringLiteral("Command5"));
    Command5->setText(QStringLiteral("Save Graph"));
    Command5->setFont(buttonFont());
    placeTwips(Command5, 1290, 7620, 1275, 255);

    // Hidden counters: dialogSaveAsked increments Label1 and FilterApplied increments lck. Their
    // Change signals are connected below to a save and to a redraw.
    Label1 = make<CaptionLabel>(this, QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("1"));
    Label1->hide();
    lck = make<CaptionLabel>(this, QStringLiteral("lck"));
    lck->setText(QStringLiteral("0"));
    lck->hide();

    // Siblings created later stack above earlier ones. Raising puts Frame2 over Frame1 where they
    // overlap, since Frame1 ends at -60 + 7275 = 7215 and Frame2 begins at 7140, and it keeps the
    // two loose buttons in front.
    Frame2->raise();
    Command1->raise();
    Command5->raise();

    connect(Command1, &QPushButton::clicked, this, &frmGDif::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmGDif::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmGDif::Command3_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmGDif::cmdPrint_Click);
    connect(Command5, &QPushButton::clicked, this, &frmGDif::Command5_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &frmGDif::cmdcancel_Click);
    connect(Command4, &QPushButton::clicked, this, &frmGDif::Command4_Click);
    // activated fires only on a user's choice. Where the code changes the index itself, it blocks
    // signals and calls cb1_Click directly when it wants that effect.
    connect(cb1, &QComboBox::activated, this, [this] { cb1_Click(); });
    connect(Label1, &CaptionLabel::Change, this, &frmGDif::Label1_Change);
    connect(lck, &CaptionLabel::Change, this, &frmGDif::lck_Change);
}

StatsManagerServices* frmGDif::stats() const {
    // Null when the Stats Manager is not loaded, so every caller checks the result first.
    return m_forms.ifLoaded<StatsManagerServices>();
}

bool frmGDif::defensive() const {
    return dv::statsDefensive(m_context.session);
}

void frmGDif::Form_Load() {
    dv::Session& s = m_context.session;
    // Clears any leftover flag so it cannot hold this window open under the keep-open rule.
    s.GraphDialogOpen = 0;
    {
        // Item 0 is "Game Filter" and GameTitles[0] is skipped, so title k lands at combo index k.
        // For example, four titles give items 0 to 3.
        const QSignalBlocker block(cb1);
        cb1->addItem(QStringLiteral("Game Filter"));
        for (std::size_t k = 1; k < s.GameTitles.size(); ++k)
            cb1->addItem(s.GameTitles[k].trimmed());
    }
    // An index of -1, or one past the list, leaves item 0 showing and skips cb1_Click.
    if (s.SelectedGameIndex >= 0 && s.SelectedGameIndex < cb1->count()) {
        {
            const QSignalBlocker block(cb1);
            cb1->setCurrentIndex(s.SelectedGameIndex);
        }
        // cb1_Click also sets FilterFromGraph to 1 and, while KeepStatIndex is 0, copies
        // TeamGraphShownStat into StatIndex.
        cb1_Click();
    }
    s.TeamGraphOpened = 1;
    applyButtonTable(true);

    dv::GraphModel& graph = grfDif->graph();
    if (StatsManagerServices* sm = stats()) {
        const dv::StatsView& view = sm->view();
        const int players = view.rowCount();
        // Bar labels are 1-based, from 1 to rowCount, matching the view's row numbering.
        graph.setGraphPointCount(players);
        for (int i = 1; i <= players; ++i)
            graph.setGraphPointLabelAt(i, view.rowLabel(i).trimmed());
    }
    (void)graph.setGraphAction(dv::kGraphActionDraw);
    // The graph is drawn once in the given order, then sorted largest first and drawn again.
    // Command1's caption always names the order a click would switch to.
    Command1->setText(kAlphabetical);
    graph.setGraphBarOrder(dv::kBarOrderLargestFirst);
    (void)graph.setGraphAction(dv::kGraphActionDraw);

    selectStatsGame(s.SelectedGameIndex);
    applyCaptionRule();
    s.KeepStatIndex = 0;
    int k = s.StatIndex;
    // In defensive mode only statistics 2 to 6 and 8 to 17 are kept. For example, a StatIndex of 7
    // or 18 draws statistic 2 instead.
    if (defensive() && !((k >= 2 && k <= 6) || (k >= 8 && k <= 17)))
        k = 2;
    drawStat(k);
    if (StatsManagerServices* sm = stats())
        Command3->setText(sm->view().modeSwitchCaption());
}

void frmGDif::applyButtonTable(bool load) {
    // The table differs between a fresh load and a mode switch. A button whose entry has no
    // caption keeps its old text, but its visibility is always set.
    const auto states = dv::StatButtonTable(defensive(), load ? dv::StatButtonOccasion::Load
                                                              : dv::StatButtonOccasion::ModeToggle);
    for (int k = 0; k < dv::kStatButtons; ++k) {
        const dv::StatButtonState& state = states[std::size_t(k)];
        if (state.caption)
            c1[std::size_t(k)]->setText(*state.caption);
        c1[std::size_t(k)]->setVisible(state.visible);
    }
}

void frmGDif::selectStatsGame(int item) {
    // Choosing the item the list already shows is no new choice.
    if (StatsManagerServices* sm = stats(); sm && sm->view().listItem() != item)
        sm->setListIndex(item);
}

void frmGDif::applyCaptionRule() {
    // Without a Stats Manager the title stays as it was.
    StatsManagerServices* sm = stats();
    if (!sm)
        return;
    // Named by what the grid holds: "Game Filter" in either list leaves the
    // game there until an Apply finds games.
    const dv::StatsView& view = sm->view();
    dv::TeamGraphCaptionParts parts;
    parts.defensive = defensive();
    parts.gameText = view.shownText();
    parts.Ldate = view.date();
    parts.Ltime = view.time();
    parts.filterTotals = view.totalsShown();
    parts.filterDescription = m_context.session.FilterDescription;
    setWindowTitle(dv::teamGraphCaption(parts));
}

void frmGDif::drawStat(int k) {
    // TeamGraphShownStat is passed along. Later handlers read it back as the statistic on screen.
    if (StatsManagerServices* sm = stats())
        dv::TeamStatSeries(k, grfDif->graph(), sm->view().grid(), m_context.session.TeamGraphShownStat);
}

void frmGDif::c1_Click(int k) {
    drawStat(k);
}

void frmGDif::cb1_Click() {
    dv::Session& s = m_context.session;
    // Marks the filter as asked for from here. FilterApplied then redraws through lck, and the
    // keep-open rule holds this window open while the Game Filter is up.
    s.FilterFromGraph = 1;
    // A statistic handed over by the player graph or by a filter Apply (KeepStatIndex 1) is kept;
    // otherwise the one on screen carries on.
    if (s.KeepStatIndex == 0)
        s.StatIndex = s.TeamGraphShownStat;
    s.SelectedGameIndex = qint16(cb1->currentIndex());
    (void)grfDif->graph().setGraphAction(dv::kGraphActionDraw);
    selectStatsGame(s.SelectedGameIndex);
    applyCaptionRule();
    // In defensive mode a StatIndex of 0 or 1 is raised to 2.
    if (defensive() && s.StatIndex < 2)
        s.StatIndex = 2;
    drawStat(s.StatIndex);
}

void frmGDif::Command1_Click() {
    dv::GraphModel& graph = grfDif->graph();
    // A toggle: given order becomes largest first, with the caption "Alphabetical", and any other
    // order becomes the given order, with "Most to Least".
    if (graph.GraphBarOrder() == dv::kBarOrderGiven) {
        Command1->setText(kAlphabetical);
        graph.setGraphBarOrder(dv::kBarOrderLargestFirst);
    } else {
        Command1->setText(kMostToLeast);
        graph.setGraphBarOrder(dv::kBarOrderGiven);
    }
    (void)graph.setGraphAction(dv::kGraphActionDraw);
}

void frmGDif::Command2_Click() {
    dv::Session& s = m_context.session;
    if (StatsManagerServices* sm = stats())
        s.SelectedGameIndex = qint16(sm->view().listItem());
    // Hands the shown statistic to the player graph; KeepStatIndex 1 tells it the statistic was
    // chosen here.
    s.KeepStatIndex = 1;
    s.StatIndex = s.TeamGraphShownStat;
    // Out of sight first, so the window manager hands the focus back before
    // the player graph takes it, not after. The player graph opens anew, on
    // the player it showed last.
    hide();
    playergraph::showAnew(m_forms);
    close();
}

void frmGDif::Command3_Click() {
    StatsManagerServices* sm = stats();
    if (!sm)
        return;
    // The button table is rebuilt for a mode switch, not a load.
    sm->switchMode();
    applyButtonTable(false);
    (void)grfDif->graph().setGraphAction(dv::kGraphActionDraw);
    dv::Session& s = m_context.session;
    selectStatsGame(s.SelectedGameIndex);
    applyCaptionRule();
    // After the switch, offensive mode redraws StatIndex. Defensive mode redraws StatIndex only
    // when KeepStatIndex is 1 and otherwise falls back to 2.
    drawStat(!defensive() || s.KeepStatIndex == 1 ? s.StatIndex : 2);
    Command3->setText(sm->view().modeSwitchCaption());
}

void frmGDif::Command4_Click() {
    dv::Session& s = m_context.session;
    // Records the combo choice before it is reset to item 0, "Game Filter".
    s.SavedGameIndex = qint16(cb1->currentIndex());
    if (cb1->currentIndex() != 0) {
        {
            const QSignalBlocker block(cb1);
            cb1->setCurrentIndex(0);
        }
        cb1_Click();
    }
    // Open and in front, whether or not the choice above opened it.
    if (MainWindowServices* main = m_forms.mainWindow())
        main->showGameFilter();
    // Set here as well, because cb1_Click does not run when item 0 was already chosen.
    s.FilterFromGraph = 1;
}

void frmGDif::cmdPrint_Click() {
    // GraphSource 0 makes the dialog's owner() route printing, saving and its close notice to this
    // window.
    m_context.session.GraphSource = 0;
    // Every showing is a new dialog, with "Printer" chosen.
    if (frmsavegraph* open = m_forms.ifLoaded<frmsavegraph>()) {
        Forms::unload(open);
        delete open; // at once, so that the next get loads it afresh
    }
    frmsavegraph& dialog = m_forms.get<frmsavegraph>();
    dialog.move(geometry().center() - dialog.rect().center());
    Forms::show(dialog);
}

void frmGDif::Command5_Click() {
    const dv::GraphSaveServices services{m_context.files(), m_context.prompts(), dv::Asker(this),
                                         m_context.settings, m_context.paths.programFolder()};
    // The file is named after the game whose figures are drawn, as the
    // caption is, in this list's words (the title without its date).
    StatsManagerServices* sm = stats();
    // shownItem indexes cb1's items, so the file name uses this list's wording for the game whose
    // figures are drawn. Without a Stats Manager it uses the combo's current text.
    const QString game = sm ? cb1->itemText(sm->view().shownItem()) : cb1->currentText();
    // The save's messages are modal: under them the graph may be closed (a
    // click on another window of ours) and deleted once they are answered.
    const QPointer<frmGDif> alive(this);
    const dv::GraphSaveResult saved =
        dv::SaveGraphImage(grfDif->graph(), services, m_context.team.TeamName, game, windowTitle(), [this, alive] {
            // Redraws the statistic on screen, but only while this window still exists.
            if (alive)
                drawStat(m_context.session.TeamGraphShownStat);
        });
    if (alive)
        m_lastSave = saved;
}

void frmGDif::Label1_Change() {
    // Reached when the Print Graph dialog's save option calls dialogSaveAsked, which increments
    // Label1.
    Command5_Click();
}

dv::GraphComponent& frmGDif::dialogGraph() {
    return grfDif->graph();
}

void frmGDif::dialogSaveAsked() {
    Label1->increment();
}

void frmGDif::lck_Change() {
    // Reached after a filter Apply that was asked for from here. A defensive StatIndex below 2 is
    // raised to 2 before the redraw.
    dv::Session& s = m_context.session;
    if (defensive() && s.StatIndex < 2)
        s.StatIndex = 2;
    drawStat(s.StatIndex);
}

void frmGDif::dialogClosed(bool /*byItsOwnDoing*/) {
    // The window stays until it is opened again (GraphDialogOpen), and in
    // front of the main window, where the coach finds it.
}

void frmGDif::showAnew(Forms& forms) {
    if (frmGDif* open = forms.ifLoaded<frmGDif>()) {
        // If the open window refuses to unload, it stays as it is and nothing new is shown.
        if (!Forms::unload(open))
            return;
        delete open; // at once, so that the next get loads it afresh
    }
    Forms::show(forms.get<frmGDif>());
}

void frmGDif::FilterApplied(const QString& description) {
    dv::Session& s = m_context.session;
    s.KeepStatIndex = 1;
    setWindowTitle(dv::filterAppliedCaption(defensive(), description));
    // Only a filter asked for from this window triggers the redraw.
    if (s.FilterFromGraph == 1)
        lck->increment();
}

void frmGDif::FilterCancelled(int shownItem) {
    // Out-of-range or unchanged items are ignored.
    if (shownItem < 0 || shownItem >= cb1->count() || shownItem == cb1->currentIndex())
        return;
    {
        const QSignalBlocker block(cb1);
        // Changes the index without calling cb1_Click, so FilterFromGraph and StatIndex stay as
        // they were; only the title and the graph follow.
        cb1->setCurrentIndex(shownItem);
    }
    m_context.session.SelectedGameIndex = qint16(shownItem);
    applyCaptionRule();
    drawStat(m_context.session.TeamGraphShownStat);
}

void frmGDif::cmdcancel_Click() {
    close();
}

void frmGDif::closeEvent(QCloseEvent* event) {
    dv::Session& s = m_context.session;
    // Closed, the graph has nothing to keep open or to be told by the filter.
    s.TeamGraphOpened = 0;
    s.FilterFromGraph = 0;
    s.GraphDialogOpen = 0;
    // Re-enables the main window whenever one exists; the close itself is always accepted.
    if (QWidget* main = mainWindowOf(m_forms))
        main->setEnabled(true);
    event->accept();
}
