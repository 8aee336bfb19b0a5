/*
 * A small Print Stats tool window with three radio options inside a frame, plus Print and Exit
 * buttons. Form_Load names the first two options for batting or fielding from the session, and
 * showEvent selects the first option again on each show. Print runs one of three printouts, picked
 * by the checked option. The stats sheet and the worksheet read the Stats Manager's grid, and a
 * heading built from it, at the moment of printing. m_printing is raised around each printout, so
 * CloseOnDeactivate does not close the dialog while the printer dialog holds the activation.
 */
#include "gui/reports/statprint.h"

#include "core/reports/BlankWorksheetPrintout.h"
#include "core/reports/StatDefinitionsPrintout.h"
#include "core/reports/StatsSheetPrintout.h"
#include "core/stats/StatsView.h"
#include "gui/windows/ActivationKeeper.h"
#include "gui/windows/CloseOnDeactivate.h"
#include "gui/windows/DialogKeys.h"
#include "gui/windows/Forms.h"
#include "gui/windows/StatsManagerServices.h"
#include "gui/windows/TwipsLayout.h"
#include "gui/windows/WindowHelpers.h"
#include "render/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kFrameLeft = 330;
constexpr int kFrameTop = 60;

// What the Stats Manager's grid holds, a game or the Game Filter totals,
// and the filter's description. Not the game list: it reads "Game Filter"
// over the game still in the grid until an Apply finds games.
dv::StatsPrintHeading headingOf(const dv::StatsView& stats) {
    dv::StatsPrintHeading heading;
    heading.gameFilter = stats.totalsShown();
    heading.gameText = stats.shownText();
    heading.filterDescription = stats.filterDescription();
    return heading;
}

} // namespace

statprint::statprint(dv::AppContext& context, Forms& forms)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_context(context), m_forms(forms) {
    setObjectName(QStringLiteral("statprint"));
    setWindowTitle(QStringLiteral("Print Stats"));
    setFixedSize(dv::twipsToPixels(4515), dv::twipsToPixels(2175));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    placeTwips(Frame1, kFrameLeft, kFrameTop, 3885, 1335);

    // The options sit inside the frame, at their places on the dialog; one
    // group, so at most one is selected.
    const int tops[] = {240, 600, 960};
    // Places are given in dialog twips and shifted by the frame's origin: option 1, at dialog
    // (630, 600), sits at (300, 540) inside Frame1.
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(Frame1);
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        placeTwips(Option1[std::size_t(i)], 630 - kFrameLeft, tops[i] - kFrameTop, 3435, 375);
    }
    Option1[2]->setText(QStringLiteral("Print Stats Definitions"));

    Command1 = new QPushButton(QStringLiteral("Print"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 840, 1590, 1245, 345);
    Command2 = new QPushButton(QStringLiteral("Exit"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(Command2, 2490, 1590, 1245, 345);

    // Tab runs through the first two options, Print and Exit, and only then reaches the
    // definitions option.
    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Option1[2]);

    // The dialog is left open whenever another window takes the activation while m_printing is
    // set.
    CloseOnDeactivate::install(*this, forms).setKeepOpenWhile([this] { return m_printing; });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &statprint::Command2_Click);
    DialogKeys::install(*this).setDefault(Command1).setCancel(Command2);

    Form_Load();
}

void statprint::Form_Load() {
    // Only the captions of the first two options depend on the session; their printouts are chosen
    // later, in Command1_Click.
    const bool defensive = dv::statsDefensive(m_context.session);
    Option1[0]->setText(defensive ? QStringLiteral("Print Fielding Stats")
                                  : QStringLiteral("Print Batting Stats"));
    Option1[1]->setText(defensive ? QStringLiteral("Print Blank Fielding Worksheet")
                                  : QStringLiteral("Print Blank Batting Worksheet"));

    // Centred on the main window, the dialog's owner.
    if (QWidget* owner = mainWindowOf(m_forms); owner && owner->isVisible())
        move(owner->frameGeometry().center() - rect().center());
    else
        centreOnScreen(*this, m_context.screen());
}

void statprint::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first option takes the focus and with it the selection.
    Option1[0]->setChecked(true);
    Option1[0]->setFocus();
}

// With no option checked, result stays empty and no printout runs. A Cancelled from a missing
// Stats Manager still counts as a result and still triggers the hold below.
std::optional<dv::PrintJob::Result> statprint::Command1_Click() {
    std::optional<dv::PrintJob::Result> result;
    m_printing = true;
    if (Option1[0]->isChecked())
        result = PrintStatsSheet();
    else if (Option1[1]->isChecked())
        result = PrintBlankWorksheet();
    else if (Option1[2]->isChecked())
        result = dv::PrintStatDefinitions(m_context.platform, dv::Asker(this),
                                          dv::DefinitionsVariant::PrintStatsDialog);
    m_printing = false;
    // The dialog stays for another printout, though its printer dialog
    // handed the activation elsewhere.
    if (result && isVisible())
        ActivationKeeper::hold(*this);
    return result;
}

// Null when Forms has no loaded Stats Manager; both printouts then return Cancelled before
// anything is asked or printed.
const dv::StatsView* statprint::statsView() const {
    if (StatsManagerServices* stats = m_forms.ifLoaded<StatsManagerServices>())
        return &stats->view();
    return nullptr;
}

dv::PrintJob::Result statprint::PrintStatsSheet() {
    const dv::StatsView* stats = statsView();
    if (!stats)
        return dv::PrintJob::Result::Cancelled;
    return dv::PrintStatsSheet(m_context.platform, dv::Asker(this), stats->grid(), headingOf(*stats));
}

dv::PrintJob::Result statprint::PrintBlankWorksheet() {
    const dv::StatsView* stats = statsView();
    if (!stats)
        return dv::PrintJob::Result::Cancelled;
    // The worksheet also takes the team's player list, next to the same grid and heading as the
    // stats sheet.
    return dv::PrintBlankWorksheet(m_context.platform, dv::Asker(this), stats->grid(), headingOf(*stats),
                                   m_context.team.Players);
}

void statprint::Command2_Click() {
    // The main window, when there is one, is enabled again before the dialog closes.
    if (QWidget* main = mainWindowOf(m_forms))
        main->setEnabled(true);
    close();
}
