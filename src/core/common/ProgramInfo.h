#pragma once

#include <QString>

namespace dv {

// The program's address, credited on printed and HTML pages. The program
// has no public site yet, so the main window's "Visit our Web site" opens
// the help index that ships with it instead.
inline const QString kProgramAddress = QStringLiteral("https://dugvane.invalid/");

// The year of the credit on printed pages.
constexpr int kCopyrightYear = 2000;

} // namespace dv
