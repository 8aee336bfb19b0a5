/*
 * Turns grid numbers into the texts the statistics grid shows, using std::to_chars for the
 * shortest exact forms and fixed layouts for whole, two-decimal and three-decimal numbers. Singles
 * are first read as their seven-digit decimal and doubles are rounded to fifteen digits, so binary
 * noise never reaches the text. Values too large for a long long fall back to the plain form.
 */
#include "core/stats/StatTexts.h"

#include "core/common/Rounding.h"

#include <charconv>
#include <cmath>

namespace dv {

namespace {

// Non-finite values get fixed words, and zero is its own case so -0.0 reads as 0. The buffer is
// large enough for any fixed double.
QString fixedShortest(auto value) {
    if (!std::isfinite(value))
        return QString::fromLatin1(std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf"));
    if (value == 0)
        return QStringLiteral("0"); // never "-0"
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

double singleAsDecimal(float value) {
    if (!std::isfinite(value) || value == std::trunc(value))
        return value;
    char buffer[32];
    // Precision 6 in scientific form means seven significant digits. Reading that back turns 2.1f
    // (2.0999999) into exactly 2.1 as a decimal double.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    double decimal = value;
    std::from_chars(buffer, written.ptr, decimal);
    return decimal;
}

QString plainSingle(float value) {
    // A whole single is exact and shown in full; a fraction shows at most
    // seven significant digits, so that a sum such as 2.1 + 3.3 reads 5.4
    // rather than the single's 5.3999996.
    if (!std::isfinite(value) || value == std::trunc(value))
        return fixedShortest(value);
    return fixedShortest(singleAsDecimal(value));
}

QString plainDouble(double value) {
    if (!std::isfinite(value) || value == 0)
        return fixedShortest(value);
    // Round to 15 significant digits first, then show the shortest form of that.
    char buffer[64];
    // Precision 14 means fifteen significant digits, so 0.1 + 0.2 (0.30000000000000004) reads back
    // as 0.3.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return fixedShortest(rounded);
}

QString formatThreeDigits(double value) {
    const double whole = std::round(value);
    // Beyond 1e18 the cast to long long could overflow, so the plain form is used.
    if (std::fabs(whole) < 1e18)
        return format000(static_cast<long long>(whole));
    return plainDouble(whole);
}

QString formatTwoDecimals(double value) {
    const double hundredths = std::round(value * 100.0);
    if (!(std::fabs(hundredths) < 1e18))
        return plainDouble(value);
    const long long n = static_cast<long long>(hundredths);
    const long long magnitude = n < 0 ? -n : n;
    QString text = n < 0 ? QStringLiteral("-") : QString();
    // Below one whole unit no leading digit is written. For example, 0.5 becomes 50 hundredths and
    // shows .50, and -1.234 becomes -123 and shows -1.23.
    if (magnitude >= 100)
        text += QString::number(magnitude / 100);
    text += QLatin1Char('.') + QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0'));
    return text;
}

QString formatThreeDecimals(double value) {
    const double thousandths = std::round(value * 1000.0);
    if (!(std::fabs(thousandths) < 1e18))
        return plainDouble(value);
    const long long n = static_cast<long long>(thousandths);
    const long long magnitude = n < 0 ? -n : n;
    return (n < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 1000) + QLatin1Char('.') +
           QString::number(magnitude % 1000).rightJustified(3, QLatin1Char('0'));
}

long long quotientThousandths(double x) {
    // NaN counts as 0 before the clamp and the rounding.
    if (std::isnan(x))
        x = 0.0;
    constexpr double bound = 2e6; // keeps the thousandths within an int
    if (x > bound)
        x = bound;
    if (x < -bound)
        x = -bound;
    return RoundThousandths(x);
}

} // namespace dv
