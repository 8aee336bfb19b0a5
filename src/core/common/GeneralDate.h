#pragma once

#include <QDateTime>
#include <QString>

namespace dv {

// A date and time as printed on pages: the short date, a blank, the time
// with seconds (6/10/2004 12:00:00 PM).
QString generalDateText(const QDateTime& when);

} // namespace dv
