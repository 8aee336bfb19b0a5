#pragma once

#include <QString>

namespace dv {

// Notes are stored with CR LF line breaks, as the record files have always
// held them; the edit boxes work with LF alone.
inline QString toStoredLineBreaks(const QString& boxText) {
    QString text = boxText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

inline QString toBoxLineBreaks(const QString& stored) {
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace dv
