/*
 * Builds the team graph's caption texts from the game parts or the filter parts.
 */
#include "core/graphs/TeamGraphCaption.h"

namespace dv {

QString teamGraphCaption(const TeamGraphCaptionParts& parts) {
    const bool batting = !parts.defensive;
    // Filter totals take precedence, and the game, date and time are then not used.
    if (parts.filterTotals)
        return (batting ? QStringLiteral("Batting Stats - ") : QStringLiteral("Fielding Stats - ")) +
               parts.filterDescription;
    // A time never written holds NULs, which a caption would show.
    const QString time = QString(parts.Ltime).remove(QChar(0)).trimmed();
    const QString timePart = time.isEmpty() ? QString() : QStringLiteral(" at ") + time;
    // The outer trim drops trailing blanks when date and time are empty, so game "Game 3" alone
    // gives "Batting Stats for  Game 3".
    return ((batting ? QStringLiteral("Batting Stats for  ") : QStringLiteral("Fielding Stats for  ")) +
            parts.gameText.trimmed() + QStringLiteral("  ") + parts.Ldate + timePart)
        .trimmed();
}

QString filterAppliedCaption(bool defensive, const QString& description) {
    return (!defensive ? QStringLiteral("Batting - ") : QStringLiteral("Defensive - ")) + description;
}

} // namespace dv
