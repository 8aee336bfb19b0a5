/*
 * Turns schedule dates to and from their texts through one shared C locale, so month names come
 * out English and parse the same on any system; each formatter gives the empty text for an invalid
 * date.
 */
#include "core/schedule/ScheduleDates.h"

#include "core/store/FixedText.h"

#include <QLocale>

namespace dv {

namespace {
// Built once on first use and shared by every function here.
const QLocale& english() {
    static const QLocale c = QLocale::c();
    return c;
}
} // namespace

QString formatScheduleDate(QDate date) {
    if (!date.isValid())
        return QString();
    return english().toString(date, QStringLiteral("MMM. dd, yyyy"));
}

QDate parseScheduleDate(const QString& text) {
    const QString t = trimBlanks(text);
    if (t.isEmpty())
        return {};
    // The patterns are tried in order and the first that yields a valid date wins; when none does,
    // the date is invalid.
    for (const char* format : {"MMM. dd, yyyy", "MMM. d, yyyy", "MMM dd, yyyy", "MMMM d, yyyy"}) {
        const QDate d = english().toDate(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return {};
}

QString formatListDate(QDate date) {
    if (!date.isValid())
        return QString();
    return english().toString(date, QStringLiteral("dd-MMM-yy"));
}

QString formatMonthCaption(int year, int month) {
    return english().monthName(month, QLocale::LongFormat) + QLatin1Char(' ') + QString::number(year);
}

QString formatBirthDate(QDate date) {
    if (!date.isValid())
        return QString();
    return english().toString(date, QStringLiteral("MMMM dd, yyyy"));
}

} // namespace dv
