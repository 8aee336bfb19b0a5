#pragma once

#include "core/session/Session.h"
#include "core/stats/GameFilter.h"
#include "core/stats/StatColumn.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace dv {

struct TeamStore;

// The Stats Manager's grid without its widgets: the cell texts of both
// modes, the line score, the notes and the labels of the game shown, the
// per-column values, and the change handling that keeps totals and computed
// cells up to date. The window binds its widgets to this object: typing
// calls setText, and the observers tell it which texts code has changed.
//
// Writing a text that differs from the cell's runs the cell's change
// handling before setText returns; a handling that writes other cells runs
// theirs in turn (they nest). Writing the text a cell already holds runs
// nothing. The mode is the session's FormState; the flags GridLoading and
// FilterFilling stop the handling while code fills the grid.
class StatsGrid {
public:
    // Which of the two Save buttons is shown: Command1 appends a record for a
    // game that has none, Command4 updates the game's record.
    enum class SaveButton { None, Command1, Command4 };

    // One row per roster player, in roster order (at most 25).
    StatsGrid(Session& session, std::vector<qint16> rowPlayerIds, std::vector<QString> rowNames,
              qint16 inningsPerGame);
    // The rows of the team's roster.
    static StatsGrid forTeam(Session& session, const TeamStore& team);

    StatsGrid(const StatsGrid&) = delete;
    StatsGrid& operator=(const StatsGrid&) = delete;

    int PlayerCount() const { return int(m_rowPlayerId.size()); }
    int TotalsRow() const { return PlayerCount() + 1; }
    bool defensive() const { return statsDefensive(m_session); }
    qint16 InningsPerGame() const { return m_inningsPerGame; }
    // True while code fills the grid and the change handling must not run.
    bool filling() const { return m_session.FilterFilling == 1 || m_session.GridLoading != 0; }
    Session& session() { return m_session; }
    const Session& session() const { return m_session; }

    // PlayerId of grid row i (1 to PlayerCount).
    qint16 RowPlayerId(int row) const { return m_rowPlayerId[std::size_t(row - 1)]; }
    // Row label Lplayer(i): the player's display name and " ----", "TOTALS"
    // on the totals row.
    QString Lplayer(int row) const;

    // The cells, element 0 to 26 of each column.
    const QString& text(StatCol column, int row) const;
    void setText(StatCol column, int row, const QString& text);
    // How many characters the user may type into the cell; code may write more.
    int maxLength(StatCol column, int row) const;

    // The line score, cells 1 to 13 of Thome and taway.
    const QString& lineText(LineRow line, int cell) const;
    void setLineText(LineRow line, int cell, const QString& text);

    // ColumnValues: elements 0 to 30 per column.
    float ColumnValue(StatCol column, int row) const;
    void setColumnValue(StatCol column, int row, float value);
    void clearColumnValues();

    // A key released in a grid cell: in Defensive mode, outside the Game
    // Filter, a W, L or S above 0 becomes "1" and empties the other two.
    void keyUp(StatCol column, int row, int key, bool gameFilterShown);
    // A key released in the line score: any key but an arrow works out R.
    void lineKeyUp(LineRow line, int key);

    // The computed cells of one row (1 to TotalsRow).
    void CalcAtBats(int row);
    void CalcHits(int row);
    void CalcBattingAvg(int row);
    void CalcOnBaseAvg(int row);
    void CalcSlugging(int row);
    void CalcChances(int row);
    void CalcFieldingAvg(int row);
    void CalcEra(int row);
    void CalcHomeTeamRuns();
    void CalcAwayTeamRuns();

    // The game shown, for the saves.
    qint16 LoadedGameId = 0;
    // Position of the shown game's record in the statistics table (0-based), -1 while
    // no game with a record has been loaded.
    int LoadedStatsIndex = -1;
    SaveButton VisibleSave = SaveButton::None;
    // The labels of the top band.
    QString Ldate;
    QString Ltime;
    QString Lhome;
    QString Laway;

    // The Game Filter's hidden hand-over labels (pnlfrom, pnlto, pnlCall,
    // Lgametype), written by its Apply; empty until the first.
    FilterHandOver filter;
    // The games won, lost and tied among those the last totals passed.
    qint16 FilterWins = 0;
    qint16 FilterLosses = 0;
    qint16 FilterTies = 0;
    // The description of the filter whose totals are shown (Label7).
    QString Label7;

    // txtGNotes; a change of the notes marks the game as changed.
    const QString& notes() const { return m_notes; }
    void setNotes(const QString& text);

    // Whether the user's typing is taken. While code fills the grid, or the
    // Game Filter is being chosen, the change handling is stopped and the
    // next game or the totals replace the grid without asking: what was typed
    // then would be lost unseen, so nothing is taken.
    bool takesTyping() const { return !filling(); }
    // What the user types into a cell, a line-score box or the notes: taken
    // as the set functions take it, or refused (false, nothing changed) while
    // the grid takes no typing.
    bool typeText(StatCol column, int row, const QString& text);
    bool typeLineText(LineRow line, int cell, const QString& text);
    bool typeNotes(const QString& text);

    // Told of every text that changes, whoever changed it.
    std::function<void(StatCol column, int row)> onCellChanged;
    std::function<void(LineRow line, int cell)> onLineScoreChanged;
    std::function<void()> onNotesChanged;

private:
    void cellChanged(StatCol column, int row);
    void entryCellChanged(StatCol column, int row);
    void wholeTotalCellChanged(StatCol column, int row);
    double value(StatCol column, int row) const;
    void calcLineRuns(LineRow line);

    Session& m_session;
    std::vector<qint16> m_rowPlayerId;
    std::vector<QString> m_rowName;
    qint16 m_inningsPerGame;
    std::array<std::array<QString, kGridElements>, kStatColumnCount> m_cells;
    std::array<std::array<float, 31>, kStatColumnCount> m_values{};
    std::array<std::array<QString, kLineScoreCells + 1>, 2> m_line;
    QString m_notes;
};

} // namespace dv
