#include "core/store/TeamFolders.h"

#include "core/store/AtomicFile.h"
#include "core/store/FixedText.h"

#include <QDir>

namespace dv {

QString GameLineupFile(qint16 gameNumber) {
    return QLatin1Char(' ') + QString::number(gameNumber) + QStringLiteral(".dax");
}

bool isLeftoverTempFile(const QString& name) {
    if (name == kRosterTempFile || name == kStatsRemovalFile || name == kScheduleTempFile || name == kStatsTempFile)
        return true;
    const std::optional<QString> target = temporaryTargetName(name);
    return target && (target->endsWith(QLatin1String(".dax")) || target->endsWith(QLatin1String(".dap")));
}

bool isPlainFolderName(const QString& name) {
    const QString trimmed = trimBlanks(name);
    if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
        return false;
    for (const QChar c : trimmed) {
        const char16_t u = c.unicode();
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
    if (name.startsWith(QLatin1Char('\\')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char('\\')))
        name.chop(1);
    name = trimBlanks(name);
    return isPlainFolderName(name) ? name : QString();
}

} // namespace dv
