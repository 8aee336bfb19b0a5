/*
 * Fills a statistics grid from the stored game records. ShowGameInGrid empties the grid, sets the
 * labels for the chosen game, then calls LoadGameStats. LoadGameStats copies each record with that
 * game number into the player rows, the line score and the notes, and adds player cells into the
 * totals row. loadedCell decides which stored field each column shows in each mode and how it is
 * formatted; summedOnLoad decides which columns go into the totals. After that, the totals'
 * averages are worked out again and every cell that reads 0 is emptied.
 */
#include "core/stats/LoadGameStats.h"

#include "core/schedule/ScheduleDates.h"

#include "core/stats/CellValue.h"
#include "core/stats/StatTexts.h"
#include "core/stats/StatsGrid.h"
#include "core/stats/StatsRecordFields.h"
#include "core/store/OleDate.h"
#include "core/store/TeamStore.h"

#include <QLocale>

#include <optional>

namespace dv {

namespace {

using C = StatCol;

// Whether the load adds a column into the totals row in a mode.
bool summedOnLoad(C c, bool defensive) {
    // The totals' t13 is set from the summed T2 and T1 after the records load, so it is never
    // summed here.
    switch (c) {
    case C::t13:
    case C::T17:
        return false;
    case C::T6:
    case C::T18:
        return !defensive;
    case C::T16:
        return defensive;
    default:
        return true;
    }
}

// The text a loaded cell shows, and the value it stands for.
struct Shown {
    QString text;
    float value;
};

// Nothing is returned when the mode has no stored field for the column, so the cell keeps its
// text, which is empty after ShowGameInGrid. Offensive t13 shows zero-padded: 5 shows as 005.
std::optional<Shown> loadedCell(C c, bool defensive, const GameStatsRecord& r, std::size_t slot) {
    const StatsField f = statsField(c, defensive);
    if (!f.stored() || (defensive && c == C::T6))
        return std::nullopt; // the fielding average is always worked out again
    if (f.whole) {
        const qint16 v = (r.*f.whole)[slot];
        if (!defensive && c == C::t13)
            return Shown{formatThreeDigits(v), float(v)};
        return Shown{QString::number(v), float(v)};
    }
    const float v = (r.*f.single)[slot];
    // The value is read back from the shown text, so text and value agree: a stored 3.456 shows
    // 3.46 and holds 3.46.
    if (defensive && c == C::T12) {
        // Shown as its plain number reads in "##.00", which is also its value.
        const QString text = formatTwoDecimals(CellValue(plainSingle(v)));
        return Shown{text, float(CellValue(text))};
    }
    // These show as rounded whole numbers, and the value is read back the same way: 666.67 shows
    // 667 and holds 667.
    if (!defensive && (c == C::T16 || c == C::T17)) {
        const QString text = formatThreeDigits(v);
        return Shown{text, float(CellValue(text))};
    }
    // Other single fields show in their shortest form but keep the raw single as their value.
    return Shown{plainSingle(v), v};
}

QString notesText(const QString& stored) {
    // A field never written holds NULs; it shows as no notes.
    QString text = stored;
    while (!text.isEmpty() && (text.back() == QChar(0) || text.back() == QLatin1Char(' ')))
        text.chop(1);
    return trimBlanks(text);
}

void applyRecord(StatsGrid& grid, const GameStatsRecord& r) {
    const bool def = grid.defensive();
    grid.setNotes(notesText(r.GameNotes.str()));

    // Line cells 1 to 13 map to array elements 0 to 12.
    for (int k = 1; k <= kLineScoreCells; ++k) {
        grid.setLineText(LineRow::Thome, k, QString::number(r.TeamLineScore[std::size_t(k - 1)]));
        grid.setLineText(LineRow::taway, k, QString::number(r.OpponentLineScore[std::size_t(k - 1)]));
    }
    // A second pass reads the written texts back and blanks every 0, so unplayed innings and zero
    // totals show empty.
    for (LineRow line : {LineRow::Thome, LineRow::taway}) {
        for (int k = 1; k <= kLineScoreCells; ++k) {
            if (CellValue(grid.lineText(line, k)) == 0)
                grid.setLineText(line, k, QString());
        }
    }

    const int totals = grid.TotalsRow();
    // A row takes the first slot whose PlayerId equals the row's player.
    for (int row = 1; row <= grid.PlayerCount(); ++row) {
        int slot = -1;
        for (int s = 0; s < GameStatsRecord::Slots; ++s) {
            if (r.PlayerId[std::size_t(s)] == grid.RowPlayerId(row)) {
                slot = s;
                break;
            }
        }
        if (slot < 0)
            continue; // a player without a slot stays empty and is not counted
        for (C c : kAllStatColumns) {
            const auto shown = loadedCell(c, def, r, std::size_t(slot));
            if (!shown)
                continue;
            grid.setText(c, row, shown->text);
            grid.setColumnValue(c, row, shown->value);
        }
        // Totals add the row's text to the totals text. They need the totals row to start empty,
        // which ShowGameInGrid ensures. For example, a total of 3 plus a row of 2.1 writes 5.1.
        for (C c : kAllStatColumns) {
            if (!summedOnLoad(c, def))
                continue;
            const double sum = CellValue(grid.text(c, totals)) + CellValue(grid.text(c, row));
            grid.setText(c, totals, plainDouble(sum));
        }
    }
}

} // namespace

void LoadGameStats(StatsGrid& grid, const std::vector<GameStatsRecord>& records) {
    // Every record with the game number is applied in table order; LoadedStatsIndex ends on the
    // last one.
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (records[k].GameNumber != grid.LoadedGameId)
            continue;
        // If no record matches, VisibleSave keeps the button that ShowGameInGrid chose.
        grid.VisibleSave = StatsGrid::SaveButton::Command4;
        grid.LoadedStatsIndex = int(k);
        applyRecord(grid, records[k]);
    }

