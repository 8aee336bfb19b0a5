/*
 * Describes the player summary panel's two layouts as static tables: batting, and fielding with
 * pitching. Each place names its caption label, its grid position, its value label and the stats
 * grid column that feeds it. ShowSummaryMode sets Label3 to one of the two layout headings.
 * FillPlayerSummary later reads that heading back to pick the same table, then copies one grid
 * row's cells in table order.
 */
#include "core/graphs/PlayerSummary.h"

#include "core/stats/StatsGrid.h"

namespace dv {

namespace {

using G = SummaryCaptionGroup;
using C = StatCol;

// Converts the Latin-1 literals to QString and builds the place in field order.
SummaryPlace place(const char* label, int index, const char* caption, G group, int column, int row,
                   int figure, C cell) {
    return {
        QString::fromLatin1(label), index, QString::fromLatin1(caption), group, column, row, figure, cell};
}

} // namespace

const std::vector<SummaryPlace>& summaryPlaces(bool defensive) {
    // Built on the first call and kept for the program's run, so the returned reference stays
    // valid. The figure follows the Label12 value labels, not the grid position: RBI, Slugging Avg
    // and On Base % take figures 6 to 8 while standing in column 2.
    static const std::vector<SummaryPlace> batting = {
        place("Label5", -1, "Batting Average:", G::Batting, 0, 1, 0, C::t13),
        place("Label7", -1, "At Bats:", G::Batting, 0, 2, 1, C::T1),
        place("Label6", -1, "Hits:", G::Batting, 0, 3, 2, C::T2),
        place("Label8", -1, "Strikeouts:", G::Batting, 0, 4, 3, C::T3),
        place("Label9", -1, "Other Outs:", G::Batting, 0, 5, 4, C::T4),
        place("Label10", -1, "Sacrifice:", G::Batting, 0, 6, 5, C::T5),
        place("Label11", 0, "Walks:", G::Batting, 1, 1, 9, C::T6),
        place("Label11", 1, "Hit by Pitch:", G::Batting, 1, 2, 10, C::T18),
        place("Label11", 2, "Base Other:", G::Batting, 1, 3, 11, C::T7),
        place("Label11", 3, "Singles:", G::Batting, 1, 4, 12, C::T8),
        place("Label11", 4, "Doubles:", G::Batting, 1, 5, 13, C::T9),
        place("Label11", 5, "Triples:", G::Batting, 1, 6, 14, C::T10),
        place("Label11", 6, "Home Runs:", G::Batting, 2, 1, 15, C::T11),
        place("Label11", 7, "Stolen Bases:", G::Batting, 2, 2, 16, C::T12),
        place("Label11", 8, "Runs Scored:", G::Batting, 2, 3, 17, C::T14),
        place("Label11", 9, "RBI:", G::Batting, 2, 4, 6, C::T15),
        place("Label11", 10, "Slugging Avg:", G::Batting, 2, 5, 7, C::T16),
        place("Label11", 11, "On Base %:", G::Batting, 2, 6, 8, C::T17),
    };
    // Label11 indices continue from 12, so the two tables share no index when joined.
    static const std::vector<SummaryPlace> fieldingPitching = {
        place("Label11", 12, "Put Outs:", G::Fielding, 0, 1, 0, C::T2),
        place("Label11", 13, "Assists:", G::Fielding, 0, 2, 1, C::T3),
        place("Label11", 14, "Errors:", G::Fielding, 0, 3, 2, C::T4),
        place("Label11", 15, "Chances:", G::Fielding, 0, 4, 3, C::T5),
        place("Label11", 16, "Feilding Average:", G::Fielding, 0, 5, 4, C::T6),
        place("Label11", 17, "Innings Pitched:", G::Pitching, 1, 1, 9, C::T7),
        place("Label11", 18, "Hits:", G::Pitching, 1, 2, 10, C::T8),
        place("Label11", 19, "Walks:", G::Pitching, 1, 3, 11, C::T9),
        place("Label11", 20, "Strike Outs:", G::Pitching, 1, 4, 12, C::T10),
        place("Label11", 21, "Earned Runs:", G::Pitching, 1, 5, 13, C::T11),
        place("Label11", 22, "ERA:", G::Pitching, 1, 6, 14, C::T12),
        place("Label11", 23, "Wins:", G::Pitching, 2, 1, 15, C::T14),
        place("Label11", 24, "Losses:", G::Pitching, 2, 2, 16, C::T15),
        place("Label11", 25, "Saves:", G::Pitching, 2, 3, 17, C::T16),
    };
    return defensive ? fieldingPitching : batting;
}

std::vector<SummaryPlace> allSummaryCaptions() {
    // Copies the batting table and appends the defensive one, 32 places in all.
    std::vector<SummaryPlace> all = summaryPlaces(false);
    const std::vector<SummaryPlace>& other = summaryPlaces(true);
    all.insert(all.end(), other.begin(), other.end());
    return all;
}

SummaryModeView ShowSummaryMode(bool defensive, const QString& gameText, const QString& filterText) {
    SummaryModeView view;
    // Both parts are trimmed and joined by " - ", so " Game 3 " and "All Games" give "Game 3 - All
    // Games".
    const QString games = gameText.trimmed() + QStringLiteral(" - ") + filterText.trimmed();
    view.Label3 = QString::fromLatin1(defensive ? kDefensiveStats : kOffensiveStats);
    view.lblGames = view.Label3 + QStringLiteral(" for ") + games;
    view.Label4Visible = defensive;
    view.battingOnlyVisible = !defensive;
    view.fieldingPitchingVisible = defensive;
    view.darkFiguresAtA = defensive;
    return view;
}

std::vector<SummaryFigure> FillPlayerSummary(const QString& Label3, const StatsGrid& grid, int row) {
    std::vector<SummaryFigure> figures;
    bool defensive = false;
    // The layout is known only by Label3's exact text; any other text, an empty one included,
    // yields no figures.
    if (Label3 == QLatin1String(kDefensiveStats))
        defensive = true;
    else if (Label3 != QLatin1String(kOffensiveStats))
        return figures;
    // Row 0 and rows past TotalsRow are refused, while the totals row itself is accepted.
    if (row < 1 || row > grid.TotalsRow())
        return figures;
    for (const SummaryPlace& p : summaryPlaces(defensive))
        figures.push_back({p.figure, grid.text(p.cell, row)});
    return figures;
}

} // namespace dv
