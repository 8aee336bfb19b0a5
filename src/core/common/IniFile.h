#pragma once

#include "core/base/Status.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace dv {

// A settings file of [sections] and key=value lines with the private-profile
// rules: sections and keys match without regard to case, the first matching
// key wins, values are trimmed and lose one pair of enclosing quotes, and a
// write keeps every other line (comments, blank lines, line ends) as it was.
// The file and its folder are created on the first write. A section, key or
// value holding a line break is refused: written as it is, it would add lines
// of its own, and any key or section of the file could be forged that way.
class IniFile {
public:
    explicit IniFile(QString path);

    std::optional<QString> value(const QString& section, const QString& key) const;
    Status setValue(const QString& section, const QString& key, const QString& value);

    const QString& path() const { return m_path; }

    // Pure text forms, for the parser's tests and its fuzzer. withValue gives
    // the content unchanged when the entry does not fit on one line.
    static std::optional<QString> find(const QString& content, const QString& section, const QString& key);
    static bool fitsOnOneLine(const QString& section, const QString& key, const QString& value);
    static QString withValue(const QString& content, const QString& section, const QString& key,
                             const QString& value);

private:
    QString m_path;
};

} // namespace dv
