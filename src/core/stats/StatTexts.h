#pragma once

#include "core/common/Rounding.h"

#include <QString>

namespace dv {

// The texts the statistics grid writes. Plain numbers have no leading blank,
// no trailing zeros and no point when whole.

// A single-precision value in the shortest form that reads back the same
// single: 3.3, not 3.3000002; a fraction has at most seven significant
// digits (12.999999 shows as 13), a whole number is shown in full.
QString plainSingle(float value);
// A single read as the decimal it was typed as: a fraction to seven
// significant digits (2.1, not 2.0999999), a whole number exactly. Sums of
// such values are made in double precision, so that innings pitched of 2.1,
// 1.2, 2.1, 1.2 and 2.1 total 8.7 and not the single sum's 8.699999.
double singleAsDecimal(float value);
// A double-precision value to at most 15 significant digits.
QString plainDouble(double value);
// The value rounded to a whole number, halves away from zero, with at least
// three digits: 5 gives 005, 666.67 gives 667, 4000 gives 4000.
QString formatThreeDigits(double value);
// Two decimals, halves away from zero, no digit before the point below 1:
// 0.5 gives .50, 3 gives 3.00, 0 gives .00.
QString formatTwoDecimals(double value);
// Three decimals, halves away from zero, at least one digit before the
// point: 1.5 gives 1.500, 0.25 gives 0.250.
QString formatThreeDecimals(double value);
// Whole thousandths of a quotient; quotients far beyond any game are held
// at a bound instead of overflowing.
long long quotientThousandths(double x);

} // namespace dv
