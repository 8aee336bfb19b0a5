/*
 * Fills the statistics grid with totals over the games that pass the Game Filter. ShowFilterTotals
 * walks the session's games list and finds each game's stats record through a RecordIndex. It
 * applies the type, date and opponent tests, then adds the line score, the win, loss or tie, and
 * each roster player's slot into Sums. The player sums are folded into the totals row and written
 * in kWriteOrder. The grid's Calc methods then derive the computed cells, and zero cells are
 * blanked.
 */
#include "core/stats/FilterTotals.h"

#include "core/common/Rounding.h"
#include "core/stats/CellValue.h"
#include "core/stats/StatTexts.h"
#include "core/stats/StatsGrid.h"
#include "core/store/OleDate.h"
#include "core/store/TeamStore.h"

#include <array>
#include <unordered_map>

namespace dv {

namespace {

using C = StatCol;
using R = GameStatsRecord;

// A summed column: the record field it adds up, and whether it may hold a
// decimal (innings pitched), summed as the decimals typed.
struct Summed {
    C column;
    // Exactly one of whole and single is set: w fills whole and s fills single.
    R::IntColumn R::*whole;
    R::SingleColumn R::*single;
    bool singleSum;
};

// An integer field can still be summed as a decimal by passing singleSum true, as AtBats in T1 is.
constexpr Summed w(C c, R::IntColumn R::*f, bool singleSum = false) {
    return {c, f, nullptr, singleSum};
}
constexpr Summed s(C c, R::SingleColumn R::*f) {
    return {c, nullptr, f, true};
}

// Offensive mode: each summed column paired with its record field. Columns of kWriteOrder that are
// missing here, such as T16 and T17, are written from sums that stay 0.
constexpr std::array<Summed, 15> kOffensiveSums = {w(C::T1, &R::AtBats, true),
                                                   w(C::T2, &R::Hits),
                                                   w(C::T3, &R::StrikeOuts),
                                                   w(C::T4, &R::OtherOuts),
                                                   w(C::T5, &R::Sacrifices),
                                                   w(C::T6, &R::Walks),
                                                   w(C::T18, &R::HitByPitch),
                                                   w(C::T7, &R::BaseOther, true),
                                                   w(C::T8, &R::Singles),
                                                   w(C::T9, &R::Doubles),
                                                   w(C::T10, &R::Triples),
                                                   w(C::T11, &R::HomeRuns),
                                                   w(C::T12, &R::StolenBases, true),
                                                   w(C::T14, &R::Runs),
                                                   w(C::T15, &R::RunsBattedIn)};

// Defensive mode: T6, T12 and T17 are missing here, so they are written from zero sums and later
// blanked unless recomputed.
constexpr std::array<Summed, 14> kDefensiveSums = {w(C::T1, &R::HiddenDefColumn, true),
                                                   w(C::T2, &R::PutOuts),
                                                   w(C::T3, &R::Assists),
                                                   w(C::T4, &R::Errors),
                                                   w(C::T5, &R::Chances),
                                                   w(C::T18, &R::DefHitByPitch),
                                                   s(C::T7, &R::InningsPitched),
                                                   w(C::T8, &R::PitchHits),
                                                   w(C::T9, &R::PitchWalks),
                                                   w(C::T10, &R::PitchStrikeOuts),
                                                   w(C::T11, &R::EarnedRuns),
                                                   w(C::T14, &R::Wins),
                                                   w(C::T15, &R::Losses),
                                                   w(C::T16, &R::Saves)};

// The cells written from the sums, in this order; the computed ones among
// them are written again from the formulas.
constexpr std::array<C, 17> kWriteOrder = {C::T1,  C::T2,  C::T3,  C::T4,  C::T5, C::T6,
                                           C::T18, C::T16, C::T17, C::T7,  C::T8, C::T9,
                                           C::T10, C::T11, C::T12, C::T14, C::T15};

// This must match the singleSum flags in the two tables, because the write reads back whichever
// array this picks. Offensive T1, T7 and T12 are decimal, and defensive T1 and T7 are decimal.
bool singleSum(C column, bool defensive) {
    return column == C::T1 || column == C::T7 || (column == C::T12 && !defensive);
}

// The sums of one run: one per column and grid row (1 to the totals row).
struct Sums {
    // Indexed by column index, then by grid row, from 1 up to the totals row; row 0 is never
    // touched.
    std::array<std::array<double, kGridElements>, kStatColumnCount> single{};
    std::array<std::array<qint32, kGridElements>, kStatColumnCount> whole{};

