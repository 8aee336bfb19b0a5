/*
 * A read-mostly window onto the Stats Manager. It keeps only the list item, grid item and choice
 * flag, and reads everything else from the grid and the game choices on each call.
 */
#include "core/stats/StatsView.h"

#include "core/stats/StatsGameChoices.h"
#include "core/stats/StatsGrid.h"

namespace dv {

StatsView::StatsView(StatsGrid& grid, const StatsGameChoices& choices) : m_grid(grid), m_choices(choices) {}

QString StatsView::listText() const {
    // value() gives an empty text for an item outside the list, such as -1 before any choice.
    return m_choices.items.value(m_listItem);
}

QString StatsView::shownText() const {
    return m_choices.items.value(shownItem());
}

const QString& StatsView::date() const {
    return m_grid.Ldate;
}

const QString& StatsView::time() const {
    return m_grid.Ltime;
}

const QString& StatsView::filterDescription() const {
    // The Game Filter's description is kept in the grid's Label7.
    return m_grid.Label7;
}

bool StatsView::defensive() const {
    return m_grid.defensive();
}

QString StatsView::modeSwitchCaption() const {
    return defensive() ? QStringLiteral("Batting Stats") : QStringLiteral("Fielding Stats");
}

int StatsView::rowCount() const {
    return m_grid.PlayerCount();
}

QString StatsView::rowLabel(int row) const {
    return m_grid.Lplayer(row);
}

} // namespace dv
