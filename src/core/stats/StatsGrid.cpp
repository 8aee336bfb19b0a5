/*
 * Holds the statistics grid's texts and per-column values, and runs the change handling that turns
 * one edited cell into new totals and computed cells. Every cell write goes through setText: it
 * stores the text, tells onCellChanged, then runs cellChanged, which sends the column to entry
 * handling or whole-number total handling, or only marks the game; those write further cells, and
 * their handling nests until a write finds the text unchanged. The Session is shared state: its
 * mode picks the formulas, GridLoading and FilterFilling stop the sums, and ChangesPending is set
 * to 1 by the handling.
 */
#include "core/stats/StatsGrid.h"

#include "core/common/Names.h"
#include "core/stats/CellValue.h"
#include "core/stats/StatTexts.h"
#include "core/store/TeamStore.h"

#include <cassert>

namespace dv {

namespace {

// Out-of-range reads return a reference to this, so callers always get a valid string.
const QString kEmpty;

bool inRange(int row, int elements) { return row >= 0 && row < elements; }

} // namespace

StatsGrid::StatsGrid(Session& session, std::vector<qint16> rowPlayerIds, std::vector<QString> rowNames,
                     qint16 inningsPerGame)
    : m_session(session), m_rowPlayerId(std::move(rowPlayerIds)), m_rowName(std::move(rowNames)),
      m_inningsPerGame(inningsPerGame) {
    // Rows past kMaxRosterRows are dropped and the names cut or padded to the ids' count, so each
    // row 1 to PlayerCount has a name for Lplayer.
    if (m_rowPlayerId.size() > std::size_t(kMaxRosterRows))
        m_rowPlayerId.resize(std::size_t(kMaxRosterRows));
    m_rowName.resize(m_rowPlayerId.size());
}

StatsGrid StatsGrid::forTeam(Session& session, const TeamStore& team) {
    std::vector<qint16> ids;
    std::vector<QString> names;
    for (const PlayerRecord& p : team.Players) {
        ids.push_back(p.PlayerId);
        names.push_back(PlayerDisplayName(p.FirstName, p.LastName));
    }
    return StatsGrid(session, std::move(ids), std::move(names), team.InningsPerGame);
}

QString StatsGrid::Lplayer(int row) const {
    if (row == TotalsRow())
        return QStringLiteral("TOTALS");
    if (row < 1 || row > PlayerCount())
        return QString();
    return m_rowName[std::size_t(row - 1)] + QStringLiteral(" ----");
}

const QString& StatsGrid::text(StatCol column, int row) const {
    if (!inRange(row, kGridElements))
        return kEmpty;
    return m_cells[std::size_t(index(column))][std::size_t(row)];
}

double StatsGrid::value(StatCol column, int row) const { return CellValue(text(column, row)); }

// The equal-text return ends the nesting: rewriting a total or computed cell with the text it
// holds runs nothing. The observer hears of the change before the handling runs.
void StatsGrid::setText(StatCol column, int row, const QString& text) {
    if (!inRange(row, kGridElements))
        return;
    QString& cell = m_cells[std::size_t(index(column))][std::size_t(row)];
    if (cell == text)
        return;
    cell = text;
    if (onCellChanged)
        onCellChanged(column, row);
    cellChanged(column, row);
}

int StatsGrid::maxLength(StatCol column, int row) const {
    static const std::array<int, kStatColumnCount> lengths = {4, 4, 3, 3, 4, 5, 3, 5, 3, 3, 3, 3, 5, 5, 3, 3, 5, 5};
    if (row == TotalsRow()) {
        switch (column) {
        case StatCol::T1:
        case StatCol::T2:
        case StatCol::T12:
        case StatCol::t13:
        case StatCol::T16:
        case StatCol::T17:
            break;
        default:
            return 5;
        }
    }
    return lengths[std::size_t(index(column))];
}

// Element 0 of each line array is never used; cells count from 1, and 0 or past kLineScoreCells
// read as empty.
const QString& StatsGrid::lineText(LineRow line, int cell) const {
    if (cell < 1 || cell > kLineScoreCells)
        return kEmpty;
    return m_line[line == LineRow::Thome ? 0 : 1][std::size_t(cell)];
}

void StatsGrid::setLineText(LineRow line, int cell, const QString& text) {
    if (cell < 1 || cell > kLineScoreCells)
        return;
    QString& box = m_line[line == LineRow::Thome ? 0 : 1][std::size_t(cell)];
    if (box == text)
        return;
    box = text;
    if (onLineScoreChanged)
        onLineScoreChanged(line, cell);
    // Typed or written by code, a line-score change marks the game.
    m_session.ChangesPending = 1;
}

float StatsGrid::ColumnValue(StatCol column, int row) const {
    if (row < 0 || row > 30)
        return 0.0f;
    return m_values[std::size_t(index(column))][std::size_t(row)];
}

void StatsGrid::setColumnValue(StatCol column, int row, float value) {
    if (row < 0 || row > 30)
        return;
    m_values[std::size_t(index(column))][std::size_t(row)] = value;
}

void StatsGrid::clearColumnValues() {
    for (auto& column : m_values)
        column.fill(0.0f);
}

void StatsGrid::setNotes(const QString& text) {
    if (m_notes == text)
        return;
    m_notes = text;
    if (onNotesChanged)
        onNotesChanged();
    m_session.ChangesPending = 1;
}

bool StatsGrid::typeText(StatCol column, int row, const QString& text) {
    if (!takesTyping())
        return false;
    setText(column, row, text);
    return true;
}

bool StatsGrid::typeLineText(LineRow line, int cell, const QString& text) {
    if (!takesTyping())
        return false;
    setLineText(line, cell, text);
    return true;
}

bool StatsGrid::typeNotes(const QString& text) {
    if (!takesTyping())
        return false;
    setNotes(text);
    return true;
}

// ---- change handling ------------------------------------------------------

void StatsGrid::cellChanged(StatCol column, int row) {
    // t13 and T17 only mark the game; T1 and T2 sum as whole numbers; offensive T16 only marks;
    // defensive T6 and T12 do nothing at all; every other cell, defensive T16 included, goes
    // through entry handling.
    const bool def = defensive();
    switch (column) {
    case StatCol::t13:
    case StatCol::T17:
        m_session.ChangesPending = 1;
        return;
    case StatCol::T1:
    case StatCol::T2:
        wholeTotalCellChanged(column, row);
        return;
    case StatCol::T16:
        if (!def) {
            // The computed slugging: it only marks the game, even during a fill.
            m_session.ChangesPending = 1;
            return;
        }
        break;
    case StatCol::T6:
    case StatCol::T12:
        if (def)
            return; // the computed flda and era
        break;
    default:
        break;
    }
    entryCellChanged(column, row);
}

// While the grid is filled, no ColumnValue, total or mark is written here. Otherwise the row's
// number is stored as a float before the sum, so the loop adds the new value.
void StatsGrid::entryCellChanged(StatCol column, int row) {
    if (filling())
        return;
    m_session.ChangesPending = 1;
    setColumnValue(column, row, float(value(column, row)));
    double total = 0.0;
    for (int r = 1; r <= PlayerCount(); ++r)
        total += singleAsDecimal(ColumnValue(column, r));
    // Writing the total runs this handling for the totals row, which works
    // out the team's computed cells from the column totals.
    setText(column, TotalsRow(), plainSingle(float(total)));
    setColumnValue(column, TotalsRow(), float(total));

    // Each Calc writes through setText, so it nests: offensive T9 makes CalcHits rewrite T2, whose
    // handling re-totals T2 and redoes the batting average; then CalcAtBats rewrites T1, which
    // redoes the batting average, on-base and slugging.
    if (!defensive()) {
        switch (column) {
        case StatCol::T3:
        case StatCol::T4:
        case StatCol::T7:
            CalcAtBats(row);
            break;
        case StatCol::T5:
            CalcOnBaseAvg(row);
            break;
        case StatCol::T6:
        case StatCol::T18:
            CalcOnBaseAvg(row);
            CalcSlugging(row);
            break;
        case StatCol::T8:
        case StatCol::T9:
        case StatCol::T10:
        case StatCol::T11:
            CalcHits(row);
            CalcAtBats(row);
            break;
        default:
            break;
        }
    } else {
        switch (column) {
        case StatCol::T3:
        case StatCol::T4:
            CalcChances(row);
            break;
        case StatCol::T5:
            CalcFieldingAvg(row);
            break;
        case StatCol::T7:
        case StatCol::T11:
            CalcEra(row);
            break;
        default:
            break;
        }
    }
}

// Reads the texts through value(), since this path stores no ColumnValue for T1 or T2. Example:
// rows 2.5 and 2.5 give round(2.5) = 2, then round(4.5) = 4, halves going to even.
void StatsGrid::wholeTotalCellChanged(StatCol column, int row) {
    if (filling())
        return;
    m_session.ChangesPending = 1;
    // Each addition is rounded to a whole number, so the total shows what
    // the rows show; held in a double, it shows the true sum however large.
    double total = 0.0;
    for (int r = 1; r <= PlayerCount(); ++r)
        total = roundHalfEven(total + value(column, r));
    setText(column, TotalsRow(), plainDouble(total));
    CalcBattingAvg(row);
    if (column == StatCol::T1) {
        CalcOnBaseAvg(row);
        CalcSlugging(row);
    } else if (defensive()) {
        CalcChances(row);
    }
}

void StatsGrid::keyUp(StatCol column, int row, int key, bool gameFilterShown) {
    (void)key; // any key, typing or not
    // Only W, L and S (T14 to T16) above 0 are acted on; the pressed one becomes "1" even if it
    // held 2.
    if (!defensive() || gameFilterShown)
        return;
    if (column != StatCol::T14 && column != StatCol::T15 && column != StatCol::T16)
        return;
    if (!(value(column, row) > 0))
        return;
    // A pitcher has at most one of win, loss and save in a game.
    for (StatCol c : {StatCol::T14, StatCol::T15, StatCol::T16})
        setText(c, row, c == column ? QStringLiteral("1") : QString());
}

void StatsGrid::lineKeyUp(LineRow line, int key) {
    if (isArrowKey(key))
        return;
    calcLineRuns(line);
}

// ---- formulas -----------------------------------------------------------

void StatsGrid::CalcAtBats(int row) {
    if (defensive())
        return;
    float sum = 0.0f;
    for (StatCol c : {StatCol::T4, StatCol::T3, StatCol::T7, StatCol::T8, StatCol::T9, StatCol::T10, StatCol::T11})
        sum += ColumnValue(c, row);
    setText(StatCol::T1, row, plainSingle(sum));
}

void StatsGrid::CalcHits(int row) {
    if (defensive())
        return;
    float sum = 0.0f;
    for (StatCol c : {StatCol::T8, StatCol::T9, StatCol::T10, StatCol::T11})
        sum += ColumnValue(c, row);
    setText(StatCol::T2, row, plainSingle(sum));
}

// No mode check, as it reads only T1 and T2; more hits than at-bats empties it, as do no at-bats.
void StatsGrid::CalcBattingAvg(int row) {
    const double ab = value(StatCol::T1, row);
    const double hit = value(StatCol::T2, row);
    if (!(ab > 0 && hit <= ab)) {
        setText(StatCol::t13, row, QString());
        return;
    }
    const long long n = quotientThousandths(hit / ab);
    // 67 shows as 067 and 5 as 05: one zero in front of 1 to 99.
    QString text = QString::number(n);
    if (n > 0 && n < 100)
        text.prepend(QLatin1Char('0'));
    setText(StatCol::t13, row, text);
}

// (hits + bb + hp) / (ab + bb + hp + sac), with T5 as sac.
void StatsGrid::CalcOnBaseAvg(int row) {
    if (defensive())
        return;
    const double ab = value(StatCol::T1, row);
    const double bb = value(StatCol::T6, row);
    const double hp = value(StatCol::T18, row);
    const double sac = value(StatCol::T5, row);
    const double d = ab + bb + hp + sac;
    if (!(d > 0)) {
        setText(StatCol::T17, row, QString());
        return;
    }
    const double hit = value(StatCol::T2, row);
    setText(StatCol::T17, row, formatThreeDigits(double(quotientThousandths((hit + bb + hp) / d))));
}

// Weighs T8 to T11 by 1 to 4: 4 at-bats with one T8 and one T9 give 3 / 4 * 1000 = 750 before
// formatting.
void StatsGrid::CalcSlugging(int row) {
    if (defensive())
        return;
    const double ab = value(StatCol::T1, row);
    if (!(ab > 0)) {
        setText(StatCol::T16, row, QString());
    } else {
        const double bases = 2 * value(StatCol::T9, row) + value(StatCol::T8, row) + 3 * value(StatCol::T10, row) +
                             4 * value(StatCol::T11, row);
        setText(StatCol::T16, row, formatThreeDigits(bases / ab * 1000));
    }
    if (value(StatCol::T16, row) == 0)
        setText(StatCol::T16, row, QString());
}

// Writing T5 runs its entry handling, which re-totals T5 and redoes the fielding average.
void StatsGrid::CalcChances(int row) {
    if (!defensive())
        return;
    const double chs = value(StatCol::T2, row) + value(StatCol::T3, row) + value(StatCol::T4, row);
    setText(StatCol::T5, row, plainDouble(chs));
}

void StatsGrid::CalcFieldingAvg(int row) {
    const double chs = value(StatCol::T5, row);
    if (!(chs > 0)) {
        setText(StatCol::T6, row, QString());
        return;
    }
    const double po = value(StatCol::T2, row);
    const double asi = value(StatCol::T3, row);
    setText(StatCol::T6, row, formatThreeDigits(double(quotientThousandths((po + asi) / chs))));
}

// Example: er 2, ip 3, 9 innings per game gives 6. The raw quotient is written and read back
// before formatting; in Defensive mode, writes to T12 run no handling.
void StatsGrid::CalcEra(int row) {
    const double ip = value(StatCol::T7, row);
    if (!(ip > 0)) {
        setText(StatCol::T12, row, QString());
    } else {
        const double er = value(StatCol::T11, row);
        setText(StatCol::T12, row, plainDouble(er * m_inningsPerGame / ip));
        setText(StatCol::T12, row, formatTwoDecimals(value(StatCol::T12, row)));
    }
    if (text(StatCol::T12, row).trimmed() == QLatin1String(".00"))
        setText(StatCol::T12, row, QString());
}

void StatsGrid::CalcHomeTeamRuns() { calcLineRuns(LineRow::Thome); }
void StatsGrid::CalcAwayTeamRuns() { calcLineRuns(LineRow::taway); }

// R counts cells 1 to 10 only; a changed R marks the game even during a fill.
void StatsGrid::calcLineRuns(LineRow line) {
    // Rounded after each addition, halves to even; a double holds any sum.
    double sum = 0.0;
    for (int k = 1; k <= 10; ++k)
        sum = roundHalfEven(CellValue(lineText(line, k)) + sum);
    setLineText(line, kLineScoreRuns, plainDouble(sum));
}

} // namespace dv
