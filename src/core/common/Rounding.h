#pragma once

#include <QString>

namespace dv {

// A quotient x >= 0 as whole thousandths: n = whole part of x * 10000, the
// result n / 10 raised by 1 when the last digit of n is 5 or more (1/3 gives
// 333, 2/3 gives 667, 1/150 gives 7, 1 gives 1000).
int RoundThousandths(double x);

// Rounded to the nearest whole number, a half to the even neighbour
// (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double value);

// A whole number shown with at least three digits ("000" format: 63 -> "063").
QString format000(long long value);

// The win percentage: empty when no game was decided or tied, else the
// thousandths of W / (W + L + T) as "000". Ties count in the divisor.
QString ComputeWinPercent(int wins, int losses, int ties);

} // namespace dv
