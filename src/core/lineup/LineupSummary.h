#pragma once

#include "core/common/PrintFrame.h"
#include "core/lineup/FieldingGrid.h"
#include "core/platform/PageSurface.h"
#include "core/platform/Platform.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dv {

class LineupBoard;
struct TeamStore;

// What the lineup summary reads of the Lineup Manager when it opens.
struct SummaryInput {
    std::vector<QString> battingSlots; // slot s at s - 1
    std::vector<int> battingRows;      // the bench row (from 1) of slot s at s - 1, 0 for none
    std::vector<QString> benchNames;   // bench row j at j - 1
    std::vector<QString> jerseys;      // as stored, parallel to the bench
    FieldingGrid grid;                 // column v - 1 is inning v
    int innings = 9;
    bool floatAllowed = false;

    static SummaryInput fromBoard(const LineupBoard& board, const TeamStore& team);
};

// Every batting slot with its jersey, its name and the player's position in
// each inning, and the innings in which fewer players of the batting order
// hold a position than an inning needs.
struct LineupSummary {
    static constexpr int kLineWidth = 100;

    QStringList SummaryLines;      // 100 characters each
    QStringList BattingOrderLines; // slot, jersey, a blank, the name
    int needed = 9;                // positions an inning needs
    std::vector<int> filled;       // inning v at v - 1
    std::vector<bool> incomplete;  // inning v at v - 1
    bool anyIncomplete() const;
};

LineupSummary BuildLineupSummary(const SummaryInput& input);

// The two printouts of the summary, from the printer dialog to the end of
// the document; `game` and `dateLine` are the summary's two title labels.
PrintJob::Result PrintLineup(Platform& platform, const Asker& asker, const QString& game,
                             const QString& dateLine, const LineupSummary& summary);
PrintJob::Result PrintBattingOrder(Platform& platform, const Asker& asker, const QString& game,
                                   const QString& dateLine, const LineupSummary& summary);

void printLineupBody(PageSurface& page, const QString& game, const QString& dateLine,
                     const LineupSummary& summary);
void printBattingOrderBody(PageSurface& page, const QString& game, const QString& dateLine,
                           const LineupSummary& summary);

} // namespace dv
