#pragma once

#include <QString>

namespace dv {

// The program's address: its help index, until it has a public site.
inline const QString kProgramAddress = QStringLiteral("https://dugvane.invalid/help");

// The year of the credit on printed pages.
constexpr int kCopyrightYear = 2000;

} // namespace dv
