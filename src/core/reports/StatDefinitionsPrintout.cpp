/*
 * Prints the stat definitions page: a centred title followed by a fixed list of lines, each with
 * its own point size and weight, at one left margin. All the lines come from a single table;
 * statDefinitionLines copies it and, for the Print Stats dialog variant, swaps in a last line with
 * one more blank. PrintStatDefinitions opens the job, sets it to one page, prints the frame header
 * for the variant's printout kind, then the body. When the printer dialog gives no page, only
 * EndPrintout runs.
 */
#include "core/reports/StatDefinitionsPrintout.h"

#include <array>

namespace dv {

namespace {
// Left edge of every body line.
constexpr double kBodyX = 1100;

// One line of the page. Size and weight are applied before each line, so every entry carries its
// whole font and none inherits from the line before.
struct DefinitionLine {
    int size; // points
    bool bold;
    const char* text; // empty for an empty line
};

// Keep this equal to the number of table entries: the array type fixes the count, and a table with
// more entries fails to compile.
constexpr int kDefinitionLineCount = 68;

// The texts are the page as it has always been printed, irregular blanks and
// all.
constexpr std::array<DefinitionLine, kDefinitionLineCount> kLines = {{
    {12, true, "Batting Statistics"},
    {9, false, ""},
    {9, true, "Batting Average(Bavg)"},
    {9, false, "Number of Hits / Number of At Bats"},
    {9, false, "Batting Averages are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, "At bat(ab)"},
    {9, false,
     "An At bat is counted when a player gets a hit, strikes out, bats out, gets to first base by an "
     "error or fielder's choice."},
    {9, false, "It does not include sacrifices, walks or Hit By Pitch."},
    {9, false, "At Bats are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, "Hits (hit)"},
    {9, false, "When the batter reaches a base safely after hitting the ball."},
    {9, false, "Hits are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, "Strike Outs (so)"},
    {9, false, "Player does not make contact with the ball on his third strike."},
    {9, false, ""},
    {9, true, "Other Outs (oo)"},
    {9, false,
     "Player does not get to first base because he popped out or grounded out and did not advance a "
     "base runner."},
    {9, false, ""},
    {9, true, "Sacrifice (sac)"},
    {9, false, "Player bunts or pops out but advances a base runner."},
    {9, false, ""},
    {9, true, "Walk(bb)     Hit-by-Pitch(hp)"},
    {9, true, "Base Other(bo)"},
    {9, false, "Player gets to first base on error or fielder's choice."},
    {9, false, ""},
    {9, true, "Single(1b)     Double(2b)    Triple(3b)   Home Run(hr)    Stolen base(sb)"},
    {9, false, ""},
    {9, true, "Runs (Runs)"},
    {9, false, "Player crosses home plate safely and scores a run"},
    {9, false, ""},
    {9, true, "Runs Batted in (rbi)"},
    {9, false, "Player hits the ball and scores a base runner"},
    {9, false, ""},
    {9, true, "Slugging Average / Percent (slg)"},
    {9, false, "Number of (Singles + [2 x Doubles] +[ 3 x Triples] + [4 x Home Runs]) / At Bats"},
    {9, false, "Slugging Averages are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, "On Base Average/Percentage (oba)"},
    {9, false, "(Hits + Walks + Hit-By-Pitch )/(At Bats + Walks + Hit-By-Pitch + Sac)"},
    {9, false, "On Base Averages are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {12, true, "Fielding Statistics"},
    {9, false, ""},
    {9, true, "PutOut(po)     Assist(asi)     Error(Err)"},
    {9, false, ""},
    {9, true, "Chances (chs)"},
    {9, false, "putouts + assists + errors"},
    {9, false, "Chances are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, "Fielding Average / Percent (flda)"},
    {9, false, "(putouts + assists) / chances"},
    {9, false, "Fielding Averages are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {12, true, "Pitching Statistics"},
    {9, false, ""},
    {9, true, "Innings Pitched(ip)    Hits(hits)    Walk(bb)    Strike Out(so)  "},
    {9, false, ""},
    {9, true, "Earned Run (er)"},
    {9, false, "The number of runners that score without an error."},
    {9, false, ""},
    {9, true, "Earned Run Average (era)"},
    {9, false, "(earned runs x innings in a game ) / innings pitched = earned run average"},
    {9, false, "Earned Run Averages are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, "Win(W)    Loss(L)    Save(S)  "},
}};

// The two variants map to separate printout kinds, and the kind selects the frame parameters: the
// orientation and the page header.
PrintoutKind kindOf(DefinitionsVariant variant) {
    return variant == DefinitionsVariant::FileMenu ? PrintoutKind::DefinitionsFromFileMenu
                                                   : PrintoutKind::DefinitionsFromPrintStats;
}
std::array<DefinitionLine, kDefinitionLineCount> statDefinitionLines(DefinitionsVariant variant) {
    // A copy, so the shared table is left unchanged; only the last entry's text pointer is
    // replaced.
    std::array<DefinitionLine, kDefinitionLineCount> lines = kLines;
    // The copy printed from the Print Stats dialog always had one blank more.
    if (variant == DefinitionsVariant::PrintStatsDialog)
        lines.back().text = "Win(W)    Loss(L)     Save(S)  ";
    return lines;
}
} // namespace

void printStatDefinitionsBody(PageSurface& page, DefinitionsVariant variant) {
    const QString title = QStringLiteral("STAT DEFINITIONS");
    // The title is centred across the page width: a page 12000 wide with a title 3000 wide gives x
    // = 4500.
    page.setCurrentX((page.pageWidth() - page.textWidth(title)) / 2);
    page.print(title);

    // Italic is switched off once, before the body, because no entry sets it; size and bold are
    // set on every line.
    page.setFontItalic(false);
    for (const DefinitionLine& line : statDefinitionLines(variant)) {
        page.setFontSize(line.size);
        page.setFontBold(line.bold);
        page.setCurrentX(kBodyX);
        // The texts are read as UTF-8, and every text in the table is plain ASCII.
        page.print(QString::fromUtf8(line.text));
    }
}

PrintJob::Result PrintStatDefinitions(Platform& platform, const Asker& asker, DefinitionsVariant variant) {
    const FrameParameters& frame = frameParameters(kindOf(variant));
    PrintJob job(platform, asker);
    // When the printer dialog does not give a page, nothing is printed, but EndPrintout still runs
    // and supplies the result.
    if (job.BeginPrintout(frame.orientation)) {
        job.page().setOnePage(true);
        job.PrintPageHeader(frame);
        printStatDefinitionsBody(job.page(), variant);
    }
    return job.EndPrintout();
}

} // namespace dv
