/*
 * Builds the Print Graph dialog and hands the chosen action to the graph window that opened it.
 * GraphSource, set by the opener just before showing, selects that window in owner(): 0 means the
 * team graph and any other value the player graph. When that window is not loaded, owner() gives
 * null and printing, saving and the close notice are all skipped. The constructor sets
 * GraphDialogOpen to 1, which the team graph's keep-open rule reads.
 */
#include "gui/graphs/frmsavegraph.h"

#include "core/graphs/GraphPage.h"
#include "gui/graphs/frmGDif.h"
#include "gui/graphs/playergraph.h"
#include "gui/windows/ActivationKeeper.h"
#include "gui/windows/CloseOnDeactivate.h"
#include "gui/windows/DialogKeys.h"
#include "gui/windows/Forms.h"
#include "gui/windows/TwipsLayout.h"
#include "render/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int kFrameLeft = 60;
constexpr int kFrameTop = 30;
} // namespace

frmsavegraph::frmsavegraph(dv::AppContext& context, Forms& forms)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_context(context), m_forms(forms) {
    setObjectName(QStringLiteral("frmsavegraph"));
    setWindowTitle(QStringLiteral("Print Graph"));
    setFixedSize(dv::twipsToPixels(3600), dv::twipsToPixels(1500));
    // Nothing in this dialog clears the flag; the team graph clears it in Form_Load and
    // closeEvent.
    m_context.session.GraphDialogOpen = 1;

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    placeTwips(Frame1, kFrameLeft, kFrameTop, 3435, 825);
    Option1[0] = new QRadioButton(QStringLiteral("Printer"), Frame1);
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    // Positions inside Frame1 are relative to it, so the frame's origin is subtracted. For
    // example, the window x of 180 becomes 120 and the y of 210 becomes 180.
    placeTwips(Option1[0], 180 - kFrameLeft, 210 - kFrameTop, 2415, 255);
    Option1[1] = new QRadioButton(QStringLiteral("Save Graph as Image file(*.jpg)"), Frame1);
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    placeTwips(Option1[1], 180 - kFrameLeft, 480 - kFrameTop, 3195, 255);
    // Starts on Printer, which matches cmdPrint's first caption, "Print".
    Option1[0]->setChecked(true);

    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    placeTwips(cmdPrint, 600, 990, 1125, 375);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    placeTwips(cmdCancel, 1860, 990, 1125, 375);

    CloseOnDeactivate::install(*this, forms);
    ActivationKeeper::returnOnClose(*this);
    connect(Option1[0], &QRadioButton::clicked, this, [this] { Option1_Click(0); });
    connect(Option1[1], &QRadioButton::clicked, this, [this] { Option1_Click(1); });
    connect(cmdPrint, &QPushButton::clicked, this, &frmsavegraph::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmsavegraph::cmdCancel_Click);
    DialogKeys::install(*this).setDefault(cmdPrint).setCancel(cmdCancel);
}

void frmsavegraph::Option1_Click(int index) {
    cmdPrint->setText(index == 0 ? QStringLiteral("Print") : QStringLiteral("Save"));
}

GraphDialogOwner* frmsavegraph::owner() const {
    // Any GraphSource other than 0 picks the player graph.
    if (m_context.session.GraphSource == 0)
        return m_forms.ifLoaded<frmGDif>();
    return m_forms.ifLoaded<playergraph>();
}

dv::PrintJob::Result frmsavegraph::PrintGraph() {
    // Stays Cancelled when no owner is loaded; the dialog closes either way.
    dv::PrintJob::Result result = dv::PrintJob::Result::Cancelled;
    if (GraphDialogOwner* graph = owner())
        result = dv::PrintGraphPage(m_context.platform, dv::Asker(this), graph->dialogGraph(),
                                    graph->dialogSummary());
    close();
    return result;
}

void frmsavegraph::cmdPrint_Click() {
    if (Option1[0]->isChecked()) {
        // Returns at once because PrintGraph closes the dialog itself.
        PrintGraph();
        return;
    }
    if (Option1[1]->isChecked()) {
        if (GraphDialogOwner* graph = owner())
            graph->dialogSaveAsked();
    }
    close();
}

void frmsavegraph::cmdCancel_Click() {
    close();
}

void frmsavegraph::closeEvent(QCloseEvent* event) {
    if (GraphDialogOwner* graph = owner())
        graph->dialogClosed(ActivationKeeper::closingByItsOwnDoing(*this));
    event->accept();
}
