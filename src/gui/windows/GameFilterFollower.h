#pragma once

#include <QString>

// A window that follows the Game Filter's Apply (the team graph): the filter
// finds it among the loaded windows, so an Apply never opens it.
class GameFilterFollower {
public:
    virtual ~GameFilterFollower() = default;
    virtual void FilterApplied(const QString& description) = 0;
};
