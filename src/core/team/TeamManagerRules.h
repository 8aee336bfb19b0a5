#pragma once

#include "core/store/FixedText.h"

#include <QChar>
#include <QString>

namespace dv {

// The innings box takes one digit from 5 to 9: a character typed below "5"
// (Backspace, 0 to 4, most punctuation) becomes "5", one above "9" (letters)
// becomes "9".
inline QChar inningsKeyDigit(QChar typed) {
    if (typed < QLatin1Char('5'))
        return QLatin1Char('5');
    if (typed > QLatin1Char('9'))
        return QLatin1Char('9');
    return typed;
}

// What a text box shows of a field: it ends at the first NUL, so a field
// never written shows as an empty box.
inline QString boxText(const QString& field) {
    const qsizetype nul = field.indexOf(QChar(0));
    return nul < 0 ? field : field.left(nul);
}

// A field as the boxes are filled from it: trimmed of blanks, then cut at the
// first NUL.
inline QString trimmedBoxText(const QString& field) { return boxText(trimBlanks(field)); }

} // namespace dv
