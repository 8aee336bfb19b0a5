/*
 * Reads the current time through an interface; SystemClock returns the local date and time.
 */
#pragma once

#include <QDateTime>

namespace dv {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace dv
