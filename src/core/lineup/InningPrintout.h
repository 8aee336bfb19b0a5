#pragma once

#include "core/common/PrintFrame.h"
#include "core/lineup/Positions.h"
#include "core/platform/PageSurface.h"
#include "core/platform/Platform.h"

#include <QString>

#include <array>
#include <vector>

namespace dv {

class LineupBoard;

// What the printed inning takes from the Lineup Manager at the moment of
// printing: the game's list text, date and time, the inning number, the ten
// position labels, the batting batting and their jerseys.
struct InningSheet {
    QString game;
    QString date;
    QString time;
    QString inning;
    bool floatAllowed = false;
    std::array<QString, kPositionCount> positions;
    std::vector<QString> batting; // batting slot s at s - 1
    std::vector<QString> jerseys; // 4 characters each, parallel to the batting

    static InningSheet fromBoard(const LineupBoard& board);
};

// The inning inside the print frame, from the printer dialog to the end of
// the document.
PrintJob::Result PrintInning(Platform& platform, const Asker& asker, const InningSheet& sheet);

// The title, the positions set out like the field, the batting order and
// the drawing of the field, below the header line.
void printInningBody(PageSurface& page, const InningSheet& sheet);

} // namespace dv
