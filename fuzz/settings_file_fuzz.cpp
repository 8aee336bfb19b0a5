// The settings reader on a file of any content, and a write into it: the
// value written reads back, no other setting changes, and a value holding a
// line break leaves the file as it was. The input is the file, then the
// value after the separator.
#include "FuzzInput.h"

#include "core/common/IniFile.h"
#include "core/common/Settings.h"

#include <QFile>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value the reader gives back as it was written: no blanks at its ends
// (they are trimmed) and no enclosing quotes (they are dropped).
bool readsBackAsWritten(const QString& value) {
    if (value != value.trimmed())
        return false;
    return value.size() < 2 || !(value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) ||
           value.back() != value.front();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString& folder = dv::fuzz::freshScratchFolder();
    const QList<QByteArray> parts = dv::fuzz::splitInput(data, size);
    const QString path = folder + dv::kVaneIni;
    dv::fuzz::writeOrAbort(path, parts[0]);
    const QString value = parts.size() > 1 ? QString::fromUtf8(parts[1]) : QStringLiteral("/media/usb/");

    const dv::Settings settings(folder);
    const QString section = QStringLiteral("LOCO");
    const QString key = QStringLiteral("LASE");
    const QString otherSection = QStringLiteral("TEAMS");
    const QString otherKey = QStringLiteral("TEAMNAME");
    const QString otherBefore = settings.ReadIni(dv::kVaneIni, otherSection, otherKey);
    (void)settings.ReadIni(dv::kVaneIni, QStringLiteral("dELTA"), QStringLiteral("ddir"));
    const QByteArray before = fileBytes(path);

    dv::IniFile ini(path);
    const dv::Status written = ini.setValue(section, key, value);
    if (!dv::IniFile::fitsOnOneLine(section, key, value)) {
        if (written.ok() || fileBytes(path) != before)
            std::abort();
        return 0;
    }
    if (!written.ok())
        std::abort();
    if (readsBackAsWritten(value) && ini.value(section, key) != value)
        std::abort();
    if (settings.ReadIni(dv::kVaneIni, otherSection, otherKey) != otherBefore)
        std::abort();
    return 0;
}
