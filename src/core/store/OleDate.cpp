/*
 * Converts between stored day counts (days from 30 December 1899, the fraction the time of day)
 * and Qt dates, truncating the day part toward zero.
 */
#include "core/store/OleDate.h"

#include <cmath>

namespace dv {

namespace {
const QDate kEpoch(1899, 12, 30);
}

QDate oleToDate(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return {};
    return kEpoch.addDays(static_cast<qint64>(std::trunc(value)));
}

QDateTime oleToDateTime(double value) {
    const QDate date = oleToDate(value);
    if (!date.isValid())
        return {};
    // The fraction is taken by magnitude: -1.25 truncates to day -1 (29 December 1899), and 0.25
    // of a day adds 06:00.
    const double fraction = std::fabs(value - std::trunc(value));
    const qint64 ms = std::llround(fraction * 86400000.0);
    return QDateTime(date, QTime(0, 0)).addMSecs(ms);
}

double dateToOle(QDate date) { return static_cast<double>(kEpoch.daysTo(date)); }

double dateTimeToOle(const QDateTime& dateTime) {
    const double days = dateToOle(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    return days < 0 ? days - fraction : days + fraction;
}

} // namespace dv
