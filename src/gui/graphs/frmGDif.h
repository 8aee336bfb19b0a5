#pragma once

#include "core/graphs/GraphImageSave.h"
#include "core/session/AppContext.h"
#include "gui/graphs/GraphDialogOwner.h"
#include "gui/windows/GameFilterFollower.h"

#include <QWidget>

#include <array>

class CaptionLabel;
class CloseOnDeactivate;
class Forms;
class GraphView;
class QComboBox;
class QFrame;
class QPushButton;
class StatsManagerServices;

// The team graph: one bar per roster player for one statistic of the game
// the Stats Manager shows, or of the Game Filter totals. It reads the Stats
// Manager's view each time it draws and keeps nothing of its own but the
// statistic it drew last.
class frmGDif : public QWidget, public GameFilterFollower, public GraphDialogOwner {
    Q_OBJECT
public:
    frmGDif(dv::AppContext& context, Forms& forms);

    // Handlers, called by the widgets and directly by tests.
    void c1_Click(int k);
    void cb1_Click();
    void Command1_Click(); // bar order
    void Command2_Click(); // Player Graphs
    void Command3_Click(); // mode
    void Command4_Click(); // Game Filter
    void cmdPrint_Click();
    void Command5_Click(); // Save Graph
    void Label1_Change();
    void lck_Change();
    void cmdcancel_Click();

    // The Game Filter's Apply, while this window is open: the filter's
    // caption, the handed-over statistic kept, and a redraw from the new
    // totals when the filter was asked for from here.
    void FilterApplied(const QString& description) override;
    void FilterCancelled(int shownItem) override;

    // Closes a team graph that is open and opens it afresh, so it loads on
    // the game SelectedGameIndex names.
    static void showAnew(Forms& forms);

    // The save as it ran last (for the dialog that asked for it).
    dv::GraphSaveResult lastSave() const { return m_lastSave; }

    dv::GraphComponent& dialogGraph() override;
    const dv::PlayerGraphSummary* dialogSummary() const override { return nullptr; }
    void dialogSaveAsked() override;
    void dialogClosed(bool byItsOwnDoing) override;

    QFrame* Frame1;
    GraphView* grfDif;
    QPushButton* Command1;
    QPushButton* Command5;
    QFrame* Frame2;
    std::array<QPushButton*, 20> c1{};
    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* cmdPrint;
    QPushButton* cmdcancel;
    QPushButton* Command4;
    QComboBox* cb1;
    CaptionLabel* Label1;
    CaptionLabel* lck;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void applyCaptionRule();
    void applyButtonTable(bool load);
    void selectStatsGame(int item);
    void drawStat(int k);
    StatsManagerServices* stats() const;
    bool defensive() const;

    dv::AppContext& m_context;
    Forms& m_forms;
    dv::GraphSaveResult m_lastSave = dv::GraphSaveResult::Cancelled;
};
