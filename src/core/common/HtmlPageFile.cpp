/*
 * Turns a page that has been built in memory into file bytes, and escapes text from the user for
 * HTML.
 */
#include "core/common/HtmlPageFile.h"

#include "core/store/Cp1252.h"

namespace dv {

QByteArray HtmlPageFile::bytes() const {
    QByteArray out;
    for (const QString& l : m_lines) {
        // Each line is encoded on its own and followed by CR LF, the last line included.
        out += encodeCp1252(l);
        out += "\r\n";
    }
    return out;
}

QString htmlText(const QString& text) {
    QString out;
    out.reserve(text.size());
    // Characters are escaped one at a time, so "&lt;" in the input becomes "&amp;lt;" and shows
    // literally on the page.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace dv
