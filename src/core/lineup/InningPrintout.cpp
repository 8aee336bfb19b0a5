/*
 * Turns the Lineup Manager's state into a one-page inning sheet. fromBoard copies the board's game
 * text, date, time, inning number, position labels, batting names and slot jerseys into an
 * InningSheet, so printing reads only that copy. PrintInning opens a print job, prints the frame
 * header and hands the page to printInningBody. printInningBody writes the title, the position
 * names in fixed rows, and the batting order, then draws the field lines at fixed twip coordinates
 * on the same page.
 */
#include "core/lineup/InningPrintout.h"

#include "core/lineup/LineupBoard.h"
#include "core/store/FixedText.h"

namespace dv {

namespace {

// The field drawing is laid out in points; the page counts twips.
constexpr double kTwipsPerPoint = 20;

// One straight line of the field drawing, in points from the page origin; drawField scales both
// ends to twips.
struct Segment {
    double x1, y1, x2, y2;
};

// Foul lines, home plate, the pitcher's plate and the three bases.
constexpr Segment kFieldLines[] = {
    {35, 110, 265, 350},  {40, 110, 270, 350},  {315, 350, 545, 110}, {320, 350, 550, 110},
    {265, 350, 265, 380}, {270, 350, 270, 380}, {315, 350, 315, 380}, {320, 350, 320, 380},
    {280, 350, 292, 337}, {292, 337, 306, 350}, {280, 370, 306, 370}, {306, 370, 306, 350},
    {280, 350, 280, 370}, {280, 240, 306, 240}, {190, 255, 207, 238}, {207, 238, 190, 221},
    {190, 221, 173, 238}, {173, 238, 190, 255}, {395, 255, 412, 238}, {412, 238, 395, 221},
    {395, 221, 378, 238}, {378, 238, 395, 255}, {295, 130, 278, 147}, {278, 147, 295, 164},
    {295, 164, 312, 147}, {312, 147, 295, 130},
};

// Centres the text across the page width: on a 12000-twip page a 2000-twip text starts at x =
// 5000. The line end decides whether the next print starts a new line.
void centred(PageSurface& page, const QString& text, PageSurface::LineEnd end = PageSurface::LineEnd::End) {
    page.setCurrentX((page.pageWidth() - page.textWidth(text)) / 2);
    page.print(text, end);
}

// Prints at an absolute x in twips, independent of where the previous print left the cursor.
void at(PageSurface& page, double x, const QString& text,
        PageSurface::LineEnd end = PageSurface::LineEnd::End) {
    page.setCurrentX(x);
    page.print(text, end);
}

void emptyLines(PageSurface& page, int n) {
    for (int i = 0; i < n; ++i)
        page.print();
}

// Draws at absolute positions whatever text was printed. First the arc centred at (292, 350)
// points with radius 250, then every segment, all multiplied by 20. The draw width goes back to 0
// afterwards, so later drawing starts from that width.
void drawField(PageSurface& page) {
    page.setDrawWidth(3);
    const double k = kTwipsPerPoint;
    page.arc(292 * k, 350 * k, 250 * k, 0.75, 2.38);
    for (const Segment& s : kFieldLines)
        page.line(s.x1 * k, s.y1 * k, s.x2 * k, s.y2 * k);
    page.setDrawWidth(0);
}

} // namespace

InningSheet InningSheet::fromBoard(const LineupBoard& board) {
    InningSheet sheet;
    sheet.game = board.Combo1Text();
    sheet.date = board.txtdate;
    sheet.time = board.txttime;
    sheet.inning = board.Label1;
    sheet.floatAllowed = board.floatAllowed();
    for (int k = 0; k < kPositionCount; ++k)
        sheet.positions[std::size_t(k)] = board.lbl1(k);
    for (int s = 1; s <= board.PlayerCount(); ++s) {
        sheet.batting.push_back(board.T1(s));
        // A slot without a stored jersey gets an empty string, so jerseys always has as many
        // entries as batting.
        sheet.jerseys.push_back(s <= int(board.SlotJersey.size()) ? board.SlotJersey[std::size_t(s - 1)]
                                                                  : QString());
    }
    return sheet;
}

void printInningBody(PageSurface& page, const InningSheet& sheet) {
    using LineEnd = PageSurface::LineEnd;
    const auto position = [&](int k) { return trimBlanks(sheet.positions[std::size_t(k)]); };

    // The field is drawn at fixed places: a long title wraps only into its
    // own line and the empty one under it.
    const double below = page.currentY() + page.textHeight() + page.textHeight();
    printCentredTitle(page,
                      QStringLiteral("Lineup for ") + trimBlanks(sheet.game) + QStringLiteral(" on ") +
                          trimBlanks(sheet.date) + QStringLiteral(" at ") + trimBlanks(sheet.time),
                      below);
    // The cursor moves to the fixed place however many lines the title took.
    page.setCurrentX(0);
    page.setCurrentY(below);

    page.setFontSize(12);
    page.setFontBold(false);
    // Keep leaves the cursor on the line, so the centred inning heading follows the float label on
    // that same line.
    if (sheet.floatAllowed)
        at(page, 1400, position(kFloatPosition), LineEnd::Keep);
    page.setFontSize(15);
    page.setFontBold(true);
    centred(page, QStringLiteral("INNING  #") + trimBlanks(sheet.inning));
    page.setFontSize(12);
    page.setFontBold(false);
    page.print();

    // Each group of prints is one printed line: a print ending in Keep continues the line with the
    // next label. The empty lines between groups fix how far apart the rows stand.
    at(page, 1400, position(8), LineEnd::Keep);
    centred(page, position(7), LineEnd::Keep);
    at(page, 8800, position(6));
    emptyLines(page, 2);
    centred(page, position(2));
    emptyLines(page, 3);
    at(page, 3600, position(4));
    emptyLines(page, 2);
    at(page, 3000, position(3), LineEnd::Keep);
    centred(page, position(0), LineEnd::Keep);
    at(page, 7600, position(1));
    emptyLines(page, 6);
    centred(page, position(5));
    emptyLines(page, 3);

    at(page, 1200, QStringLiteral("BATTING ORDER"));
    page.print();
    page.setFontSize(10);
    for (std::size_t i = 0; i < sheet.batting.size(); ++i) {
        // Only a filled slot gets its number and jersey. The name is printed for every slot, so an
        // empty slot still takes a line and later slots keep their place.
        if (!trimBlanks(sheet.batting[i]).isEmpty()) {
            // A number printed as a number: its sign place, then a blank.
            at(page, 1200, QStringLiteral(" %1 ").arg(i + 1), LineEnd::Keep);
            const QString jersey = i < sheet.jerseys.size() ? sheet.jerseys[i] : QString();
            // The jersey is cut or padded to exactly four characters, so the name column starts at
            // the same place on every line.
            at(page, 1700, jersey.leftJustified(4, QLatin1Char(' '), true), LineEnd::Keep);
        }
        at(page, 2200, sheet.batting[i]);
    }

    // The field is drawn last, over the text already on the page.
    drawField(page);
}

PrintJob::Result PrintInning(Platform& platform, const Asker& asker, const InningSheet& sheet) {
    const FrameParameters& frame = frameParameters(PrintoutKind::Inning);
    PrintJob job(platform, asker);
    // The body is printed only when BeginPrintout succeeds; EndPrintout runs either way, and its
    // result is what the caller gets.
    if (job.BeginPrintout(frame.orientation)) {
        job.PrintPageHeader(frame);
        printInningBody(job.page(), sheet);
    }
    return job.EndPrintout();
}

} // namespace dv
