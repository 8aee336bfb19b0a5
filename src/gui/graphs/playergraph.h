#pragma once

#include "core/graphs/GraphImageSave.h"
#include "core/graphs/GraphPage.h"
#include "core/graphs/PlayerStatSeries.h"
#include "core/session/AppContext.h"
#include "gui/graphs/GraphDialogOwner.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class CaptionLabel;
class CloseOnDeactivate;
class Forms;
class GraphView;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class StatsManagerServices;

// The player graph: one statistic of one roster player game by game over
// the whole season, with the player's figures for the game or Game Filter
// the Stats Manager shows above it. Every opening builds it anew.
class playergraph : public QWidget, public GraphDialogOwner {
    Q_OBJECT
public:
    playergraph(dv::AppContext& context, Forms& forms);
    ~playergraph() override;

    // Closes the window if it is open and opens it again, built anew.
    static void showAnew(Forms& forms);

    // Handlers, called by the widgets and directly by tests.
    void o1_Click(int index);
    void c1_Click(int k);
    void Command1_Click(); // Team Graphs
    void Command2_Click(); // Save Graph
    void Command3_Click(); // offensive or defensive
    void Command4_Click(); // bars
    void Command5_Click(); // line
    void cmdPrint_Click();
    void cmdcancel_Click();
    void Label1_Change();

    int ShownPlayer() const { return m_shownPlayer; }
    qint16 ShownPlayerId() const { return m_shownPlayerId; }
    const dv::PlayerSeriesState& series() const { return m_series; }
    dv::GraphSaveResult lastSave() const { return m_lastSave; }

    dv::GraphComponent& dialogGraph() override;
    // What the printed graph page reads of the summary panel.
    const dv::PlayerGraphSummary* dialogSummary() const override { return m_summaryView.get(); }
    void dialogSaveAsked() override;
    void dialogClosed(bool byItsOwnDoing) override;

    QFrame* Frame1;
    QFrame* Frame2;
    QFrame* Frame3;
    // Element 0 is the hidden template; 1 to PlayerCount the roster.
    std::vector<QRadioButton*> o1;
    std::vector<QLabel*> l1;
    std::array<QPushButton*, 20> c1{};
    GraphView* grfDif;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* cmdPrint;
    QPushButton* cmdcancel;
    CaptionLabel* Label1;
    QLabel* Label2;
    QLabel* lblGames;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    std::array<QLabel*, 26> Label11{};
    std::array<QLabel*, 18> Label12{};

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildSummaryPanel();
    void Form_Load();
    void choosePlayer(int index, bool fromOpening);
    void applyButtonTable();
    void ShowSummaryMode();
    void FillPlayerSummary();
    void setStyle(int style);
    void selectStatsGame(int item);
    QLabel* captionLabel(const QString& name, int index) const;
    StatsManagerServices* stats() const;
    bool defensive() const;

    dv::AppContext& m_context;
    Forms& m_forms;
    int m_shownPlayer = 0;
    qint16 m_shownPlayerId = 0;
    dv::PlayerSeriesState m_series;
    dv::GraphSaveResult m_lastSave = dv::GraphSaveResult::Cancelled;
    bool m_wasActive = false;
    CloseOnDeactivate* m_closer = nullptr;
    std::unique_ptr<dv::PlayerGraphSummary> m_summaryView;
};
