#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dv {

// The lines of an HTML page being written. The page is built in memory and
// written in one go when it ends, so a page that cannot be written leaves no
// half-written file behind and the failure is known before anything else
// (view offer, e-mail) relies on the file.
class HtmlPageFile {
public:
    // One line of markup, written as it stands.
    void line(const QString& markup) { m_lines << markup; }

    const QStringList& lines() const { return m_lines; }

    // The file's bytes: one byte per character in Windows-1252, every line
    // ended by carriage return and line feed.
    QByteArray bytes() const;

private:
    QStringList m_lines;
};

// A text from the user (names, places, times) made safe to stand in a page:
// "&", "<", ">" and '"' become entities; anything else is kept, so a text
// without those characters is written unchanged.
QString htmlText(const QString& text);

} // namespace dv
