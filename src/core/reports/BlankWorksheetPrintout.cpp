/*
 * Prints a one-page blank scoring worksheet: a centred title, a scorecard block with inning heads
 * and both team names, a row of stat heads, one line per roster player with jersey number and
 * name, the heads again, and then a ruled grid drawn over all of it. PrintBlankWorksheet opens the
 * job, sets it to one page and prints the frame header; printBlankWorksheetBody then starts from
 * wherever that header left the page's current position. The ruling is drawn last at fixed
 * positions computed from kGridTop and kRowHeight, not from where the printed text ended.
 */
#include "core/reports/BlankWorksheetPrintout.h"

#include "core/common/Names.h"
#include "core/stats/StatsGrid.h"
#include "core/store/FixedText.h"

#include <cmath>

namespace dv {

namespace {
using LineEnd = PageSurface::LineEnd;

// Page positions in twips, the unit worksheetColumnWidth uses; column positions are counted from
// kLeft.
constexpr double kLeft = 3000;
constexpr double kJerseyX = 800;
constexpr double kNameX = 1200;
constexpr double kFrameX = 1180;
// The three horizontal rules of the scorecard box; the first and last also bound its vertical
// lines.
constexpr double kBoxRules[] = {1380, 1680, 1980};
constexpr double kGridTop = 2701;
// Top of the roster grid and the height of one player row; the ruling spaces its rows by these,
// whatever height the printed lines took.
constexpr double kRowHeight = 456;

// The heads by column index; an empty one leaves its column blank.
void printHeads(PageSurface& page, bool defensive, double w) {
    static const char* const kBatting[] = {"so", "oo", "sac", "bb", "hp",   "bo", "1b",
                                           "2b", "3b", "hr",  "sb", "runs", "rbi"};
    static const char* const kFielding[] = {"",   "po", "asi", "err", "",  "ip", "hits",
                                            "bb", "so", "er",  "W",   "L", "S"};
    page.setFontBold(true);
    for (int k = 0; k <= 12; ++k) {
        const char* head = defensive ? kFielding[k] : kBatting[k];
        if (*head == '\0')
            continue;
        // Batting heads start one column further right than fielding heads: with w = 554, batting
        // k = 0 ("so") lands at 3000 + 2 * 554 = 4108; with w = 600, fielding k = 1 ("po") lands
        // at 3000 + 2 * 600 = 4200.
        const double x = kLeft + (defensive ? k + 1 : k + 2) * w;
        // Only the last head (k = 12) ends the line, and it is never empty in either table, so
        // each call ends exactly one line.
        printAt(page, x, QString::fromLatin1(head), k == 12 ? LineEnd::End : LineEnd::Keep);
    }
    page.setFontBold(false);
}

void printScorecard(PageSurface& page, const StatsGrid& grid, double w) {
    printAt(page, kNameX, QStringLiteral("SCORECARD"));
    page.setFontSize(11);
    page.setFontBold(false);
    // Thirteen scorecard heads one column apart, starting at 3100 + w; the thirteenth ends the
    // line.
    for (int m = 1; m <= 13; ++m)
        printAt(page, 3100 + m * w, scorecardHead(m), m == 13 ? LineEnd::End : LineEnd::Keep);
    page.setFontSize(10);
    printAt(page, kNameX, grid.Lhome, LineEnd::End);
    page.print();
    // The opponent's name sits a little higher, clear of the rule below it.
    const double y = std::round(page.currentY());
    page.setCurrentY(y - 100);
    printAt(page, kNameX, grid.Laway);
    page.setCurrentY(y);
    page.print();
    page.print();
}

void drawRuling(PageSurface& page, bool defensive, double w, int playerCount) {
    // Lower edge of the last player row: with 12 players, 2701 + 456 * 12 = 8173.
    const double bottom = kGridTop + kRowHeight * playerCount;
    const double boxRight = defensive ? 11370 : 10767;
    for (double y : kBoxRules)
        page.line(kFrameX, y, boxRight, y);
    page.line(kFrameX, kBoxRules[0], kFrameX, kBoxRules[2]);
    // Fourteen vertical lines through the scorecard box, one column apart, each 50 twips left of a
    // column position.
    for (int c = 1; c <= 14; ++c) {
        const double x = kLeft + w - 50 + (c - 1) * w;
        page.line(x, kBoxRules[0], x, kBoxRules[2]);
    }

    // playerCount + 1 rules: the grid's top and the bottom of each row. With no players only the
    // top rule is drawn and the vertical lines below have zero length.
    for (int r = 1; r <= playerCount + 1; ++r) {
        const double y = kGridTop + kRowHeight * (r - 1);
        if (defensive) {
            // The empty column between fielding and pitching stays unruled.
            page.line(kFrameX, y, 6000, y);
            // The right end is 17 columns from the frame: 1180 + 17 * 600 = 11380.
            page.line(6600, y, kFrameX + 17 * w, y);
        } else {
            page.line(kFrameX, y, 11330, y);
        }
    }
    page.line(kFrameX, kGridTop, kFrameX, bottom);
    const int columnLines = defensive ? 13 : 14;
    for (int c = 1; c <= columnLines; ++c) {
        // Batting lines sit 50 twips left of their column positions; defensive ones fall exactly
        // on them.
        const double x = kLeft + 2 * w + (c - 1) * w - (defensive ? 0 : 50);
        page.line(x, kGridTop, x, bottom);
    }
}
} // namespace

int worksheetColumnWidth(bool defensive) {
    return defensive ? 600 : 554;
}

void printBlankWorksheetBody(PageSurface& page, const StatsGrid& grid, const StatsPrintHeading& heading,
                             const std::vector<PlayerRecord>& players) {
    const bool defensive = grid.defensive();
    const double w = worksheetColumnWidth(defensive);

    // The rules below stand at fixed places: a long title wraps only into
    // its own line and the empty one under it.
    const double titleTop = page.currentY();
    const double titleSize = page.font().size;
    const double titleHeight = page.textHeight();
    page.setFontSize(15);
    // below is the title's top plus one line in the current size plus one line at 15 points; the
    // title is printed with below as its limit, and the body starts there whatever the title's
    // length.
    const double below = titleTop + titleHeight + page.textHeight();
    page.setFontSize(titleSize);
    printCentredTitle(page, trimBlanks(statsPrintTitle(grid, heading, false)), below);
    page.setFontSize(15);
    page.setCurrentX(0);
    page.setCurrentY(below);
    page.setFontSize(10);
    page.setFontBold(false);

    printScorecard(page, grid, w);
    printHeads(page, defensive, w);
    page.print();
    // One line per player. The ruling drawn afterwards spaces its rows kRowHeight apart regardless
    // of these lines' height.
    for (const PlayerRecord& p : players) {
        printAt(page, kJerseyX, p.JerseyNumber.str());
        printAt(page, kNameX, PlayerDisplayName(p.FirstName, p.LastName), LineEnd::End);
        page.print();
    }
    printHeads(page, defensive, w);
    drawRuling(page, defensive, w, int(players.size()));
}

PrintJob::Result PrintBlankWorksheet(Platform& platform, const Asker& asker, const StatsGrid& grid,
                                     const StatsPrintHeading& heading,
                                     const std::vector<PlayerRecord>& players) {
    const FrameParameters& frame = frameParameters(PrintoutKind::BlankWorksheet);
    PrintJob job(platform, asker);
    // When the printer dialog does not give a page, nothing is printed, but EndPrintout still runs
    // and supplies the result.
    if (job.BeginPrintout(frame.orientation)) {
        job.page().setOnePage(true);
        job.PrintPageHeader(frame);
        printBlankWorksheetBody(job.page(), grid, heading, players);
    }
    return job.EndPrintout();
}

} // namespace dv
