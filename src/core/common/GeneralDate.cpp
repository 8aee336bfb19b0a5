/*
 * The C locale keeps the text the same under any system locale.
 */
#include "core/common/GeneralDate.h"

#include <QLocale>

namespace dv {

QString generalDateText(const QDateTime& when) {
    return QLocale::c().toString(when, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

} // namespace dv
