#pragma once

#include "core/base/Status.h"
#include "core/lineup/FieldingGrid.h"
#include "core/lineup/Positions.h"
#include "core/platform/Asker.h"
#include "core/store/LineupRecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace dv {

class AppContext;

// The Lineup Manager without its widgets: the bench, the codes beside it,
// the position labels on the field, the batting slots, the fielding grid,
// the inning scroll bar, the game and copy lists, the game's lineup records
// and the two change flags. The window mirrors this object and turns its
// widgets' events into calls of the handlers below.
//
// Writing a label a text that differs from its own runs the label's change
// handling before the call returns (positions, codes and slot numbers mark
// fielding changes, batting slots batting changes); writing the text it
// already holds runs nothing. Setting the scroll bar to another inning runs
// its change handler, which may set it again, nested.
//
// Rows are 1 to PlayerCount (roster order); row 0 is the hidden template and
// stays empty. Each bench row and each position label keeps the id of its
// player, so moving players never depends on matching names.
class LineupBoard {
public:
    // How a save question ended.
    enum class PromptOutcome { NotAsked, Saved, Declined, SaveFailed };
    enum class DragSource : qint16 { Bench = 0, Position = 1, Slot = 2 };

    // One item of the game list or the copy list.
    struct GameItem {
        qint16 number = 0;
        double date = 0;
        QString time;
        QString text;
    };

    // Roster rows beyond this are not shown.
    static constexpr int kMaxRows = 25;

    // Its questions stand over the window that shows it (asker).
    LineupBoard(AppContext& context, const Asker& asker);

    LineupBoard(const LineupBoard&) = delete;
    LineupBoard& operator=(const LineupBoard&) = delete;

    // Builds the bench, the batting slots and the lists of the team loaded.
    void Form_Load();
    // The closing question. False when a save asked for failed: the window
    // then stays open with its changes.
    bool Form_Unload();

    int PlayerCount() const { return m_playerCount; }
    int InningsPerGame() const { return m_innings; }
    bool floatAllowed() const;

    // The bench.
    const QString& l1(int row) const { return m_l1[std::size_t(row)]; }
    bool l1Bold(int row) const { return m_l1Bold[std::size_t(row)]; }
    qint16 BenchPlayerId(int row) const { return m_benchIds[std::size_t(row)]; }
    const QString& ch2(int row) const { return m_ch2[std::size_t(row)]; }
    const QString& lb(int row) const { return m_lb[std::size_t(row)]; }

    // The batting slots, each with the bench row of its player (0 when the
    // slot is empty): namesakes stay apart, and the summary and the grid
    // agree on which of them bats.
    const QString& T1(int slot) const { return m_t1[std::size_t(slot)]; }
    int T1Row(int slot) const { return m_t1Row[std::size_t(slot)]; }

    // The position labels.
    const QString& lbl1(int position) const { return m_lbl1[std::size_t(position)]; }
    int lbl1FontSize(int position) const { return m_lbl1Size[std::size_t(position)]; }
    qint16 lbl1PlayerId(int position) const { return m_lbl1Id[std::size_t(position)]; }
    bool lbl1Visible(int position) const { return position != kFloatPosition || floatAllowed(); }

    // The fielding grid cell of bench row `row` in inning `inning` (1 to 9).
    const QString& lf(int inning, int row) const;

    // The inning scroll bar: its value is the inning shown (or about to be).
    int Sinning() const { return m_sinning; }
    void setSinning(int inning);
    bool SinningEnabled() const { return m_sinningEnabled; }

    // Labels of the window.
    QString Label1 = QStringLiteral("1");
    QString txtdate;
    QString txttime;
    QString txtinnings = QStringLiteral("9");
    bool tclickVisible = true;
    bool Label38Visible = false;
    // Every button and label but the view switch, from the first game choice on.
    bool controlsEnabled = false;

    // The right-hand column: the batting order or the fielding grid.
    bool fieldingView() const { return m_fieldingView; }
    QString Label3 = QStringLiteral("Batting Order");
    QString Command5Caption = QStringLiteral("Fielding");
    void Command5_Click();

    // The game list.
    const std::vector<GameItem>& Combo1() const { return m_games; }
    int Combo1Index() const { return m_gameIndex; }
    QString Combo1Text() const;
    // Chooses a game: the save question for the game shown, then inning 1 of
    // the chosen game. False when a save of the game shown failed: the game
    // shown stays.
    bool Combo1_Click(int index);

    // The copy list and its controls.
    const std::vector<GameItem>& Combo2() const { return m_copies; }
    int Combo2Index() const { return m_copyIndex; }
    QString LDate;
    bool copyControlsVisible = false;
    qint16 CopyFromGameNo = 0;
    void cmdcopy_Click();
    void Combo2_Click(int index);
    void Cgamcopy_Click();
    void RebuildCopyList();

