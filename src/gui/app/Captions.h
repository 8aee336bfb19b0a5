#pragma once

#include <QString>

namespace dv {

// The main window's caption, to which the last team is added.
inline const QString kVersionCaption = QStringLiteral("Baseball Dugvane Version 6.531");

} // namespace dv
