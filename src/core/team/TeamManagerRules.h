#pragma once

#include "core/store/AdminRecord.h"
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

// What the innings box may hold however the text came (typed, pasted,
// dropped): nothing, which stores 0 and counts as 9, or one digit from 5 to 9.
inline bool inningsBoxAccepts(const QString& text) {
    return text.isEmpty() || (text.size() == 1 && text[0] >= QLatin1Char('5') && text[0] <= QLatin1Char('9'));
}

// The innings box filled from the record: a value that counts as 9 shows
// as 9.
inline QString inningsBoxText(const AdminRecord& admin) {
    return QString::number(admin.inningsPerGame());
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
