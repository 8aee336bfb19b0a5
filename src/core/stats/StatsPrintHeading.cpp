/*
 * Builds the title of a statistics printout from the grid's mode and the heading's game or filter,
 * centres a title on the page, and formats numbers for printing.
 */
#include "core/stats/StatsPrintHeading.h"

#include "core/stats/StatsGrid.h"
#include "core/store/FixedText.h"

namespace dv {

QString statsPrintTitle(const StatsGrid& grid, const StatsPrintHeading& heading, bool withFilterDescription) {
    const QString prefix =
        grid.defensive() ? QStringLiteral("Fielding Stats for  ") : QStringLiteral("Batting Stats for  ");
    // A filtered printout never shows a date or time; the description is added only when the
    // caller asks for it.
    if (heading.gameFilter)
        return withFilterDescription ? prefix + trimBlanks(heading.filterDescription) : prefix;
    // " at " and the time appear only when Ltime holds more than blanks.
    const QString time = trimBlanks(grid.Ltime).isEmpty() ? QString() : QStringLiteral(" at ") + grid.Ltime;
    return prefix + trimBlanks(heading.gameText) + QStringLiteral("  ") + grid.Ldate + time;
}

void printCentredTitle(PageSurface& page, const QString& title) {
    const QString text = trimBlanks(title);
    // For a page 600 wide and a title 200 wide, printing starts at x 200.
    page.setCurrentX((page.pageWidth() - page.textWidth(text)) / 2);
    page.print(text);
}

QString printedNumber(int value) {
    // One space on each side, so 7 prints as " 7 ".
    return QStringLiteral(" %1 ").arg(value);
}

} // namespace dv