    // slot is the player's position within the record. A decimal column adds the field after
    // singleAsDecimal, widening an integer field to float first.
    void add(const Summed& f, int row, const R& record, std::size_t slot) {
        const std::size_t c = std::size_t(index(f.column));
        if (f.singleSum) {
            const float v = f.single ? (record.*f.single)[slot] : float((record.*f.whole)[slot]);
            single[c][std::size_t(row)] += singleAsDecimal(v);
        } else {
            whole[c][std::size_t(row)] += (record.*f.whole)[slot];
        }
    }
};

// Each game number's first record in the table, made each time the totals are
// shown, so that a game's record is one look-up and not a scan of the table.
class RecordIndex {
public:
    // try_emplace keeps the first record seen for each game number and ignores later duplicates.
    // The map holds pointers into records, so that vector must outlive the index and must not be
    // resized while it is in use.
    explicit RecordIndex(const std::vector<R>& records) {
        m_first.reserve(records.size());
        for (const R& r : records)
            m_first.try_emplace(r.GameNumber, &r);
    }

    const R* recordOf(const GamesListEntry& game) const {
        // Entry types below 2 are never looked up and yield no record.
        if (game.EntryType < 2)
            return nullptr;
        const auto found = m_first.find(game.GameNumber);
        return found == m_first.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<qint16, const R*> m_first;
};

// Linear search of the record's slots. It returns -1 when the player did not play in that game, so
// that game adds nothing for them.
int slotOf(const R& record, qint16 playerId) {
    for (int j = 0; j < R::Slots; ++j) {
        if (record.PlayerId[std::size_t(j)] == playerId)
            return j;
    }
    return -1;
}

} // namespace

void ShowFilterTotals(StatsGrid& grid, const TeamStore& team) {
    Session& session = grid.session();
    const bool def = grid.defensive();
    // The counts are reset because each passing game increments one of them below.
    grid.FilterWins = grid.FilterLosses = grid.FilterTies = 0;
    session.ChangesPending = 0;

    const FilterHandOver& filter = grid.filter;
    // A game type of 0, or text with no leading number, means every type. Otherwise the number
    // must equal the entry type exactly; for example, "3" keeps only playoff games.
    const bool allTypes = CellValue(filter.Lgametype) == 0;
    const double wantedType = CellValue(filter.Lgametype);
    const bool allOpponents = meansAllTeams(filter.pnlCall);
    const QString wantedOpponent = trimBlanks(filter.pnlCall);
    // Dates that fail to parse make from or to invalid, and then every game is skipped.
    const QDate from = parseFilterDate(filter.pnlfrom);
    const QDate to = parseFilterDate(filter.pnlto);

    grid.Lhome = team.AdminRecs.Team.str();
    grid.Laway.clear();

    // The line score cells are blanked first, because each passing game adds onto the cell's
    // current text, read back through CellValue, where blank reads as 0.
    for (LineRow line : {LineRow::Thome, LineRow::taway}) {
        for (int k = 1; k <= kLineScoreCells; ++k)
            grid.setLineText(line, k, QString());
    }

    const int players = grid.PlayerCount();
    const int totals = grid.TotalsRow();
    Sums sums;
    const Summed* fields = def ? kDefensiveSums.data() : kOffensiveSums.data();
    const std::size_t fieldCount = def ? kDefensiveSums.size() : kOffensiveSums.size();

    // Built once per call, so each game's record is a single hash look-up.
    const RecordIndex records(team.StatsRecords());
    for (const GamesListEntry& game : session.GamesList) {
        const R* record = records.recordOf(game);
        if (!record)
            continue;
        if (!allTypes && wantedType != game.EntryType)
            continue;
        const QDate day = oleToDate(game.GameDate);
        // The range is inclusive: a game on the From or the To date passes.
        if (!from.isValid() || !to.isValid() || day < from || day > to)
            continue;
        if (!allOpponents && game.Opponent.trimmed() != wantedOpponent)
            continue;

        // Each inning's cell grows by this game's value; for example, a cell showing 3 plus a
        // stored 2 becomes 5.
        for (int k = 1; k <= kLineScoreCells; ++k) {
            const std::size_t i = std::size_t(k - 1);
            grid.setLineText(
                LineRow::Thome, k,
                plainDouble(CellValue(grid.lineText(LineRow::Thome, k)) + record->TeamLineScore[i]));
            grid.setLineText(
                LineRow::taway, k,
                plainDouble(CellValue(grid.lineText(LineRow::taway, k)) + record->OpponentLineScore[i]));
        }
        // The result comes from the runs stored with the game.
        const qint16 ours = record->TeamLineScore[kLineScoreRuns - 1];
        const qint16 theirs = record->OpponentLineScore[kLineScoreRuns - 1];
        if (ours > theirs)
            ++grid.FilterWins;
        else if (ours < theirs)
            ++grid.FilterLosses;
        else
            ++grid.FilterTies;

        // Rows 1 to players are the roster rows; a player without a slot in this record is skipped
        // for this game only.
        for (int row = 1; row <= players; ++row) {
            const int slot = slotOf(*record, grid.RowPlayerId(row));
            if (slot < 0)
                continue;
            for (std::size_t f = 0; f < fieldCount; ++f)
                sums.add(fields[f], row, *record, std::size_t(slot));
        }
    }

    // The totals row is the column-wise sum of the player rows; the per-game loop never adds into
    // it directly.
    for (std::size_t f = 0; f < fieldCount; ++f) {
        const std::size_t c = std::size_t(index(fields[f].column));
        for (int row = 1; row <= players; ++row) {
            sums.single[c][std::size_t(totals)] += sums.single[c][std::size_t(row)];
            sums.whole[c][std::size_t(totals)] += sums.whole[c][std::size_t(row)];
        }
    }

    // Set before the first cell write and cleared only after the last one, so it covers every
    // write below, the Calc methods included.
    session.FilterFilling = 1;
    for (int row = 1; row <= totals; ++row) {
        for (C column : kWriteOrder) {
            const std::size_t c = std::size_t(index(column));
            // Decimal columns are narrowed to float for plainSingle; whole columns are written as
            // plain integers.
            grid.setText(column, row,
                         singleSum(column, def) ? plainSingle(float(sums.single[c][std::size_t(row)]))
                                                : QString::number(sums.whole[c][std::size_t(row)]));
        }
    }
    grid.CalcAwayTeamRuns();
    grid.CalcHomeTeamRuns();

    // Computed for every row, the totals row included, from the cells just written.
    for (int row = 1; row <= totals; ++row) {
        grid.CalcOnBaseAvg(row);
        grid.CalcSlugging(row);
        const double hit = CellValue(grid.text(C::T2, row));
        const double ab = CellValue(grid.text(C::T1, row));
        const double oo = CellValue(grid.text(C::T4, row));
        // More hits than at bats still shows (above 1000); no at bats, none.
        if (hit > 0 && ab - oo > 0 && ab > 0)
            grid.setText(C::t13, row, format000(quotientThousandths(hit / ab)));
        else
            grid.setText(C::t13, row, QString());
    }
    // Fielding average and ERA exist only in defensive mode.
    if (def) {
        for (int row = 1; row <= totals; ++row) {
            grid.CalcFieldingAvg(row);
            grid.CalcEra(row);
        }
    }
    // Zero cells are blanked only now, after the computed cells have read them. A column outside
    // kWriteOrder, such as t13, is not blanked here.
    for (int row = 1; row <= totals; ++row) {
        for (C column : kWriteOrder) {
            if (CellValue(grid.text(column, row)) == 0)
                grid.setText(column, row, QString());
        }
    }
    session.GridLoading = 0;
    session.FilterFilling = 0;
    session.ChangesPending = 0;
}

} // namespace dv
