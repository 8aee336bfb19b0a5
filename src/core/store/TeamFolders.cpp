/*
 * Names and checks what a team folder holds: the lineup file of each game and the game number it
 * encodes, the names that only an interrupted save leaves behind, the names allowed for a team
 * folder, and the last-team setting value that stores one of them. A name read back from that
 * setting has to pass isPlainFolderName, or it comes back empty.
 */
#include "core/store/TeamFolders.h"

#include "core/store/AtomicFile.h"
#include "core/store/FixedText.h"

#include <QDir>

#include <limits>

namespace dv {

QString GameLineupFile(qint16 gameNumber) {
    return QLatin1Char(' ') + QString::number(gameNumber) + QStringLiteral(".dax");
}

std::optional<qint16> lineupFileGame(const QString& name) {
    if (!name.startsWith(QLatin1Char(' ')) || !name.endsWith(QLatin1String(".dax")))
        return std::nullopt;
    bool ok = false;
    // The number sits between the leading blank and the five-character ".dax" tail. For " 12.dax"
    // (7 characters) the slice starts at 1 and is 7 - 5 = 2 long, which gives "12".
    const int number = QStringView(name).sliced(1, name.size() - 5).toInt(&ok);
    // The value is parsed as an int, so a number such as 40000 is refused here and is never
    // wrapped by the cast to qint16.
    if (!ok || number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        return std::nullopt;
    // " 07.dax" or " +7.dax" would read as 7, but the lineup of game 7 is
    // never looked for under those names.
    if (GameLineupFile(qint16(number)) != name)
        return std::nullopt;
    return qint16(number);
}

bool isLeftoverTempFile(const QString& name) {
    if (name == kRosterTempFile || name == kStatsRemovalFile || name == kScheduleTempFile || name == kStatsTempFile)
        return true;
    // Any other name counts only when it is the atomic writer's temporary name for a file ending
    // in ".dax" or ".dap".
    const std::optional<QString> target = temporaryTargetName(name);
    return target && (target->endsWith(QLatin1String(".dax")) || target->endsWith(QLatin1String(".dap")));
}

bool isPlainFolderName(const QString& name) {
    // The checks run on the trimmed name, with the same trimming that teamFolderPath and
    // teamSettingValue apply, so " .. " is refused as well.
    const QString trimmed = trimBlanks(name);
    if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
        return false;
    for (const QChar c : trimmed) {
        const char16_t u = c.unicode();
        // Refuses the control characters below 0x20 (NUL among them), DEL and both slashes. Every
        // other character passes.
        if (u < 0x20 || u == 0x7F || u == '/' || u == '\\')
            return false;
    }
    return true;
}

QString teamFolderPath(const QString& programFolder, const QString& teamName) {
    return QDir(programFolder).filePath(trimBlanks(teamName)) + QLatin1Char('/');
}

QString teamSettingValue(const QString& teamName) {
    return QLatin1Char('\\') + trimBlanks(teamName) + QLatin1Char('\\');
}

QString teamNameFromSetting(const QString& value) {
    QString name = value;
    // A value that lacks either backslash still yields its name.
    if (name.startsWith(QLatin1Char('\\')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char('\\')))
        name.chop(1);
    name = trimBlanks(name);
    return isPlainFolderName(name) ? name : QString();
}

} // namespace dv
