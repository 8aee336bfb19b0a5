#pragma once

#include "core/store/FixedText.h"

#include <QString>

namespace dv {

// Trimmed first name, two blanks, trimmed last name: the label of a player
// in the roster list, e-mail rows, the lineup bench, the stats grid and graphs.
inline QString PlayerDisplayName(const QString& firstName, const QString& lastName) {
    return trimBlanks(firstName) + QStringLiteral("  ") + trimBlanks(lastName);
}

} // namespace dv
