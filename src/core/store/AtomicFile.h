#pragma once

#include "core/common/Status.h"

#include <QByteArray>
#include <QString>

namespace dv {

// Writes the whole content to a fresh temporary file beside the target and
// renames it over the target, so a failed or interrupted save leaves the old
// file as it was.
Status writeFileAtomically(const QString& path, const QByteArray& content);

// Renames an already written file over the target in one step; the target is
// never deleted first.
Status replaceFile(const QString& from, const QString& to);

// Creates an empty file when none exists (a team's missing record files are
// created by the load); an existing file is left untouched.
bool ensureFileExists(const QString& path);

} // namespace dv
