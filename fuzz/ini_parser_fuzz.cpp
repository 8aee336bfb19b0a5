// The settings parser takes any text, and a value it writes reads back.
#include "core/common/IniFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString content = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)dv::IniFile::find(content, QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"));
    const QString written =
        dv::IniFile::withValue(content, QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), QStringLiteral("v"));
    if (dv::IniFile::find(written, QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME")) != QStringLiteral("v"))
        std::abort();
    return 0;
}