    const int totals = grid.TotalsRow();
    // The team's batting average from the sums, with no hit <= ab check.
    const double ab = CellValue(grid.text(C::T1, totals));
    // With no at-bats the average is emptied instead of divided by zero. For example, 12 hits in
    // 40 at-bats gives 0.3, which is 300 thousandths and shows as 300.
    if (ab > 0)
        grid.setText(C::t13, totals,
                     formatThreeDigits(double(quotientThousandths(CellValue(grid.text(C::T2, totals)) / ab))));
    else
        grid.setText(C::t13, totals, QString());

    // The load skips the defensive T6, so fielding averages are computed here for every row,
    // including the totals row.
    if (grid.defensive()) {
        for (int row = 1; row <= totals; ++row)
            grid.CalcFieldingAvg(row);
    }
    // This runs last, so averages computed as 0 are blanked too.
    for (int row = 1; row <= totals; ++row) {
        for (C c : kAllStatColumns) {
            if (CellValue(grid.text(c, row)) == 0)
                grid.setText(c, row, QString());
        }
    }
}

void ShowGameInGrid(StatsGrid& grid, const TeamStore& team, qint16 gameNumber, double gameDate,
                    const QString& gameTime) {
    Session& session = grid.session();
    // GridLoading stays 1 for the whole fill and is cleared before the totals' averages are
    // computed.
    session.GridLoading = 1;
    grid.setNotes(QString());
    grid.Ldate = formatScheduleDate(oleToDate(gameDate));
    grid.Ltime = trimBlanks(gameTime);
    // Command1 is also what DeleteStatsRecord sets once a record is gone; LoadGameStats switches
    // to Command4 when it finds a record.
    grid.VisibleSave = StatsGrid::SaveButton::Command1;
    grid.clearColumnValues();
    // The first schedule entry with the number sets the game id and the team labels. If none
    // matches, LoadedGameId keeps its previous value.
    for (const ScheduleRecord& entry : team.ScheduleRecs) {
        if (entry.GameNumber == gameNumber) {
            grid.LoadedGameId = entry.GameNumber;
            grid.Lhome = entry.Team.trimmed();
            grid.Laway = entry.Opponent.trimmed();
            break;
        }
    }
    // Rows up to and including the totals row are emptied, so the load's sums start from nothing.
    for (int row = 1; row <= grid.TotalsRow(); ++row) {
        for (C c : kAllStatColumns)
            grid.setText(c, row, QString());
    }
    for (int k = 1; k <= kLineScoreCells; ++k) {
        grid.setLineText(LineRow::Thome, k, QString());
        grid.setLineText(LineRow::taway, k, QString());
    }
    LoadGameStats(grid, team.StatsRecords());
    session.GridLoading = 0;
    // Only the totals row gets these averages; player rows keep what loadedCell wrote.
    if (grid.defensive()) {
        grid.CalcEra(grid.TotalsRow());
    } else {
        grid.CalcOnBaseAvg(grid.TotalsRow());
        grid.CalcSlugging(grid.TotalsRow());
    }
    // Loading is not an edit, so nothing is pending afterwards.
    session.ChangesPending = 0;
}

} // namespace dv
