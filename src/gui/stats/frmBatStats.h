#pragma once

#include "gui/windows/Forms.h"
#include "gui/windows/StatsManagerServices.h"

#include "core/reports/StatsPage.h"
#include "core/session/AppContext.h"
#include "core/stats/StatColumn.h"
#include "core/stats/StatsGameChoices.h"
#include "core/stats/StatsGrid.h"
#include "core/stats/StatsGridLook.h"
#include "core/stats/StatsNavigation.h"
#include "core/stats/StatsView.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class CaptionLabel;
class Forms;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The Stats Manager: one game's batting, fielding and pitching statistics
// for every roster player, with the line score and the game notes. The grid's
// texts live in a StatsGrid and what the other windows read beside it in a
// StatsView; the widgets show both and hand the grid what the user types.
class frmBatStats : public QWidget, public StatsManagerServices {
    Q_OBJECT
public:
    static constexpr bool IsMdiChild = true;
    // The size the window was laid out for, in twips.
    static constexpr int DesignWidth = 11880;
    static constexpr int DesignHeight = 8235;
    // Shown maximised: the manager fills the main window's work area.
    void hostedIn(QMdiSubWindow& frame) { Forms::fillWorkArea(frame); }
    static constexpr int HelpTopic = 422;

    frmBatStats(dv::AppContext& context, Forms& forms);

    // The grid, line score, notes and labels of the game shown.
    dv::StatsGrid& grid() { return m_grid; }
    const dv::StatsGrid& grid() const { return m_grid; }
    // Grid cell `row` (0 to 26) of a column, and the line-score boxes (1 to 13).
    QLineEdit* cell(dv::StatCol column, int row) const;
    QLineEdit* lineBox(dv::LineRow line, int cell) const;

    dv::StatsView& view() override { return m_view; }
    const dv::StatsView& view() const { return m_view; }
    bool onScreen() const override { return isVisible(); }

    // Chooses an item of the game list as code does: the game choice runs
    // whether or not the item changes.
    void setListIndex(int item) override;
    bool gameFilterShown() const;
    // The main window's Stats Manager command shows the game list.
    void showGameList();
    // The graph windows' mode switch: what Lc3 raised does.
    void switchMode() override;

    // Handlers, called by the widgets and directly by tests.
    void cboGame_Click();
    void Command3_Click(); // the mode switch
    void Lc3_Change();
    void Command5_Click(); // Team Graphs
    void cpgraph_Click();  // Player Stats
    bool Command1_Click(); // first save of the game shown; false when it failed
    bool Command4_Click(); // save of a game that has a record; false when it failed
    void Command2_Click(); // Help
    void cmdPrint_Click(); // the Print Stats dialog, after saving what was typed
    void cmdGNotes_Click();
    void txtGNotes_DblClick();
    void Timer1_Timer();
    // Chosen again from the menu while open: its close-others step runs
    // again half a second later, as after its load.
    void chosenAgain();
    void EnableFormControls();
    void Command6_Click(); // Filter
    void Label6_Change();  // the Game Filter totals
    void Label9_Change();  // the statistics page
    void Label10_Change(); // the statistics page, then the e-mail dialog

    // The Game Filter's Apply: the filter into the hidden labels, then the
    // totals (Label6 raised); afterwards the filter's description in Label7.
    void applyGameFilter(const dv::FilterHandOver& filter);
    void showFilterDescription(const QString& description);
    // The Game Filter's Cancel: the game list back on the item saved when
    // the filter opened (0 when none was chosen).
    void returnFromFilter(int savedIndex);

    // The top band.
    QLabel* Label13;
    QComboBox* cboGame;
    QLineEdit* tclick;
    QPushButton* Command6;
    QLabel* Ldate;
    QLabel* Ltime;
    QLabel* Label7;
    QLabel* Lhome;
    QLabel* Laway;
    std::array<QLabel*, dv::kLineScoreCells + 1> Label12{}; // 1 to 13
    std::array<QLineEdit*, dv::kLineScoreCells + 1> Thome{};
    std::array<QLineEdit*, dv::kLineScoreCells + 1> taway{};
    CaptionLabel* Label6;
    CaptionLabel* Label9;
    CaptionLabel* Label10;
    CaptionLabel* Lc3;
    QLabel* pnlfrom;
    QLabel* pnlto;
    QLabel* pnlCall;
    QLabel* Lgametype;

    // The grid's row labels and headers.
    std::array<QLabel*, dv::kGridElements + 1> Lplayer{}; // 0 to 27
    std::array<QLabel*, 37> Label8{};
    std::array<QLabel*, 12> Label2{};
    std::array<QLabel*, 20> Label4{};

    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* cmdPrint;
    QPushButton* Command5;
    QPushButton* cpgraph;
    QPushButton* Command1;
    QPushButton* Command4;
    QPushButton* cmdGNotes;
    QPlainTextEdit* txtGNotes;
    QLabel* lblGNotes;
    QTimer* Timer1;

    // The game list: element k belongs to cboGame item k.
    const dv::StatsGameChoices& listedGames() const { return m_choices; }
    qint16 FormControlsEnabled = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTopBand();
    void buildGrid();
    void buildButtonsAndNotes();
    void bindModel();
    void Form_Load();
    bool Form_Unload();

    bool askToSave();
    void openGameFilter();
    void closeGameFilter();
    // What the statistics page shows; nothing while no game or filter is chosen.
    std::optional<dv::StatsPage> shownPage() const;
    void tellSaveFailure(const dv::Status& status);
    void syncSaveButtons();
    // The list item and the choice, in the view and on screen.
    void showListItem(int item);
    void showChosen(bool chosen);
    // The entry boxes take typing only while the grid does (StatsGrid::takesTyping).
    void mirrorTyping();
    void showGameLabels();
    void applyModeLayout(bool defensive);
    void applyColours(int fromRow, int toRow);
    void gridKeyDown(const dv::GridCell& from, int key, bool& consumed);
    void focusCell(const dv::GridCell& cell);
    void focusLine(const dv::LineCell& cell);

    dv::AppContext& m_context;
    Forms& m_forms;
    dv::StatsGrid m_grid;
    dv::StatsGridLook m_look;
    dv::StatsGameChoices m_choices;
    dv::StatsView m_view{m_grid, m_choices};
    std::array<std::array<QLineEdit*, dv::kGridElements>, dv::kStatColumnCount> m_cells{};
    QHash<const QObject*, dv::GridCell> m_gridCellOf;
    QHash<const QObject*, dv::LineCell> m_lineCellOf;
};
