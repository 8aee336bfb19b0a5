#pragma once

#include <QString>

namespace dv {

class StatsGrid;
struct StatsGameChoices;

// The Stats Manager as the windows beside it see it (the graphs, the Print
// Stats dialog, the Game Filter, the main window): the game list's item and
// its text, the date and time of the game shown, the Game Filter's
// description, the mode and the grid's row labels. The Stats Manager writes
// the item, the choice and the mode here as it changes them and shows them
// in its widgets; the rest is read through its grid and its game list, so
// nothing here can lag behind them.
class StatsView {
public:
    StatsView(StatsGrid& grid, const StatsGameChoices& choices);
    StatsView(const StatsView&) = delete;
    StatsView& operator=(const StatsView&) = delete;

    // The game list's item: -1 before any choice, 0 "Game Filter", k the
    // k-th game listed.
    int listItem() const { return m_listItem; }
    void setListItem(int item) { m_listItem = item; }
    // The item's text; empty while no item is chosen.
    QString listText() const;
    bool gameFilterShown() const { return m_listItem == 0; }

    // False while the hint to choose a game is up: nothing to show or send.
    bool chosen() const { return m_chosen; }
    void setChosen(bool chosen) { m_chosen = chosen; }

    // The game shown (the totals keep the game before them).
    const QString& date() const;
    const QString& time() const;
    // What the Game Filter whose totals are shown chose; empty otherwise.
    const QString& filterDescription() const;

    bool defensive() const { return m_defensive; }
    void setDefensive(bool defensive) { m_defensive = defensive; }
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
    bool m_chosen = false;
    bool m_defensive = false;
};

} // namespace dv
