/*
 * Turns quotients into whole thousandths and shows them with at least three digits, which
 * ComputeWinPercent chains for a team's record.
 */
#include "core/common/Rounding.h"

#include <cmath>

namespace dv {

int RoundThousandths(double x) {
    const long long n = static_cast<long long>(std::floor(x * 10000.0));
    return static_cast<int>(n / 10 + (n % 10 >= 5 ? 1 : 0));
}

double roundHalfEven(double value) { return std::nearbyint(value); }

QString format000(long long value) {
    if (value < 0)
        return QLatin1Char('-') + QString::number(-value).rightJustified(3, QLatin1Char('0'));
    return QString::number(value).rightJustified(3, QLatin1Char('0'));
}

QString ComputeWinPercent(int wins, int losses, int ties) {
    const int games = wins + losses + ties;
    if (games == 0)
        return QString();
    // A 5-3-2 record gives 5 / 10 = 0.5, so n = 5000, which becomes 500 and shows as "500"; a
    // 1-0-0 record gives "1000".
    return format000(RoundThousandths(double(wins) / double(games)));
}

} // namespace dv
