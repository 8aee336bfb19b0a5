#pragma once

#include <QString>

namespace dv {

class StatsGrid;
struct StatsGameChoices;

// The Stats Manager as the windows beside it see it (the graphs, the Print
// Stats dialog, the Game Filter, the main window): the game list's item and
// its text, what the grid holds, the date and time of the game shown, the
// Game Filter's description, the mode and the grid's row labels. The Stats
// Manager writes the item, what it loaded and the choice here as it changes
// them and shows them in its widgets; the rest, the mode included, is read
// through its grid, its game list and the session, so nothing here can lag
// behind them.
class StatsView {
public:
    StatsView(StatsGrid& grid, const StatsGameChoices& choices);
    StatsView(const StatsView&) = delete;
    StatsView& operator=(const StatsView&) = delete;

    // The game list's item: -1 before any choice, 0 "Game Filter", k the
    // k-th game listed, and its text. This is what the list reads, which is
    // not always what the grid holds: name the figures by shownText().
    int listItem() const { return m_listItem; }
    void setListItem(int item) { m_listItem = item; }
    QString listText() const;

    // The item the grid was last loaded from: -1 before the first load, 0
    // the Game Filter totals, k the k-th game. Choosing "Game Filter" leaves
    // the game in the grid until an Apply finds games, so the list may read
    // "Game Filter" over a game's figures.
    int gridItem() const { return m_gridItem; }
    void setGridItem(int item) { m_gridItem = item; }

    // What every output that names the figures names (the graphs' captions
    // and texts, the printouts, the statistics page): the item the grid
    // holds, or the list's while the grid holds nothing yet.
    int shownItem() const { return m_gridItem >= 0 ? m_gridItem : m_listItem; }
    QString shownText() const;
    bool totalsShown() const { return shownItem() == 0; }

    // False while the hint to choose a game is up: nothing to show or send.
    bool chosen() const { return m_chosen; }
    void setChosen(bool chosen) { m_chosen = chosen; }

    // The game shown (the totals keep the game before them).
    const QString& date() const;
    const QString& time() const;
    // What the Game Filter whose totals are shown chose; empty otherwise.
    const QString& filterDescription() const;

    // The mode, read where it lives (statsDefensive): the view keeps no copy.
    bool defensive() const;
    // The mode switch's caption: the mode it switches to.
    QString modeSwitchCaption() const;

    // Roster rows 1 to rowCount(), and the label each row shows.
    int rowCount() const;
    QString rowLabel(int row) const;

    // The grid shown; the team graph's series also keep their statistic in
    // the session it holds.
    StatsGrid& grid() { return m_grid; }
    const StatsGrid& grid() const { return m_grid; }

private:
    StatsGrid& m_grid;
    const StatsGameChoices& m_choices;
    int m_listItem = -1;
    int m_gridItem = -1;
    bool m_chosen = false;
};

} // namespace dv
