#pragma once

#include "gui/windows/Forms.h"

#include "core/schedule/SchedulePage.h"

#include "core/schedule/ScheduleEntry.h"
#include "core/common/PrintFrame.h"
#include "core/schedule/ScheduleList.h"
#include "core/session/AppContext.h"

#include <QDate>
#include <QWidget>

#include <array>

class CaptionLabel;
class ElidingLabel;
class Forms;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

// The Schedule Manager: an editor for one game or practice above the
// schedule list with the team's win-loss-tie record.
class frmSchedule : public QWidget {
    Q_OBJECT
public:
    static constexpr bool IsMdiChild = true;
    // The size the window was laid out for, in twips.
    static constexpr int DesignWidth = 11385;
    static constexpr int DesignHeight = 7680;
    // Shown maximised: the manager fills the main window's work area.
    void hostedIn(QMdiSubWindow& frame) { Forms::fillWorkArea(frame); }

    frmSchedule(dv::AppContext& context, Forms& forms);

    // Written by the calendar: a picked game date, and the row of a picked
    // day in View Calendar (selecting it shows the entry as a click does).
    void calendarGameDatePicked(QDate date);
    void selectScheduleRow(int row);

    void clean();
    bool inAddMode() const { return m_addMode; }
    // The rows lstSchedule lists, which the main window's page commands ask for.
    int listedRows() const;

    // Handlers, called by the widgets' signals and directly by tests.
    void lstSchedule_Click();
    void Cmdadd_Click();
    void ccancel_Click();
    void Command1_Click();
    // True when the entry was written.
    bool Command7_Click();
    void Command4_Click();
    void Command2_Click();
    // Trigger labels of the main window's HTML menu: the schedule page, and
    // the page handed to the e-mail dialog (through Command8).
    void Label14_Change();
    void Label12_Change();
    void Command8_Click();
    void Command5_Click();
    void Command3_Click();
    // Saves pending changes without a question, then prints the schedule.
    void cmdPrint_Click();
    dv::PrintJob::Result PrintSchedule();
    void homeopt_Click();
    void awayopt_Click();
    void cwin_Click();
    void cloose_Click();
    void Timer1_Timer();
    // Chosen again from the menu while open: its close-others step runs
    // again half a second later, as after its load.
    void chosenAgain();

    // The per-entry texts of the last list fill, for the printed schedule and
    // the HTML page.
    const dv::ScheduleListFill& listFill() const { return m_fill; }

    QLabel* Label11;
    ElidingLabel* Label5;
    CaptionLabel* Lwin;
    CaptionLabel* Lloss;
    CaptionLabel* Ltie;
    QLabel* lwinper;
    QLabel* txtaway;
    QLineEdit* txtAScore;
    QLineEdit* txtHScore;
    QCheckBox* homeopt;
    QCheckBox* awayopt;
    QComboBox* comteam;
    CaptionLabel* txtdate;
    QPushButton* Command5;
    QLabel* lclick;
    QComboBox* ctim;
    QComboBox* fieldname;
    QCheckBox* cwin;
    QCheckBox* cloose;
    std::array<QRadioButton*, 5> gstate{}; // 1 to 4
    QLabel* Label6;
    QListWidget* lstSchedule;
    QPushButton* Command7;
    QPushButton* Command1;
    QPushButton* Cmdadd;
    QPushButton* ccancel;
    QPushButton* Command4;
    QPushButton* Command2;
    QPushButton* cmdprint;
    QPushButton* Command3;
    QLabel* Label12;
    QLabel* Label14;
    QLabel* Label15;
    QPushButton* Command8;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void markChanged();
    void saveAfterPrompt();
    void refreshPickLists();
    void fillScheduleList();
    void selectRow(int row);
    void showEntry(int index);
    void showStoreMessage(const QString& title, const dv::Status& status, dv::Prompts::Icon icon);
    void recordChanged();
    dv::ScheduleEditorInput editorInput() const;
    void buildControls();
    void fitListAndHeader();
    void enterAddMode();
    void leaveAddMode();
    void setEditButtonsEnabled(bool enabled);

    dv::AppContext& m_context;
    Forms& m_forms;
    dv::ScheduleListFill m_fill;
    // The page as the list and the record labels show the schedule now.
    dv::SchedulePage schedulePage() const;
    bool m_addMode = false;
    int ShownEntryIndex = 0;
    int SaveEntryIndex = 0;
    int SaveIndexPreset = 0;
    int SaveFromPrompt = 0;
};
