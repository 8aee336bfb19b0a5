#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace dv {

// A mounted volume as the drive list shows it.
struct Volume {
    QString root;  // its mount folder, "/" for the system volume
    QString label; // what the list shows
    bool ready = true;
};

// The mounted volumes, removable ones included, the system volume first.
std::vector<Volume> listVolumes();

// The volume root that holds the folder (the longest root that is a prefix
// of its path); empty when none of the roots does.
QString volumeRootOf(const std::vector<Volume>& volumes, const QString& folder);

// The names of the subfolders of a folder, sorted by name without regard to
// case; hidden folders are left out.
QStringList listSubfolders(const QString& folder);

// One line of the folder list: the folders from the volume root down to the
// folder shown (open), then the subfolders of the folder shown.
struct FolderEntry {
    QString path;
    QString label;
    int depth = 0;
    bool open = false;
};

// The lines of the folder list for a folder below a volume root.
std::vector<FolderEntry> folderListEntries(const QString& volumeRoot, const QString& folder);

// "/a/b" + "c" and "/" + "c" alike, with one "/" between.
QString joinPath(const QString& folder, const QString& name);

} // namespace dv
