#pragma once

#include <QString>

namespace dv {
struct FilterHandOver;
class StatsView;
} // namespace dv

// What the windows beside the Stats Manager (the graphs, the Print Stats
// dialog, the Game Filter) may read of it and ask of it. They find it among
// the loaded windows (Forms::loadedAs) or have the main window load it, so
// none of them includes the manager or touches its widgets. Every request
// has run when the call returns.
class StatsManagerServices {
public:
    virtual ~StatsManagerServices() = default;

    // What it shows.
    virtual dv::StatsView& view() = 0;
    // On screen; a manager on its way out (the program ending) is not.
    virtual bool onScreen() const = 0;

    // Chooses an item of the game list as its own list does; the choice
    // runs whether or not the item changes.
    virtual void setListIndex(int item) = 0;
    // The other mode, as its mode switch does, saving first if asked to.
    virtual void switchMode() = 0;
    // The Game Filter's Apply: the totals of the filter handed over, then
    // the filter's description shown above them.
    virtual void applyGameFilter(const dv::FilterHandOver& filter) = 0;
    virtual void showFilterDescription(const QString& description) = 0;
    // The Game Filter's Cancel: back on the item saved when it opened.
    virtual void returnFromFilter(int savedIndex) = 0;
};
