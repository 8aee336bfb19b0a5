#pragma once

#include <QString>

namespace dv {

// The number a grid cell, line-score box or label stands for. Blanks, tabs
// and line feeds anywhere are dropped; then the longest leading part that
// reads as a number counts (sign, digits with at most one point, an exponent
// after E or D); "&H" and "&O" introduce hexadecimal and octal whole
// numbers. A text without a leading number, the empty one included, is 0.
double CellValue(const QString& text);

} // namespace dv
