/*
 * Checks RefreshFieldingGrid, which turns the saved per-inning lineup records and the current
 * roster ids into a grid of position codes with one column per inning. Each case builds records
 * with inningOf, refreshes the grid and compares one column, read through column, with the codes
 * expected for the roster's rows.
 */
#include "core/lineup/FieldingGrid.h"
#include "support/QtGtestPrinters.h"

#include <gtest/gtest.h>

using dv::LineupRecord;

namespace {

// A record whose row i holds the player id and code given for it.
LineupRecord inningOf(std::vector<std::pair<qint16, const char*>> rows) {
    // Index 0 of both arrays keeps its default; the given pairs fill indexes 1 upward, so the
    // first pair lands in row 1.
    LineupRecord r;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        r.PlayerId[i + 1] = rows[i].first;
        r.PositionCode[i + 1] = QString::fromLatin1(rows[i].second);
    }
    return r;
}

// Inning numbers are 1-based, so inning 1 reads grid[0].
QStringList column(const dv::FieldingGrid& grid, int inning) {
    QStringList c;
    for (const QString& cell : grid[std::size_t(inning - 1)])
        c << cell;
    return c;
}

} // namespace

TEST(RefreshFieldingGrid, CodesFollowThePlayerIdAndInningsStopAtTheSetting) {
    const LineupRecord ab = inningOf({{11, "Pi"}, {12, "Ca"}});
    struct Case {
        const char* what;
        std::vector<LineupRecord> records;
        std::vector<qint16> bench;
        int innings;
        int inning;
        QStringList expected;
    };
    // Same codes as ab but every id zeroed, so no roster id matches any row and both cells stay
    // blank.
    LineupRecord noIds = ab;
    noIds.PlayerId.fill(0);
    // The stored code carries trailing blanks; the expected "Pi" shows the grid drops them.
    LineupRecord padded = inningOf({{11, "Pi                       "}});
    const std::vector<LineupRecord> nine(9, ab);
    const std::vector<LineupRecord> seven(7, ab);
    // A code follows its player id, not its row: with 30 inserted ahead, id 11 still gets "Pi" one
    // cell lower. Innings past either the record count or the innings setting come out blank.
    const Case cases[] = {
        {"as saved", {ab}, {11, 12}, 9, 1, {"Pi", "Ca"}},
        {"a player inserted ahead", {ab}, {30, 11, 12}, 9, 1, {"", "Pi", "Ca"}},
        {"the last stored player removed", {ab}, {11}, 9, 1, {"Pi"}},
        // Only rows up to the roster count are read: the player stored in
        // the row past the shrunken roster shows nothing.
        {"an earlier player removed", {ab}, {12}, 9, 1, {""}},
        {"a record without ids", {noIds}, {11, 12}, 9, 1, {"", ""}},
        {"trailing blanks", {padded}, {11}, 9, 1, {"Pi"}},
        {"7 records, 9 innings: inning 7", seven, {11, 12}, 9, 7, {"Pi", "Ca"}},
        {"7 records, 9 innings: inning 8", seven, {11, 12}, 9, 8, {"", ""}},
        {"9 records, 7 innings: inning 8", nine, {11, 12}, 7, 8, {"", ""}},
        {"no records", {}, {11, 12}, 9, 1, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dv::FieldingGrid grid = dv::RefreshFieldingGrid(c.records, c.bench, c.innings);
        EXPECT_EQ(column(grid, c.inning), c.expected);
    }
}

TEST(RefreshFieldingGrid, RecordsCountByPositionNotByTheirInningField) {
    LineupRecord second = inningOf({{11, "SS"}});
    // The Inning field says 7, yet this record fills column 2 because it is the second record.
    second.Inning = 7;
    const dv::FieldingGrid grid = dv::RefreshFieldingGrid({inningOf({{11, "Pi"}}), second}, {11}, 9);
    EXPECT_EQ(column(grid, 2), QStringList{QStringLiteral("SS")});
}
