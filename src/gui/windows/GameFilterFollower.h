#pragma once

#include <QString>

// A window that follows the Game Filter's Apply and Cancel (the team graph):
// the filter finds it among the loaded windows, so neither ever opens it.
class GameFilterFollower {
public:
    virtual ~GameFilterFollower() = default;
    virtual void FilterApplied(const QString& description) = 0;
    // The Stats Manager went back to the list item it now shows.
    virtual void FilterCancelled(int shownItem) = 0;
};
