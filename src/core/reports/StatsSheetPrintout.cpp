/*
 * Prints the statistics sheet: a centred title, for batting a scorecard of home and away innings,
 * then column heads, one row per player with the totals row set off by a rule, the heads again and
 * the game notes. The column tables give each printed column its head x, its value x and the grid
 * column it reads. printInColumn fits every text into the room before the next column's x.
 * PrintStatsSheet opens the print job, prints the frame's page header and the body, and ends the
 * job in every case.
 */
#include "core/reports/StatsSheetPrintout.h"

#include "core/stats/StatTexts.h"
#include "core/stats/StatsGrid.h"
#include "core/store/FixedText.h"

#include <optional>

namespace dv {

namespace {
using LineEnd = PageSurface::LineEnd;

constexpr double kLeftX = 800;
constexpr double kFieldingLabelX = 4000;
constexpr double kPitchingLabelX = 7100;
constexpr int kNotesLines = 20;

void printRule(PageSurface& page) {
    // A rule of 157 dashes, starting at the left margin.
    printAt(page, kLeftX, QString(157, QLatin1Char('-')), LineEnd::End);
}

double scorecardX(int cell) {
    // Cells stand 500 apart: cell 1 at 4500, cell 13 at 10500.
    return 4000 + 500 * cell;
}

// A text at its column that keeps at least a blank from the column after it
// (none: the page's right edge), drawn smaller where it would not.
void printInColumn(PageSurface& page, double x, std::optional<double> nextX, const QString& text,
                   LineEnd end = LineEnd::Keep) {
    // With x 4500 and next 5000, the room is 500 less one blank's width. With no next column, the
    // text may run to the page's right edge.
    const double room = nextX ? *nextX - x - page.textWidth(QStringLiteral(" ")) : page.pageWidth() - x;
    page.setCurrentX(x);
    page.printFitted(text, room, end);
}

std::optional<double> nextScorecardX(int cell) {
    // Only cell 13 has no neighbour, so its text is fitted to the page edge.
    return cell < kLineScoreCells ? std::optional<double>(scorecardX(cell + 1)) : std::nullopt;
}

void printScorecard(PageSurface& page, const StatsGrid& grid) {
    page.print();
    printAt(page, kLeftX, QStringLiteral("SCORECARD"), LineEnd::End);

    // The heads print at 11 points and the two rows at 10.
    page.setFontSize(11);
    for (int j = 1; j <= kLineScoreCells; ++j) {
        // Only the thirteenth head ends the line, so all heads share one line.
        printAt(page, scorecardX(j), scorecardHead(j), j == kLineScoreCells ? LineEnd::End : LineEnd::Keep);
    }

    page.setFontSize(10);
    const std::pair<const QString&, LineRow> rows[] = {{grid.Lhome, LineRow::Thome},
                                                       {grid.Laway, LineRow::taway}};
    for (const auto& [caption, line] : rows) {
        // The team caption is fitted short of cell 1, so a long name stays clear of the first
        // innings.
        printInColumn(page, kLeftX, scorecardX(1), caption);
        for (int j = 1; j <= kLineScoreCells; ++j)
            printInColumn(page, scorecardX(j), nextScorecardX(j), grid.lineText(line, j));
        // Every cell was printed with Keep, so this ends the team's line.
        page.print();
    }
}

void printGroupLabels(PageSurface& page) {
    printAt(page, kFieldingLabelX, QStringLiteral("FIELDING"));
    printAt(page, kPitchingLabelX, QStringLiteral("PITCHING"), LineEnd::End);
}

void printHeads(PageSurface& page, const std::vector<SheetColumn>& columns) {
    page.setFontBold(true);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The last head is fitted to the page edge and ends the line.
        const bool last = i + 1 == columns.size();
        printInColumn(page, columns[i].headX,
                      last ? std::nullopt : std::optional<double>(columns[i + 1].headX),
                      QString::fromLatin1(columns[i].head), last ? LineEnd::End : LineEnd::Keep);
    }
    page.setFontBold(false);
}

void printRow(PageSurface& page, const StatsGrid& grid, int row, const std::vector<SheetColumn>& columns) {
    page.setFontBold(true);
    // The player's name prints bold and is fitted before the first value column.
    printInColumn(page, kLeftX, columns.front().valueX, trimBlanks(grid.Lplayer(row)));
    page.setFontBold(false);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const SheetColumn& c = columns[i];
        QString text = trimBlanks(grid.text(c.cell, row));
        // Bavg is formatted so that a number prints with at least three digits.
        if (c.cell == StatCol::t13)
            text = sheetBattingAverage(text);
        printInColumn(page, c.valueX,
                      i + 1 < columns.size() ? std::optional<double>(columns[i + 1].valueX) : std::nullopt,
                      text);
    }
    page.print();
}
} // namespace

