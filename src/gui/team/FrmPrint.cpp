/*
 * Shows a small tool dialog that offers two roster printouts and prints the chosen one. The
 * constructor puts the two radio buttons inside a sunken frame, adds Print and Cancel, and centres
 * the dialog on the screen. The heading starts from the stored team record and can be replaced
 * through setTeamBoxes before the dialog is shown. Print passes the choice, the heading and the
 * team's players to dv::PrintRoster, then closes the dialog.
 */
#include "gui/team/FrmPrint.h"

#include "gui/windows/DialogKeys.h"
#include "gui/windows/TwipsLayout.h"
#include "gui/windows/CloseOnDeactivate.h"
#include "render/Twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The stored team record, as the Team Manager shows it after a save.
dv::RosterHeading headingFromRecord(const dv::AdminRecord& a) {
    // Takes the seven heading fields in the order RosterHeading receives them: the team, then each
    // coach followed by that coach's phone.
    return {a.Team,         a.HeadCoach,        a.HeadCoachPhone, a.AssistCoach1, a.AssistCoach1Phone,
            a.AssistCoach2, a.AssistCoach2Phone};
}

// The frame's place on the dialog; it is subtracted from the option coordinates because the
// options are children of the frame.
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 30;

} // namespace

FrmPrint::FrmPrint(dv::AppContext& context, Forms& forms)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_context(context), m_heading(headingFromRecord(context.team.AdminRecs)) {
    setObjectName(QStringLiteral("FrmPrint"));
    setWindowTitle(QStringLiteral("Dugvane 2000... Print "));
    setFixedSize(dv::twipsToPixels(2970), dv::twipsToPixels(1530));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    placeTwips(Frame1, kFrameLeft, kFrameTop, 2685, 825);

    // The options sit inside the frame, at their places on the dialog.
    Option1[0] = new QRadioButton(QStringLiteral("Print Team Contact List Only"), Frame1);
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    // For example, dialog position 270, 240 becomes 150, 210 inside the frame.
    placeTwips(Option1[0], 270 - kFrameLeft, 240 - kFrameTop, 2415, 255);
    Option1[1] = new QRadioButton(QStringLiteral("Print All Player Information"), Frame1);
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    placeTwips(Option1[1], 270 - kFrameLeft, 510 - kFrameTop, 2385, 255);
    // The contact list is the default; choice() reads only this button.
    Option1[0]->setChecked(true);

    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    placeTwips(cmdPrint, 270, 1020, 1125, 375);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    placeTwips(cmdCancel, 1530, 1020, 1125, 375);

    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], cmdPrint);
    setTabOrder(cmdPrint, cmdCancel);

    CloseOnDeactivate::install(*this, forms);
    DialogKeys::install(*this).setDefault(cmdPrint).setCancel(cmdCancel);
    connect(cmdPrint, &QPushButton::clicked, this, &FrmPrint::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmPrint::cmdcancel_Click);

    // An empty available area leaves the default position.
    if (const QRect available = m_context.screen().availableGeometry(); !available.isEmpty())
        move(available.center() - rect().center());
}

void FrmPrint::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first option takes the focus and with it the selection.
    Option1[0]->setFocus();
}

// Anything other than the first option being checked means player information.
dv::RosterPrintoutChoice FrmPrint::choice() const {
    return Option1[0]->isChecked() ? dv::RosterPrintoutChoice::ContactList
                                   : dv::RosterPrintoutChoice::PlayerInformation;
}

void FrmPrint::cmdPrint_Click() {
    PrintRoster();
}

void FrmPrint::cmdcancel_Click() {
    close();
}

// The result is kept across the close, so the caller still learns how the print went.
dv::PrintJob::Result FrmPrint::PrintRoster() {
    const dv::PrintJob::Result result =
        dv::PrintRoster(m_context.platform, dv::Asker(this), choice(), m_heading, m_context.team.Players);
    close();
    return result;
}
