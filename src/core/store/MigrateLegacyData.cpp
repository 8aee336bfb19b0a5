#include "core/store/MigrateLegacyData.h"

#include "core/store/AtomicFile.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dv {

QStringList ListLegacyFiles(const QString& folder) {
    QStringList names;
    const auto entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : entries) {
        if (name.endsWith(QLatin1String("dax"), Qt::CaseSensitive))
            names << name;
    }
    return names;
}

namespace {

// Copies through a temporary file and compares the bytes before the source
// may go.
bool copyVerified(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;
    // A move keeps the file's bits, as a rename would.
    if (!writeFileAtomically(to, bytes, from))
        return false;
    QFile copy(to);
    return copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes;
}

} // namespace

void MigrateLegacyData(TeamStore& team, const QString& programFolder, const QString& legacyFolder) {
    const QDir legacy(legacyFolder);
    const QString legacyAdmin = legacy.filePath(kAdminFile);
    const QFileInfo adminInfo(legacyAdmin);
    if (!adminInfo.isFile())
        return;
    if (adminInfo.size() == 0) {
        QFile::remove(legacyAdmin);
        return;
    }

    const QStringList files = ListLegacyFiles(legacyFolder);
    const auto admin = RecordFile<AdminRecord>::readAll(legacyAdmin, CountRule::FirstOnly);
    if (admin.records.empty())
        return;
    team.LegacyTeamName = admin.records.front().Team;
    if (!isPlainFolderName(team.LegacyTeamName))
        return;

    const QString target = teamFolderPath(programFolder, team.LegacyTeamName);
    if (QFileInfo(QDir::cleanPath(target)) == QFileInfo(QDir::cleanPath(legacyFolder)))
        return;
    if (QFileInfo::exists(target + kAdminFile) || !QDir().mkpath(target))
        return;

    // admin.dax goes last: until it arrives the target is no team, so a move
    // cut short is simply taken up again at the next start.
    QStringList order = files;
    order.removeAll(kAdminFile);
    order << kAdminFile;
    for (const QString& name : order) {
        if (!copyVerified(legacy.filePath(name), target + name))
            return;
        QFile::remove(legacy.filePath(name));
    }
}

} // namespace dv
