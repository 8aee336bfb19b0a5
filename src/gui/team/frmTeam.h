#pragma once

#include "gui/windows/Forms.h"

#include "core/session/AppContext.h"
#include "core/session/SavePrompts.h"
#include "core/team/TeamRecords.h"
#include "gui/windows/BirthDateTarget.h"

#include <QWidget>

#include <initializer_list>

#include <vector>

class CaptionLabel;
class Forms;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The Team Manager: the team's administrative record and its roster, one
// player at a time. Controls keep their names; other windows read some of
// them (the roster printout) or write them (the calendar writes Lblbirth and
// lblage).
class frmTeam : public QWidget, public BirthDateTarget {
    Q_OBJECT
public:
    static constexpr bool IsMdiChild = true;
    // The size the window was laid out for, in twips.
    static constexpr int DesignWidth = 12000;
    static constexpr int DesignHeight = 8100;
    // Shown maximised: the manager fills the main window's work area.
    void hostedIn(QMdiSubWindow& frame) { Forms::fillWorkArea(frame); }

    frmTeam(dv::AppContext& context, Forms& forms);

    // Administrative area.
    QLineEdit* Textteamname;
    QLineEdit* Texthometown;
    QLineEdit* Texthomefield;
    QLineEdit* Textleague;
    QLineEdit* Textheadcoach;
    QLineEdit* Textheadphone;
    QLineEdit* Textheademail;
    QLineEdit* Textass1;
    QLineEdit* Textass1phone;
    QLineEdit* Textass1email;
    QLineEdit* Textass2;
    QLineEdit* Textass2phone;
    QLineEdit* Textass2email;
    QLineEdit* Txtinnings;
    QCheckBox* Cfloat;

    // Roster area.
    QListWidget* lstTeam;
    QLabel* Lplayers;
    QLabel* lblStatus;

    // Player and equipment areas.
    QLineEdit* Textnamefirst;
    QLineEdit* Textnamelast;
    QLineEdit* Textjerseynum;
    QLineEdit* Textaddress;
    QLineEdit* Textphone1;
    QLineEdit* Textcity;
    QLineEdit* Textzip;
    CaptionLabel* Lblbirth;
    QPushButton* cmdcal;
    CaptionLabel* lblage;
    QLineEdit* Textconfirst;
    QLineEdit* textemail;
    QLineEdit* Textaltcon;
    QLineEdit* Textphone2;
    QPlainTextEdit* Textplayernotes;
    QCheckBox* Chjersey;
    QCheckBox* Chpants;
    QCheckBox* Chcap;
    QCheckBox* Chsocks;
    QCheckBox* Chbat;
    QCheckBox* Chglove;
    QCheckBox* Chballs;

    // Buttons; Command6 and cmdsavenew share one place.
    QPushButton* Command6;
    QPushButton* cmdsavenew;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command4;
    QPushButton* Command8;
    QPushButton* Command3;
    QPushButton* Command7;
    QPushButton* Command5;
    QTimer* Timer1;

    // The roster row (1-based) of the player on screen; 0 when none.
    int ShownRow = 0;
    // Set when a new-player save is started by a save prompt.
    bool SaveFromPrompt = false;

    void Form_Load();
    void Form_Unload();
    void ShowSelectedPlayer();
    void lstTeam_Click();
    void Command2_Click();   // Add Player
    void Command1_Click();   // Cancel Add
    void cmdsavenew_Click(); // Save of a new player
    void Command6_Click();   // Save of the shown player
    void Command4_Click();   // Remove Player
    void Command3_Click();   // Print
    void cmdcal_Click();
    void Command8_Click(); // Send email
    void calendarBirthDatePicked(const QString& birthDate, const QString& age) override;
    void Command5_Click();   // save admin
    void Command7_Click();   // Help
    void Txtinnings_KeyPress(QChar typed);
    void Timer1_Timer();
    // Chosen again from the menu while open: its close-others step runs
    // again half a second later, as after its load.
    void chosenAgain();
    void CloseOthersTimer();

    static constexpr int MaxPlayers = 25;
    static constexpr int HelpTopic = 410;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A text box with the caption that names it to its left: one row of the
    // window's control table, in twips.
    struct CaptionedBox {
        QLineEdit* frmTeam::*box;
        const char* name;
        const char* caption;
        int captionLeft;
        int captionWidth;
        int left;
        int top;
        int width;
    };
    void makeCaptionedBoxes(std::initializer_list<CaptionedBox> rows);
    void buildControls();
    void connectEdits();

    dv::AdminValues adminValues() const;
    dv::PlayerValues playerValues() const;
    std::vector<std::pair<QLineEdit*, QString>> adminBoxesAndFields() const;
    std::vector<QLineEdit*> playerBoxes() const;
    std::vector<QCheckBox*> equipmentBoxes() const;

    void markChanged();
    void clearPlayerBoxes(QLineEdit* keep = nullptr);
    void uncheckAll();
    void fillAdminBoxes(bool trimmed);
    void refreshTeamSettings();
    void fillList();
    void selectRow(int index);
    void firstPlayerMode();
    void savePlayerRow(int row);
    void refreshAfterSave(int row);
    bool saveAdmin();
    void tellFailure(const dv::Status& status);
    dv::SavePromptResult askSaveChanges(const dv::SavePromptVariant& variant);

    // Fills the roster list anew and shows the player of list index `index`.
    void refillAndShow(int index);

    dv::AppContext& m_context;
    Forms& m_forms;
};