// Both tables are built once and returned by reference, so callers may keep the reference.
const std::vector<SheetColumn>& statsSheetColumns(bool defensive) {
    static const std::vector<SheetColumn> batting = {
        {"Bavg", 2900, 3000, StatCol::t13},  {"ab", 3523, 3473, StatCol::T1},
        {"hit", 3946, 3946, StatCol::T2},    {"so", 4419, 4419, StatCol::T3},
        {"oo", 4892, 4892, StatCol::T4},     {"sac", 5365, 5365, StatCol::T5},
        {"bb", 5838, 5838, StatCol::T6},     {"hp", 6311, 6311, StatCol::T18},
        {"bo", 6784, 6784, StatCol::T7},     {"1b", 7257, 7257, StatCol::T8},
        {"2b", 7730, 7730, StatCol::T9},     {"3b", 8203, 8203, StatCol::T10},
        {"hr", 8676, 8676, StatCol::T11},    {"sb", 9149, 9149, StatCol::T12},
        {"runs", 9622, 9622, StatCol::T14},  {"rbi", 10095, 10095, StatCol::T15},
        {"slg", 10568, 10568, StatCol::T16}, {"oba", 11141, 11141, StatCol::T17},
    };
    static const std::vector<SheetColumn> fielding = {
        {"po", 3946, 3946, StatCol::T2},   {"asi", 4419, 4419, StatCol::T3},
        {"err", 4892, 4892, StatCol::T4},  {"chs", 5365, 5365, StatCol::T5},
        {"flda", 5838, 5838, StatCol::T6}, {"ip", 6911, 6911, StatCol::T7},
        {"hits", 7384, 7384, StatCol::T8}, {"bb", 7857, 7857, StatCol::T9},
        {"so", 8330, 8330, StatCol::T10},  {"er", 8803, 8803, StatCol::T11},
        {"era", 9276, 9276, StatCol::T12}, {"W", 10222, 10222, StatCol::T14},
        {"L", 10695, 10695, StatCol::T15}, {"S", 11168, 11168, StatCol::T16},
    };
    return defensive ? fielding : batting;
}

QString sheetBattingAverage(const QString& cell) {
    const QString text = trimBlanks(cell);
    bool number = false;
    const double value = text.toDouble(&number);
    return number ? formatThreeDigits(value) : text;
}

void printStatsSheetBody(PageSurface& page, const StatsGrid& grid, const StatsPrintHeading& heading) {
    const bool defensive = grid.defensive();
    const std::vector<SheetColumn>& columns = statsSheetColumns(defensive);

    // The title carries the filter's description when the Game Filter is shown.
    printCentredTitle(page, trimBlanks(statsPrintTitle(grid, heading, true)));
    page.print();
    page.setFontSize(10);
    page.setFontBold(false);
    page.setCurrentX(kLeftX);

    // Only the batting sheet has a scorecard.
    if (!defensive)
        printScorecard(page, grid);
    printRule(page);
    for (int i = 0; i < 3; ++i)
        page.print();

    // FIELDING and PITCHING stand above the heads here and below them at the sheet's end.
    if (defensive)
        printGroupLabels(page);
    printHeads(page, columns);
    printRule(page);
    page.print();

    // Row 1 alone, then pairs, each group after an empty line.
    int counter = 0;
    // Rows run from 1 through TotalsRow. The totals row alone gets a rule before it.
    for (int row = 1; row <= grid.TotalsRow(); ++row) {
        if (row == grid.TotalsRow())
            printRule(page);
        // Row 1 brings the counter to 1. Rows 2, 4 and 6 bring it to 2, so an empty line comes
        // before each of them. For the totals row, the rule comes before that empty line.
        if (++counter == 2) {
            counter = 0;
            page.print();
        }
        printRow(page, grid, row, columns);
    }

    printRule(page);
    // The heads repeat under the last rule so columns can be read at the bottom, in reverse order
    // to the top.
    printHeads(page, columns);
    if (defensive)
        printGroupLabels(page);

    page.print();
    page.setFontSize(10);
    page.setFontBold(false);
    // The notes start after an empty line, at the sheet's 10-point plain font.
    WrapNotesForPrint(page, grid.notes(), kNotesLines, NotesPlacement::TabbedFromX1200);
}

PrintJob::Result PrintStatsSheet(Platform& platform, const Asker& asker, const StatsGrid& grid,
                                 const StatsPrintHeading& heading) {
    const FrameParameters& frame = frameParameters(PrintoutKind::StatisticsSheet);
    PrintJob job(platform, asker);
    // The body prints only when the printout begins. EndPrintout runs either way and gives the
    // result.
    if (job.BeginPrintout(frame.orientation)) {
        job.PrintPageHeader(frame);
        printStatsSheetBody(job.page(), grid, heading);
    }
    return job.EndPrintout();
}

} // namespace dv
