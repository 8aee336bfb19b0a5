#pragma once

#include "core/session/AppContext.h"
#include "core/team/EmailDialogModel.h"

#include <QDialog>

#include <vector>

class Forms;
class QCheckBox;
class QLabel;
class QPushButton;

// The e-mail dialog: pick coaches and players and start a message to them,
// from the Team Manager (ActiveManager 1) or with a saved page attached
// (2 schedule, 4 statistics). Built afresh on every opening; it closes after
// Compose and when another window of the program becomes active.
class email2 : public QDialog {
    Q_OBJECT
public:
    email2(dv::AppContext& context, Forms& forms);

    // Opens the dialog for ActiveManager as it is now, replacing one that is
    // still open so that its rows and captions are those of this caller.
    static email2& showFresh(Forms& forms);

    // The Team Manager's "Send email": always the team's dialog, whatever
    // value a refused Window command left in ActiveManager.
    static email2& showForTeam(Forms& forms);

    void c1_Click();
    void Command1_Click();
    void Command2_Click();
    void cmdPrint_Click();
    void Command3_Click();
    void Form_Deactivate();

    const dv::EmailDialogModel& model() const { return m_model; }

    // Element 0 of each array is the hidden template; rows are 1 to n.
    std::vector<QCheckBox*> c1;
    std::vector<QLabel*> l1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* cmdPrint;
    QPushButton* Command3;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();

    dv::AppContext& m_context;
    dv::EmailDialogModel m_model;
    bool m_composing = false;
};
