#pragma once

#include "core/base/Status.h"

#include <QByteArray>
#include <QString>

namespace dv {

// The one way a file of the program is written. The content goes to a fresh
// temporary file beside the target (".<name>.XXXXXX", the name's stem cut
// where the whole would be longer than the folder takes), every write checked,
// synced and its size read back, and only then is it renamed over the
// target: a failed or interrupted save leaves the old file whole. A failure
// says the system's own cause ("No space left on device").
Status writeFileAtomically(const QString& path, const QByteArray& content);

// The same for a copy of another file (backup and restore).
Status copyFileAtomically(const QString& from, const QString& to);

// Renames an already written file over the target in one step; the target is
// never deleted first.
Status replaceFile(const QString& from, const QString& to);

// Deletes a file; one that is not there counts as deleted.
Status removeFile(const QString& path);

// True for the temporary file of a page or graph image whose write was cut
// off: ".<name>.XXXXXX" of a .htm, .jpg, .bmp, .gif or .wmf file.
bool isOutputLeftover(const QString& name);
// Removes such files from a folder (links as links); others stay.
void removeLeftoverOutputFiles(const QString& folder);

} // namespace dv
