/*
 * Prints the graph page. PrintGraphPage opens a print job and prints the header. For the player
 * graph it adds a bold block with the heading, the games line and a three-column table picked by
 * the mode label. PrintMetafile then has the graph component draw itself into a box on the page.
 * The Cell tables pair each printed caption with the Label12 index whose text follows it.
 */
#include "core/graphs/GraphPage.h"

#include "core/platform/Printer.h"
#include "core/platform/Prompts.h"
#include "core/stats/StatTexts.h"

#include <array>
#include <cmath>

namespace dv {

namespace {

struct Cell {
    double x;
    const char* caption;
    int value; // index of Label12
};

constexpr double kColumn1 = 1000;
constexpr double kColumn2 = 4500;
constexpr double kColumn3 = 8000;

// The Label12 indexes do not follow the printed order: RBI, slugging and on base sit at 6 to 8 in
// the third column.
const std::array<std::array<Cell, 3>, 6> kBattingRows = {{
    {{{kColumn1, "Batting Average:", 0}, {kColumn2, "Walks:", 9}, {kColumn3, "Home Runs:", 15}}},
    {{{kColumn1, "At Bats:", 1}, {kColumn2, "Hit by Pitch:", 10}, {kColumn3, "Stolen Bases:", 16}}},
    {{{kColumn1, "Hits:", 2}, {kColumn2, "Base Other:", 11}, {kColumn3, "Runs Scored:", 17}}},
    {{{kColumn1, "Strikeouts:", 3}, {kColumn2, "Singles:", 12}, {kColumn3, "RBI:", 6}}},
    {{{kColumn1, "Other Outs:", 4}, {kColumn2, "Doubles:", 13}, {kColumn3, "Slugging Avg:", 7}}},
    {{{kColumn1, "Sacrifice:", 5}, {kColumn2, "Triples:", 14}, {kColumn3, "On Base %:", 8}}},
}};

// The fifth row has two cells: a caption of nullptr ends the row.
const std::array<std::array<Cell, 3>, 5> kFieldingRows = {{
    {{{kColumn1, "Put Outs:", 0}, {kColumn2, "Innings Pitched:", 9}, {kColumn3, "Wins:", 15}}},
    {{{kColumn1, "Assists:", 1}, {kColumn2, "Hits:", 10}, {kColumn3, "Losses:", 16}}},
    {{{kColumn1, "Errors:", 2}, {kColumn2, "Walks:", 11}, {kColumn3, "Saves:", 17}}},
    {{{kColumn1, "Chances:", 3}, {kColumn2, "Strike Outs:", 12}, {kColumn3, "ERA:", 14}}},
    {{{kColumn1, "Feilding Average:", 4}, {kColumn2, "Earned Runs:", 13}, {0, nullptr, 0}}},
}};

// A row's cells run up to the first null caption. Only the last cell ends the line, so the cells
// share one line, and a bare print() follows each row.
template <std::size_t N>
void printRows(PageSurface& page, const PlayerGraphSummary& player,
               const std::array<std::array<Cell, 3>, N>& rows) {
    for (const auto& row : rows) {
        std::size_t cells = 0;
        while (cells < row.size() && row[cells].caption)
            ++cells;
        for (std::size_t c = 0; c < cells; ++c) {
            page.setCurrentX(row[c].x);
            page.print(QString::fromLatin1(row[c].caption) + QStringLiteral("  ") +
                           player.Label12(row[c].value),
                       c + 1 == cells ? PageSurface::LineEnd::End : PageSurface::LineEnd::Keep);
        }
        page.print();
    }
}

// Each font setting comes before the prints it governs, and bold is turned off before the table.
void printPlayerBlock(PageSurface& page, const PlayerGraphSummary& player) {
    page.setFontName(QStringLiteral("arial"));
    page.setFontBold(true);
    page.setFontSize(12);
    page.print();
    page.print();
    page.setFontSize(14);
    page.setCurrentX(kColumn1);
    page.print(player.Label2());
    page.setFontSize(11);
    page.setCurrentX(kColumn1);
    page.print(player.lblGames());
    page.setFontBold(false);
    // The table is chosen by the exact mode text; any other label prints only the heading and the
    // games line.
    if (player.Label3() == QLatin1String("Offensive Stats")) {
        page.print();
        printRows(page, player, kBattingRows);
    } else if (player.Label3() == QLatin1String("Defensive Stats")) {
        page.print();
        printRows(page, player, kFieldingRows);
        page.print();
    }
}

} // namespace

GraphBox graphBoxOnPage(long long left, long long right, double pageHeight) {
    // With left 100, right 3000 and height 3300, the box is left 100, top 1222.2, width 2610 and
    // height 1650.
    return {double(left), pageHeight / 2.7, 0.9 * double(right - left), pageHeight * 0.5};
}

void PrintMetafile(GraphComponent& graph, PageSurface& page, Prompts& prompts, const Asker& asker,
                   Printer& printer, long long left, long long right) {
    const double width = page.pixelWidth();
    const double height = page.pixelHeight();
    const GraphBox box = graphBoxOnPage(left, right, height);
    GraphError error = graph.setPrintDevice(&page);
    // Indexes 6 to 9 (a zero origin and the page size) go before the box at 2 to 5. After a first
    // failure no later index is sent, and a failed setPrintDevice means none is sent.
    const std::array<std::pair<int, double>, 8> entries = {{{6, 0},
                                                            {7, 0},
                                                            {8, width},
                                                            {9, height},
                                                            {2, box.left},
                                                            {3, box.top},
                                                            {4, box.width},
                                                            {5, box.height}}};
    for (const auto& [index, value] : entries) {
        if (error)
            break;
        error = graph.setPrintInfo(index, value);
    }
    if (!error)
        error = graph.setDrawMode(kDrawModePrint);
    // Any error, whether from the device, an index or the draw, gives one message with its number
    // and clears the printer's busy state. The function then returns normally.
    if (error) {
        prompts.tell(
            asker, Prompts::Icon::None, QString(),
            QStringLiteral("Function PrintMetafile has failed with error number %1 - recheck your parameters")
                .arg(error));
        printer.setBusy(false);
    }
}

PrintJob::Result PrintGraphPage(Platform& platform, const Asker& asker, GraphComponent& graph,
                                const PlayerGraphSummary* player) {
    PrintJob job(platform, asker);
    const FrameParameters& frame = frameParameters(PrintoutKind::GraphPage);
    // When the printout cannot begin, nothing is printed, but EndPrintout still runs and its
    // result is returned.
    if (job.BeginPrintout(frame.orientation)) {
        job.PrintPageHeader(frame);
        PageSurface& page = job.page();
        if (player)
            printPlayerBlock(page, *player);
        const long long width = (long long)roundHalfEven(page.pixelWidth());
        // The left margin is a thirtieth of the rounded width (4800 gives 160), and the right edge
        // is the full width, so the box is 0.9 × 4640 = 4176 wide.
        const long long left = (long long)roundHalfEven(double(width) / 30);
        PrintMetafile(graph, page, *platform.prompts, asker, *platform.printer, left, width);
    }
    return job.EndPrintout();
}

} // namespace dv
