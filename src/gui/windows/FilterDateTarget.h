#pragma once

#include <QString>

// A window that takes a date picked in the calendar for its From (target 1)
// or To (target 2) label (the Game Filter). The calendar finds it among the
// loaded windows.
class FilterDateTarget {
public:
    virtual ~FilterDateTarget() = default;
    virtual void calendarFilterDatePicked(int target, const QString& date) = 0;
};
