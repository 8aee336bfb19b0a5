#pragma once

#include "core/base/Status.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace dv {

// The one way a file of the program is written. The content goes to a fresh
// temporary file beside the target (".<name>.dugvane-XXXXXX", the name's stem
// cut where the whole would be longer than the folder takes), every write
// checked, synced and its size read back, and only then is it renamed over
// the target: a failed or interrupted save leaves the old file whole. A
// target the user made read-only is not replaced: the write fails as a write
// into it would. A failure says the system's own cause ("No space left on
// device", "Permission denied").
// When the path is a step of a longer save (a file written now to be renamed
// over `original` later), a failure names `original`, the file the user
// knows, never the step. The file keeps the permission bits of the regular
// file it replaces, or of `original` when given; a file made new, or one
// that replaces anything but a regular file, gets what any program's new
// file gets (0666 less the umask).
Status writeFileAtomically(const QString& path, const QByteArray& content,
                           const QString& original = QString());

// The same for a copy of another file (backup and restore). A copy that
// replaces a regular file keeps that file's bits, as a save does; one made
// new takes the source's bits less the umask, as cp gives them, but is
// always readable and writable by its owner.
Status copyFileAtomically(const QString& from, const QString& to);

// Makes the folder copies of the folder `source`'s files go into, when it is
// missing: with `source`'s bits less the umask, as cp -r makes it, but always
// listable and writable by its owner. A folder already there keeps its own.
// True when `path` is a folder afterwards.
bool makeFolderLike(const QString& path, const QString& source);

// Renames an already written file over the target in one step; the target is
// never deleted first, and never replaced when it is read-only.
Status replaceFile(const QString& from, const QString& to);

// Deletes a file; one that is not there counts as deleted.
Status removeFile(const QString& path);

// The name of the target a name of the writer's temporary files was made
// for (its stem maybe cut, its extension whole); nothing for any other name.
std::optional<QString> temporaryTargetName(const QString& name);

// True for the temporary file of a page or graph image whose write was cut
// off: the writer's temporary name of a .htm, .jpg, .bmp, .gif or .wmf file.
bool isOutputLeftover(const QString& name);

// Deletes from an open folder the entries whose names isLeftover accepts,
// and of those only plain files of this user with no second name: a link,
// folder or pipe is never deleted or followed. folderPath names the folder
// in failure reports of the test hook.
void removeOwnLeftovers(int folderFd, bool (*isLeftover)(const QString& name), const QString& folderPath);
// The same for a folder named by its path; a folder that is a link is left
// alone.
void removeLeftoversIn(const QString& folder, bool (*isLeftover)(const QString& name));
// removeLeftoversIn for the output leftovers.
void removeLeftoverOutputFiles(const QString& folder);

} // namespace dv
