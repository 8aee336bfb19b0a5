#pragma once

#include "gui/windows/Forms.h"

#include "core/lineup/LineupBoard.h"
#include "core/session/AppContext.h"

#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

// The Lineup Manager: the positions of every inning and the batting order of
// one game, placed by dragging players from the bench onto the field and
// into the batting slots. The lineup lives in a LineupBoard; the widgets
// show it and hand it the user's presses, drops and clicks.
class frmLineup : public QWidget {
    Q_OBJECT
public:
    static constexpr bool IsMdiChild = true;
    static constexpr int HelpTopic = 420;
    // Shown maximised; the window's own focus reloads the game after the summary.
    void hostedIn(QMdiSubWindow& frame);

    frmLineup(dv::AppContext& context, Forms& forms);

    dv::LineupBoard& board() { return m_board; }
    const dv::LineupBoard& board() const { return m_board; }

    // Handlers, called by the widgets and directly by tests.
    void Combo1_Click(int item);
    void Command2_Click(); // Save Field
    void Command6_Click(); // Save Batting
    void Command5_Click(); // the view switch
    void Command3_Click(); // Game Reset
    void Command1_Click(); // Help
    void Command4_Click(); // View/Print Summary
    void cmdPrint_Click();
    void cmdcopy_Click();
    void Combo2_Click(int item);
    void Cgamcopy_Click();
    // The scroll bar moved to an inning.
    void Sinning_Change(int inning);
    // The scroll bar set by code (the summary's Close).
    void setInning(int inning);
    void Form_GotFocus();
    void Timer1_Timer();
    // Chosen again from the menu while open: its close-others step runs
    // again half a second later, as after its load.
    void chosenAgain();
    // Shows the board's state on the widgets.
    void sync();

    QComboBox* Combo1;
    QLineEdit* tclick;
    std::array<QLabel*, 2> Label25{};
    QLabel* txtdate;
    QLabel* txttime;
    QLabel* Image1;
    QLabel* Label17;
    std::array<QLabel*, dv::kPositionCount> lbl1{};
    QLabel* lopk;
    QLabel* Label1;
    // Its value is the inning shown, negated (see the constructor).
    QScrollBar* Sinning;
    QPushButton* cmdPrint;
    QPushButton* Command4;
    QPushButton* Command2;
    QPushButton* Command6;
    QPushButton* cmdcopy;
    QComboBox* Combo2;
    QPushButton* Cgamcopy;
    QLabel* Label4;
    QLabel* LDate;
    QPushButton* Command3;
    QPushButton* Command1;
    QLabel* Label14;
    QFrame* Frame1;
    QFrame* Line1;
    QLabel* Label3;
    QPushButton* Command5;
    QGroupBox* f1;
    QLabel* Label38;
    QTimer* Timer1;
    // Per roster row, element 0 the hidden template.
    std::vector<QLabel*> l1;
    std::vector<QLabel*> ch2;
    std::vector<QLabel*> lb;
    std::vector<QLabel*> T1;
    std::array<std::vector<QLabel*>, 9> lf; // lf[v - 1] is lf1 ... lf9

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Kind { Bench, Position, Slot };
    struct Source {
        Kind kind;
        int index;
    };

    void buildLeftPart();
    void buildBench();
    void buildRightColumn();
    void buildRows();
    void wire();
    const Source* sourceOf(QObject* widget) const;
    bool press(const Source& source);
    void drop(const QPoint& globalPos);
    void doubleClick(const Source& source);

    dv::AppContext& m_context;
    Forms& m_forms;
    dv::LineupBoard m_board;
    std::vector<std::pair<QObject*, Source>> m_sources;
    bool m_dragging = false;
    bool m_syncing = false;
    bool m_changingInning = false;
    QPixmap m_grain;
};
