#pragma once

#include "gui/windows/Forms.h"

#include "core/lineup/LineupSummary.h"
#include "core/session/AppContext.h"

#include <QWidget>

#include <array>

class ElidingLabel;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// The lineup summary: every batting slot of the game's first inning with
// the player's jersey and his position in each inning, the innings that
// still lack a fielder flashing red, and the two printouts. Built once from
// the Lineup Manager when it opens; Close returns to the Lineup Manager at
// the inning it showed.
class frmLSummary : public QWidget {
    Q_OBJECT
public:
    static constexpr bool IsMdiChild = true;
    void hostedIn(QMdiSubWindow& frame);

    frmLSummary(dv::AppContext& context, Forms& forms);

    const dv::LineupSummary& summary() const { return m_summary; }

    void Command1_Click(); // Print Lineup
    void Command3_Click(); // Print Batting Order
    void Command2_Click(); // Close
    void Timer1_Timer();

    ElidingLabel* l2;
    QLabel* l3;
    QLabel* Label39;
    QLabel* Label38;
    std::array<QLabel*, 10> L1{}; // 1 to 9
    QListWidget* Lst1;
    QLabel* Label1;
    QPushButton* Command3;
    QPushButton* Command1;
    QPushButton* Command2;
    QTimer* Timer1;

private:
    void Form_Load();
    void placeInningNumbers();

    dv::AppContext& m_context;
    Forms& m_forms;
    dv::LineupSummary m_summary;
};
