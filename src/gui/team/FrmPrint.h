#pragma once

#include "core/session/AppContext.h"
#include "core/team/RosterPrintout.h"

#include <QWidget>

#include <array>

class Forms;
class QFrame;
class QPushButton;
class QRadioButton;

// The roster print dialog: the contact list or the player information
// pages, opened by the Team Manager's Print button.
class FrmPrint : public QWidget {
    Q_OBJECT
public:
    FrmPrint(dv::AppContext& context, Forms& forms);

    // The Team Manager hands over what its boxes show before it shows the
    // dialog; until then the stored team record stands in.
    void setTeamBoxes(const dv::RosterHeading& heading) { m_heading = heading; }
    const dv::RosterHeading& teamBoxes() const { return m_heading; }

    // Which printout Print makes.
    dv::RosterPrintoutChoice choice() const;

    std::array<QRadioButton*, 2> Option1{};
    QFrame* Frame1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdPrint_Click();
    void cmdcancel_Click();
    // Draws the chosen printout, then closes the dialog whatever came of it.
    dv::PrintJob::Result PrintRoster();

protected:
    void showEvent(QShowEvent* event) override;

private:
    dv::AppContext& m_context;
    dv::RosterHeading m_heading;
};
