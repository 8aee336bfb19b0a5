#pragma once

#include <QString>

// A window that takes a birth date picked in the calendar (the Team Manager).
// The calendar finds it among the loaded windows; the window writes the date
// caption first and the age caption after it, each running its change event.
class BirthDateTarget {
public:
    virtual ~BirthDateTarget() = default;
    virtual void calendarBirthDatePicked(const QString& birthDate, const QString& age) = 0;
};