    // Game Reset.
    void Command3_Click();

    // Save Field and Save Batting. False when the file could not be written
    // (the user has been told, and the flag stays set).
    bool Command2_Click();
    bool Command6_Click();

    // The question the window's commands share; Yes runs the saves.
    PromptOutcome LineupSavePrompt();

    // Shows inning v of the game from its records.
    void ShowInning(int v);

    // View/Print Summary: settles the changes, shows inning 1 and hands the
    // game over. False when the summary must not open (a save failed).
    bool Command4_Click();
    // The window has the focus again: after the summary closed, the game is
    // read again and the inning shown before comes back.
    void Form_GotFocus();

    // Print this Inning, before the page: pending fielding changes saved and
    // the jerseys of the batting slots looked up. False when the save failed.
    bool cmdPrint_Prepare();
    // The jersey of each batting slot (slot s at s - 1), 4 characters.
    std::array<QString, 28> SlotJersey;
    void FillSlotJersey();

    // Drag and drop. A press answers whether a drag begins.
    bool L1_MouseDown(int row);
    bool lbl1_MouseDown(int position);
    bool t1_MouseDown(int slot);
    void lbl1_DragDrop(int position);
    void t1_DragDrop(int slot);
    void lbl1_DblClick(int position);
    void t1_DblClick(int slot);

    // Gives the player on position label k the position's code, beside his
    // bench row and in the grid column of the inning shown.
    void AssignPosition(int position);
    // Every grid column from the game's records.
    void RefreshFieldingGrid();

    // The game's records, in file order.
    const std::vector<LineupRecord>& LineupRecs() const { return m_recs; }
    int ShownRecordIndex() const { return m_shownRecordIndex; }
    int ShownInning() const { return m_shownInning; }

    qint16& ChangesPending();
    qint16 BattingChangesPending = 0;

    // The drag in progress.
    QString DragText;
    DragSource DragSourceKind = DragSource::Bench;
    int DragFromIndex = 0;

    // Told after anything on the board may have changed, so the window can
    // mirror it before a question is shown or a handler returns.
    std::function<void()> onChanged;

private:
    void setT1(int slot, const QString& text, int row);
    void setCh2(int row, const QString& code);
    void setLf(int inning, int row, const QString& code);
    void setLbl1(int position, const QString& text, qint16 playerId, int fontSize);
    void resetPosition(int position);
    void clearScreen();
    void fillFromRecord(const LineupRecord& record);
    void markPositionFonts();
    void markBench();
    void Sinning_Change();
    // The save question; true on Yes.
    bool askSave();
    int benchRowOfPlayer(qint16 playerId, const QString& text) const;
    QString gameName() const;
    QString lineupPath(qint16 game) const;
    bool readLineup();
    void saveFailed(const QString& what, const Status& why);
    void report(const QString& title, const QString& text);
    void changed();

    // The screen into record fields.
    void storeFielding(LineupRecord& r) const;
    void storeBatting(LineupRecord& r) const;
    void createRecords(std::vector<LineupRecord>& recs, bool field) const;
    int findRecord(const std::vector<LineupRecord>& recs, int inning, bool last) const;
    int recordForSingleStore(std::vector<LineupRecord>& recs, int inning) const;
    QString rangeQuestion(const QString& what, int k, int n) const;
    // Whether the save went forward to the later innings; nothing when the
    // file could not be written.
    std::optional<bool> saveShownInning(bool field);

    AppContext& m_ctx;
    Asker m_asker;
    int m_playerCount = 0;
    int m_innings = 9;

    std::vector<QString> m_l1;
    std::vector<bool> m_l1Bold;
    std::vector<qint16> m_benchIds;
    std::vector<QString> m_ch2;
    std::vector<QString> m_lb;
    std::vector<QString> m_t1;
    std::vector<int> m_t1Row;
    // Each bench name as a lineup record keeps it, which is all a saved
    // batting slot has to be matched by.
    std::vector<QString> m_l1Stored;
    FieldingGrid m_lf;
    std::array<QString, kPositionCount> m_lbl1;
    std::array<int, kPositionCount> m_lbl1Size{};
    std::array<qint16, kPositionCount> m_lbl1Id{};

    int m_sinning = 1;
    bool m_sinningEnabled = false;
    bool m_fieldingView = false;

    std::vector<GameItem> m_games;
    int m_gameIndex = -1;
    std::vector<GameItem> m_copies;
    int m_copyIndex = -1;

    std::vector<LineupRecord> m_recs;
    int m_shownRecordIndex = 0; // 1-based, 0 before any record was found
    int m_shownInning = 1;
    qint16 m_deferredSavePending = 0;
    bool m_deferredSaveFailed = false;
    qint16 m_dragPlayerId = 0;
    int m_dragRow = 0;
};

} // namespace dv
