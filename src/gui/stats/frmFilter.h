#pragma once

#include "core/session/AppContext.h"
#include "core/stats/GameFilter.h"
#include "gui/windows/FilterDateTarget.h"

#include <QWidget>

#include <array>

class Forms;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Game Filter: a date range, a game type and an opponent whose games
// the Stats Manager totals. It shows how many games with statistics match
// while the coach chooses; Apply hands the filter to the Stats Manager and
// only hides the dialog, so its choices are there the next time.
class frmFilter : public QWidget, public FilterDateTarget {
    Q_OBJECT
public:
    frmFilter(dv::AppContext& context, Forms& forms);

    const dv::GameFilterState& state() const { return m_state; }

    // Opens the dialog, or brings an open one back, in front either way.
    static frmFilter& showInFront(Forms& forms);

    // Handlers, called by the widgets and directly by tests.
    void Form_Activate();
    void cmdAllrounds_Click();
    void Command3_Click();     // Regular Games
    void Command4_Click();     // Playoff Games
    void cmdtournamen_Click(); // Tournament Games
    void Command3D1_Click();   // All Teams
    void Combo1_Click();
    void Command3D2_Click(); // From
    void Command3D3_Click(); // To
    void pnlfrom_Click();
    void pnlTo_Click();
    void cmdyear_Click();
    void Txtyear_KeyPress(int KeyAscii);
    void txtyear_LostFocus();
    void Command1_Click(int Index); // Jan to Dec
    void cmdapply_click();
    void Command2_Click(); // Cancel

    void calendarFilterDatePicked(int target, const QString& date) override;

    QGroupBox* Frame1;
    QPushButton* Command3d2;
    QLabel* pnlfrom;
    QPushButton* Command3d3;
    QLabel* pnlto;
    QGroupBox* Frame2;
    QComboBox* Combo1;
    QLineEdit* pnlall;
    QPushButton* Command3d1;
    QPushButton* cmdAllrounds;
    QPushButton* Command3;
    QPushButton* cmdtournamen;
    QPushButton* Command4;
    QLabel* pnlyearview;
    QLabel* Pnlenter;
    QLineEdit* txtyear;
    QPushButton* cmdyear;
    std::array<QPushButton*, 12> Command1{};
    QLabel* Label1;
    QLineEdit* pnltotround;
    QPushButton* cmdApply;
    QPushButton* Command2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void Form_Load();
    // Shows what the state holds.
    void showState();
    void ShowGameTypeButton();
    void gameTypeChosen(qint16 type);
    void showYearEntry(bool shown);
    void focusApply();
    // Apply re-captions and redraws the team graph while that window is open;
    // a closed team graph is not opened for it.
    void teamGraphFollowsFilter();
    void returnToSavedGame();

    dv::AppContext& m_context;
    Forms& m_forms;
    dv::GameFilterState m_state;
};
