#pragma once

#include <QDate>
#include <QDateTime>

namespace dv {

// The stored date: days since 30 December 1899 as a double, the fraction the
// time of day. For negative values the fraction still counts forward from
// midnight (-1.25 is 29 December 1899, 06:00).
constexpr qint16 kOleDateTypeCode = 7;

QDate oleToDate(double value);
QDateTime oleToDateTime(double value);
double dateToOle(QDate date);
double dateTimeToOle(const QDateTime& dateTime);

} // namespace dv
