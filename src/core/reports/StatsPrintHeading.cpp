/*
 * Builds the parts the statistics printouts share: the title from the grid's batting or fielding
 * mode with either the game and its date and time or the Game Filter prefix, a print statement at
 * a given x, and the heads of the scorecard columns.
 */
#include "core/reports/StatsPrintHeading.h"

#include "core/stats/StatsGrid.h"
#include "core/store/FixedText.h"

namespace dv {

QString statsPrintTitle(const StatsGrid& grid, const StatsPrintHeading& heading, bool withFilterDescription) {
    const QString prefix =
        grid.defensive() ? QStringLiteral("Fielding Stats for  ") : QStringLiteral("Batting Stats for  ");
    if (heading.gameFilter)
        return withFilterDescription ? prefix + trimBlanks(heading.filterDescription) : prefix;
    // Ldate and Ltime go in untrimmed. The time follows only when it holds more than blanks, so an
    // all-blank time adds nothing after the date.
    const QString time = trimBlanks(grid.Ltime).isEmpty() ? QString() : QStringLiteral(" at ") + grid.Ltime;
    return prefix + trimBlanks(heading.gameText) + QStringLiteral("  ") + grid.Ldate + time;
}

void printAt(PageSurface& page, double x, const QString& text, PageSurface::LineEnd end) {
    page.setCurrentX(x);
    page.print(text, end);
}

QString scorecardHead(int column) {
    static const char* const kLetters[] = {"X", "R", "H", "E"};
    if (column <= 9)
        return QStringLiteral(" %1 ").arg(column);
    // Column 10 reads kLetters[0], X. Column 13 reads E, the last letter.
    return QString::fromLatin1(kLetters[column - 10]);
}

} // namespace dv
