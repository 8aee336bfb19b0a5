#pragma once

#include "core/stats/StatColumn.h"

#include <QString>

#include <vector>

namespace dv {

class StatsGrid;

// The colour a summary caption is drawn in, by the kind of figure it names.
enum class SummaryCaptionGroup { Batting, Fielding, Pitching };

// One caption of the player's summary and the figure beside it.
struct SummaryPlace {
    // "Label5" to "Label10", or "Label11" with an index.
    QString label;
    int labelIndex = -1;
    QString caption;
    SummaryCaptionGroup group = SummaryCaptionGroup::Batting;
    // Column 0 to 2 (A to C) and row 1 to 6 of the panel's grid.
    int column = 0;
    int row = 1;
    // The value label (Label12 index) and the stats grid column it copies.
    int figure = 0;
    StatCol cell = StatCol::T1;
};

// The batting layout's 18 places, or the fielding and pitching layout's 14,
// in the order their figures are filled.
const std::vector<SummaryPlace>& summaryPlaces(bool defensive);

// Every caption label of the panel: the batting ones (shown in both
// layouts, covered in the defensive one), then fielding and pitching.
std::vector<SummaryPlace> allSummaryCaptions();

inline constexpr const char* kOffensiveStats = "Offensive Stats";
inline constexpr const char* kDefensiveStats = "Defensive Stats";

// How the panel looks in a mode.
struct SummaryModeView {
    QString Label3;
    QString lblGames;
    bool Label4Visible = false;
    // Label10, Label11 9 to 11 and Label12 5 to 8: the batting places the
    // defensive layout leaves empty.
    bool battingOnlyVisible = true;
    // Label11 12 to 25.
    bool fieldingPitchingVisible = false;
    // Label12 0 to 4 stand on light yellow captions in the defensive layout.
    bool darkFiguresAtA = false;
};

// The panel's layout, headings and game line for a mode; gameText is the Stats
// Manager's game choice and filterText its Game Filter description.
SummaryModeView ShowSummaryMode(bool defensive, const QString& gameText, const QString& filterText);

// One figure to show: Label12(index) takes text.
struct SummaryFigure {
    int index;
    QString text;
};

// The figures of grid row `row` for the layout that Label3 names, in the
// order they are copied; nothing for an unknown layout or a row outside
// the grid.
std::vector<SummaryFigure> FillPlayerSummary(const QString& Label3, const StatsGrid& grid, int row);

} // namespace dv
