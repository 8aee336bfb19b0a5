/*
 * Reads and rewrites settings files of sections and keys as plain text. value and setValue read
 * the whole file through readRegularFile, which caps its size. find scans the text for a key, and
 * withValue rebuilds the text with one entry replaced or added, which writeFileAtomically then
 * stores. Both scans use the same splitLines, sectionName and keyValue, so a read and a write
 * agree on what counts as a section or a key.
 */
#include "core/common/IniFile.h"

#include "core/store/AtomicFile.h"
#include "core/store/RegularFile.h"

#include <QDir>
#include <QFileInfo>

namespace dv {

namespace {

struct Line {
    QString text;   // without its line end
    QString ending; // "\r\n", "\n" or "" for a last line without one
};

// Each line keeps its own ending so a rewrite gives back every other line unchanged: "a\r\nb"
// gives ("a", "\r\n") and ("b", ""). Empty content gives no lines.
QList<Line> splitLines(const QString& content) {
    QList<Line> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype nl = content.indexOf(QLatin1Char('\n'), start);
        if (nl < 0) {
            lines.append({content.mid(start), QString()});
            break;
        }
        // nl > start makes sure the "\r" before the line feed belongs to this line; an empty line
        // that ends in "\n" has no "\r".
        const bool crlf = nl > start && content[nl - 1] == QLatin1Char('\r');
        lines.append({content.mid(start, nl - start - (crlf ? 1 : 0)),
                      crlf ? QStringLiteral("\r\n") : QStringLiteral("\n")});
        start = nl + 1;
    }
    return lines;
}

// "[name]" gives the name; anything else nothing.
std::optional<QString> sectionName(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    // Text after the first "]" is ignored, so "[A] ; note" names A, and "[A" with no "]" is not a
    // section.
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

std::optional<std::pair<QString, QString>> keyValue(const QString& line) {
    const QString t = line.trimmed();
    // A line that starts with ";" is a comment. A line with no "=", or with "=" as its first
    // character, has no key.
    if (t.startsWith(QLatin1Char(';')))
        return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return std::nullopt;
    return std::make_pair(t.left(eq).trimmed(), t.mid(eq + 1).trimmed());
}

QString unquoted(QString v) {
    // A quote is removed only when the same quote closes the value, so a value made of a single
    // quote character stays as it is.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
        v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

std::optional<QString> IniFile::find(const QString& content, const QString& section, const QString& key) {
    bool inSection = false;
    for (const Line& line : splitLines(content)) {
        if (const auto name = sectionName(line.text)) {
            // Each header resets the match, so a key is found only up to the next header. A
            // section repeated later in the file is searched again, and the first match in file
            // order wins.
            inSection = same(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        if (const auto kv = keyValue(line.text); kv && same(kv->first, key))
            return unquoted(kv->second);
    }
    return std::nullopt;
}

bool IniFile::fitsOnOneLine(const QString& section, const QString& key, const QString& value) {
    const auto breaks = [](const QString& s) {
        return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
    };
    return !breaks(section) && !breaks(key) && !breaks(value);
}

QString IniFile::withValue(const QString& content, const QString& section, const QString& key,
                           const QString& value) {
    // An entry that would break the line leaves the content as it is; setValue refuses such an
    // entry before it reads the file.
    if (!fitsOnOneLine(section, key, value))
        return content;
    QList<Line> lines = splitLines(content);
    // New lines follow the file's own line ends.
    QString eol = QStringLiteral("\n");
    // The first line ending in the file decides how new lines end; a file with no line ending uses
    // "\n".
    for (const Line& l : lines) {
        if (!l.ending.isEmpty()) {
            eol = l.ending;
            break;
        }
    }
    const QString entry = key + QLatin1Char('=') + value;

    qsizetype sectionAt = -1;
    qsizetype lastInSection = -1;
    bool replaced = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i].text)) {
            // The scan stops at the first header after the matching section, so a missing key is
            // added to the first copy of a repeated section.
            if (sectionAt >= 0)
                break;
            if (same(*name, section)) {
                sectionAt = i;
                lastInSection = i;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        // Only lines that are not blank move the insertion point, so a new key goes before the
        // blank lines that separate this section from the next: "[A]\nx=1\n\n[B]" gains "y=2"
        // right after "x=1".
        if (!lines[i].text.trimmed().isEmpty())
            lastInSection = i;
        if (const auto kv = keyValue(lines[i].text); kv && same(kv->first, key)) {
            lines[i].text = entry;
            replaced = true;
            break;
        }
    }
    // With no such section, an unended last line first gets a line ending, then the header and the
    // entry are appended.
    if (!replaced && sectionAt < 0) {
        if (!lines.isEmpty() && lines.back().ending.isEmpty())
            lines.back().ending = eol;
        lines.append({QLatin1Char('[') + section + QLatin1Char(']'), eol});
        lines.append({entry, eol});
    } else if (!replaced) {
        // The line before the new entry must end, or the two lines would join into one.
        if (lines[lastInSection].ending.isEmpty())
            lines[lastInSection].ending = eol;
        lines.insert(lastInSection + 1, {entry, eol});
    }
    QString out;
    for (const Line& l : lines)
        out += l.text + l.ending;
    return out;
}

namespace {

// A settings file is read only when it is a regular file (a pipe in its
// place would hang the start) and of a size a settings file can have.
constexpr qint64 kMaxSettingsBytes = 16 * 1024 * 1024;

} // namespace

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    // When the file cannot be read as a settings file, the result is no value.
    const FileContent content = readRegularFile(m_path, kMaxSettingsBytes);
    if (!content.ok())
        return std::nullopt;
    return find(QString::fromUtf8(content.bytes), section, key);
}

Status IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    if (!fitsOnOneLine(section, key, value))
        return Status::failure(
            QStringLiteral("The setting %1 was not saved in %2: a setting cannot hold a line break.")
                .arg(key, QFileInfo(m_path).fileName()));
    const FileContent old = readRegularFile(m_path, kMaxSettingsBytes);
    // Rewriting a file that could not be read would lose every other value.
    if (old.problem == FileContent::Problem::TooLarge)
        return Status::failure(
            QStringLiteral("Cannot write %1: it is larger than a settings file can be.").arg(m_path));
    if (old.problem == FileContent::Problem::Unreadable)
        return Status::failure(
            QStringLiteral("Cannot write %1: it could not be read first (%2).").arg(m_path, old.reason));
    // Any other outcome of the read writes from the bytes that were read, which are empty when
    // none were.
    const QString content = QString::fromUtf8(old.bytes);
    // The folder is made first, so the first write of a new settings file has a folder to go into.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return writeFileAtomically(m_path, withValue(content, section, key, value).toUtf8());
}

} // namespace dv
