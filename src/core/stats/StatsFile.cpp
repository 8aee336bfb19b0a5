/*
 * Writes the statistics grid back to the team's stats table. AppendStatsRecord adds a record for a
 * game that had none, and UpdateStatsRecord rewrites the record at LoadedStatsIndex. When neither
 * the shown mode nor the hidden mode holds data, the record is passed to DeleteStatsRecord
 * instead. The grid shows only one mode, so WriteGridToRecord first moves the other mode's fields
 * to the slot of each row's player, then writes the shown columns. Any value a field cannot hold
 * is refused with a message naming the cell. Each save passes an edit of the table to saveRecords,
 * and ChangesPending is cleared only after a successful save.
 */
#include "core/stats/StatsFile.h"

#include "core/stats/CellValue.h"
#include "core/stats/StatTexts.h"
#include "core/stats/StatsGrid.h"
#include "core/stats/StatsRecordFields.h"
#include "core/store/TableSave.h"
#include "core/store/TeamFolders.h"
#include "core/store/TeamStore.h"

#include <cmath>
#include <limits>
#include <optional>

namespace dv {

namespace {

// With both labels this reads "the game against <opponent> on <date>"; with neither, the game
// number is used, as in "the game 12".
QString gameName(const StatsGrid& grid) {
    QString name = QStringLiteral("the game");
    if (!grid.Laway.isEmpty())
        name += QStringLiteral(" against ") + grid.Laway;
    if (!grid.Ldate.isEmpty())
        name += QStringLiteral(" on ") + grid.Ldate;
    else if (grid.Laway.isEmpty())
        name += QLatin1Char(' ') + QString::number(grid.LoadedGameId);
    return name;
}

Status notSaved(const StatsGrid& grid, const QString& why) {
    return Status::failure(
        QStringLiteral("The statistics of %1 were not saved: %2").arg(gameName(grid), why));
}

Status tooLarge(const StatsGrid& grid, const QString& text, const QString& cell) {
    return notSaved(grid,
                    QStringLiteral("the value \"%1\" in %2 is too large to be stored.").arg(text, cell));
}

QString gridCellName(const StatsGrid& grid, StatCol column, int row) {
    QString player = grid.Lplayer(row);
    player.chop(5); // " ----"
    return QStringLiteral("the %1 cell of %2").arg(columnCaption(column, grid.defensive()), player.trimmed());
}

QString lineCellName(const StatsGrid& grid, LineRow line, int cell) {
    // Named as a coach reads the line score: by inning, then its totals.
    static const char* const totals[] = {"the extra innings (X)", "the runs (R)", "the hits (H)",
                                         "the errors (E)"};
    // Cells 10 to 13 index the totals 0 to 3, so cell 11 names "the runs (R)". An empty team label
    // gives "the team's line score".
    const QString place = cell <= 9 ? QStringLiteral("inning %1").arg(cell) : QString::fromLatin1(totals[cell - 10]);
    const QString& team = line == LineRow::Thome ? grid.Lhome : grid.Laway;
    return QStringLiteral("%1 of the %2 line score").arg(place, team.isEmpty() ? QStringLiteral("team's") : team);
}

// The value of an integer field: the nearest whole number, a half to the
// even one; nothing when a 16-bit field cannot hold it.
std::optional<qint16> wholeField(const QString& text) {
    // Halves round to even: 2.5 stores 2 and 3.5 stores 4. A value of 40000 is outside the 16-bit
    // range and is refused; NaN fails both comparisons and is refused too.
    const double v = roundHalfEven(CellValue(text));
    if (!(v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return static_cast<qint16>(v);
}

std::optional<float> singleField(const QString& text) {
    const float v = static_cast<float>(CellValue(text));
    // An infinite or NaN result is refused, whatever the cell's text was.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// Slot (0-based) that held the player in the record, or -1.
int slotOf(const GameStatsRecord& record, qint16 playerId) {
    for (int s = 0; s < GameStatsRecord::Slots; ++s) {
        if (record.PlayerId[std::size_t(s)] == playerId)
            return s;
    }
    return -1;
}

// Fields of the mode not shown; what the grid never writes (DefHitByPitch)
// moves with its player as well.
struct OtherMode {
    std::vector<GameStatsRecord::IntColumn GameStatsRecord::*> whole;
    std::vector<GameStatsRecord::SingleColumn GameStatsRecord::*> single;
};

OtherMode otherModeFields(bool shownDefensive) {
    OtherMode m;
    // Gathers the member pointers of every stored field of the mode that is not shown.
    for (const StatsField& f : statsFields(!shownDefensive)) {
        if (f.whole)
            m.whole.push_back(f.whole);
        if (f.single)
            m.single.push_back(f.single);
    }
    return m;
}

// The record with slot j of every other-mode column holding the values of
// the player of row j (from whatever slot held them), or zeros.
GameStatsRecord withOtherModeByPlayer(const StatsGrid& grid, const GameStatsRecord& old) {
    // Slots are reordered to follow the grid rows. If a player held slot 3 but sits on row 1, that
    // player's hidden-mode values move to slot 0. Slots from PlayerCount onward keep their old
    // contents.
    GameStatsRecord r = old;
    const OtherMode other = otherModeFields(grid.defensive());
    for (int row = 1; row <= grid.PlayerCount(); ++row) {
        const std::size_t j = std::size_t(row - 1);
        const int s = slotOf(old, grid.RowPlayerId(row));
        for (auto f : other.whole)
            (r.*f)[j] = s < 0 ? qint16(0) : (old.*f)[std::size_t(s)];
        for (auto f : other.single)
            (r.*f)[j] = s < 0 ? 0.0f : (old.*f)[std::size_t(s)];
        r.DefHitByPitch[j] = s < 0 ? qint16(0) : old.DefHitByPitch[std::size_t(s)];
    }
    return r;
}

Status writeLineScores(const StatsGrid& grid, GameStatsRecord& record) {
    // Works on a copy, so a refused cell leaves the caller's record untouched.
    GameStatsRecord r = record;
    for (int k = 1; k <= kLineScoreCells; ++k) {
        for (LineRow line : {LineRow::Thome, LineRow::taway}) {
            const QString& text = grid.lineText(line, k);
            const auto v = wholeField(text);
            if (!v)
                return tooLarge(grid, text, lineCellName(grid, line, k));
            (line == LineRow::Thome ? r.TeamLineScore : r.OpponentLineScore)[std::size_t(k - 1)] = *v;
        }
    }
    record = r;
    return Status::success();
}

// The typed columns before the computed ones, so that a refusal names the
// cell the user typed rather than a total or average worked out from it.
std::vector<StatCol> typedColumnsFirst(bool defensive) {
    // Within each group the enum order is kept.
    const auto computed = [defensive](StatCol c) {
        if (defensive)
            return c == StatCol::T5 || c == StatCol::T6 || c == StatCol::T12;
        return c == StatCol::T1 || c == StatCol::T2 || c == StatCol::t13 || c == StatCol::T16 ||
               c == StatCol::T17;
    };
    std::vector<StatCol> order;
    for (StatCol c : kAllStatColumns) {
        if (!computed(c))
            order.push_back(c);
    }
    for (StatCol c : kAllStatColumns) {
        if (computed(c))
            order.push_back(c);
    }
    return order;
}

bool validIndex(const StatsGrid& grid, const TeamStore& team, int index) {
    // The index must still point at a record of the shown game; if the table changed since the
    // load, this fails.
    return index >= 0 && index < team.StatsRecordCount() &&
           team.StatsRecords()[std::size_t(index)].GameNumber == grid.LoadedGameId;
}

} // namespace

// Any positive total or any positive line-score cell counts as data; notes alone do not.
bool StatsGridHasData(const StatsGrid& grid) {
    for (StatCol c : kAllStatColumns) {
        if (CellValue(grid.text(c, grid.TotalsRow())) > 0)
            return true;
    }
    for (int k = 1; k <= kLineScoreCells; ++k) {
        if (CellValue(grid.lineText(LineRow::Thome, k)) > 0 ||
            CellValue(grid.lineText(LineRow::taway, k)) > 0)
            return true;
    }
    return false;
}

bool OtherModeHasData(const StatsGrid& grid, const GameStatsRecord& record) {
    // Realigning first means only hidden-mode values of players now on the grid count.
    const GameStatsRecord kept = withOtherModeByPlayer(grid, record);
    const OtherMode other = otherModeFields(grid.defensive());
    for (int j = 0; j < grid.PlayerCount(); ++j) {
        for (auto f : other.whole) {
            if ((kept.*f)[std::size_t(j)] > 0)
                return true;
        }
        for (auto f : other.single) {
            if ((kept.*f)[std::size_t(j)] > 0)
                return true;
        }
    }
    return false;
}

Status WriteGridToRecord(const StatsGrid& grid, GameStatsRecord& record) {
    // The hidden mode is realigned before the shown columns are written, because row j reuses slot
    // j for both modes.
    GameStatsRecord r = withOtherModeByPlayer(grid, record);
    const bool def = grid.defensive();
    for (int row = 1; row <= grid.PlayerCount(); ++row) {
        const std::size_t j = std::size_t(row - 1);
        r.PlayerId[j] = grid.RowPlayerId(row);
        // Every column is written, including computed ones. A refusal returns before the record is
        // assigned.
        for (StatCol c : typedColumnsFirst(def)) {
            const StatsField f = statsField(c, def);
            const QString& text = grid.text(c, row);
            if (f.whole) {
                const auto v = wholeField(text);
                if (!v)
                    return tooLarge(grid, text, gridCellName(grid, c, row));
                (r.*f.whole)[j] = *v;
            } else if (f.single) {
                const auto v = singleField(text);
                if (!v)
                    return tooLarge(grid, text, gridCellName(grid, c, row));
                (r.*f.single)[j] = *v;
            }
        }
    }
    r.GameNotes = trimBlanks(grid.notes());
    record = r;
    return Status::success();
}

Status AppendStatsRecord(StatsGrid& grid, TeamStore& team) {
    // An empty grid writes nothing yet reports success; emptyGridNotSavedText gives the wording
    // for that case.
    if (!StatsGridHasData(grid))
        return Status::success();
    // A new record starts from the defaults, so there is no earlier hidden-mode data to carry
    // over.
    GameStatsRecord record;
    record.GameNumber = grid.LoadedGameId;
    if (Status s = writeLineScores(grid, record); !s)
        return s;
    if (Status s = WriteGridToRecord(grid, record); !s)
        return s;
    if (Status s = saveRecords(team.StatsRecords(), {team.file(kStatsFile)},
                               [&](std::vector<GameStatsRecord>& table) { table.push_back(record); });
        !s)
        return notSaved(grid, s.error());
    // The appended record is last in the table, so its index is the count minus one.
    grid.LoadedStatsIndex = team.StatsRecordCount() - 1;
    grid.VisibleSave = StatsGrid::SaveButton::Command4;
    grid.session().ChangesPending = 0;
    return Status::success();
}

QString emptyGridNotSavedText(const StatsGrid& grid) {
    // Notes are the only thing typed, so the message explains why they were dropped.
    if (!trimBlanks(grid.notes()).isEmpty())
        return QStringLiteral("The notes of %1 were not saved: notes are kept with the game's statistics. "
                              "Enter at least one statistic, then save again.")
            .arg(gameName(grid));
    return QStringLiteral("Nothing was saved for %1: the statistics grid is empty.").arg(gameName(grid));
}

Status UpdateStatsRecord(StatsGrid& grid, TeamStore& team) {
    const int index = grid.LoadedStatsIndex;
    if (!validIndex(grid, team, index))
        return notSaved(grid, QStringLiteral("its record was not found."));
    const GameStatsRecord& current = team.StatsRecords()[std::size_t(index)];
    // The record is deleted only when both the shown and the realigned hidden mode are empty;
    // otherwise it is rewritten in place.
    if (!StatsGridHasData(grid) && !OtherModeHasData(grid, current))
        return DeleteStatsRecord(grid, team, index);

    // Starting from the stored record keeps fields the grid does not write, such as GameNumber.
    GameStatsRecord record = current;
    if (Status s = writeLineScores(grid, record); !s)
        return s;
    if (Status s = WriteGridToRecord(grid, record); !s)
        return s;
    if (Status s =
            saveRecords(team.StatsRecords(), {team.file(kStatsFile)},
                        [&](std::vector<GameStatsRecord>& table) { table[std::size_t(index)] = record; });
        !s)
        return notSaved(grid, s.error());
    grid.session().ChangesPending = 0;
    return Status::success();
}

Status DeleteStatsRecord(StatsGrid& grid, TeamStore& team, int index) {
    if (index < 0 || index >= team.StatsRecordCount())
        return notSaved(grid, QStringLiteral("its record was not found."));
    // The remaining records go to a file of their own, which then takes the
    // place of stats.dax in one rename: the old file is never deleted first.
    if (Status s = saveRecords(team.StatsRecords(), {team.file(kStatsFile), team.file(kStatsRemovalFile)},
                               [&](std::vector<GameStatsRecord>& table) {
                                   // The last record moves into the gap, so table order is not
                                   // kept and that record's index changes to the removed one's.
                                   table[std::size_t(index)] = table.back();
                                   table.pop_back();
                               });
        !s)
        return notSaved(grid, s.error());
    grid.session().ChangesPending = 0;
    // With the record gone, the grid gets the same Save button as a game with no record.
    grid.VisibleSave = StatsGrid::SaveButton::Command1;
    return Status::success();
}

} // namespace dv
