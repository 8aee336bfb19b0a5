/*
 * Builds the data of a folder picker: the mounted volumes, the volume that holds a given folder,
 * and the lines of a tree that runs from that volume's root down to the folder, followed by the
 * folder's subfolders. listVolumes supplies the roots that volumeRootOf chooses from, and that
 * root is what folderListEntries expects. joinPath keeps a single "/" between parts throughout.
 */
#include "core/backup/FolderBrowsing.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

namespace dv {

std::vector<Volume> listVolumes() {
    std::vector<Volume> out;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (!info.isValid())
            continue;
        Volume v;
        v.root = info.rootPath();
        const QString name = info.displayName();
        // A display name that is empty or only repeats the root shows the root alone; otherwise
        // root "/media/x" named "STICK" shows as "/media/x [STICK]".
        v.label = (name.isEmpty() || name == v.root) ? v.root : QStringLiteral("%1 [%2]").arg(v.root, name);
        v.ready = info.isReady();
        out.push_back(v);
    }
    // "/" sorts before every other root and the rest go in plain string order; the stable sort
    // keeps volumes with equal roots in the order they were found.
    std::stable_sort(out.begin(), out.end(), [](const Volume& a, const Volume& b) {
        if ((a.root == QStringLiteral("/")) != (b.root == QStringLiteral("/")))
            return a.root == QStringLiteral("/");
        return a.root < b.root;
    });
    return out;
}

QString volumeRootOf(const std::vector<Volume>& volumes, const QString& folder) {
    const QString path = QDir::cleanPath(folder);
    QString best;
    for (const Volume& v : volumes) {
        const QString root = QDir::cleanPath(v.root);
        // The root "/" holds any path, and the added "/" stops "/media/ab" from counting as inside
        // "/media/a". The longest match wins, so "/media/a/x" with roots "/" and "/media/a" gives
        // "/media/a".
        const bool inside = path == root || root == QStringLiteral("/") ||
                            path.startsWith(root + QLatin1Char('/'));
        if (inside && root.size() > best.size())
            best = root;
    }
    return best;
}

QStringList listSubfolders(const QString& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QString joinPath(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

std::vector<FolderEntry> folderListEntries(const QString& volumeRoot, const QString& folder) {
    std::vector<FolderEntry> out;
    const QString root = QDir::cleanPath(volumeRoot);
    const QString path = QDir::cleanPath(folder);
    out.push_back({root, root, 0, true});
    QString rest = path.mid(root.size());
    // When the folder is the root itself, or is not below it, the result is only the root line and
    // the root's subfolders.
    if (path == root || !path.startsWith(root))
        rest.clear();
    QString walked = root;
    int depth = 0;
    // Each part of the path becomes an open line one level deeper, so root "/" with folder "/a/b"
    // gives "/" at 0, "a" at 1, "b" at 2, and then b's subfolders at 3.
    for (const QString& part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        walked = joinPath(walked, part);
        out.push_back({walked, part, ++depth, true});
    }
    for (const QString& sub : listSubfolders(walked))
        out.push_back({joinPath(walked, sub), sub, depth + 1, false});
    return out;
}

} // namespace dv
