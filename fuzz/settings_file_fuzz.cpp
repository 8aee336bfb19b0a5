// The settings reader on a file of any content, and the settings write into
// it of any section, key and value: the value written reads back, no other
// setting changes, a value holding a line break leaves the file as it was,
// and a file made read-only stays as it was while the user is told the
// system's cause. The input is the file, then the value, the section, the
// key and a byte whose lowest bit makes the file read-only, each after the
// separator; a missing part takes a setting the program writes.
#include "FuzzInput.h"

#include "core/common/IniFile.h"
#include "core/common/Settings.h"
#include "core/platform/Prompts.h"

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

// Names the format can hold, which every name the program writes is: a
// section without "]" and a key that reads as a key, neither with blanks at
// its ends. Others are written too, but a line such as "[TEAMS]=x" reads as a
// section of its own, so nothing is asked of what they read back.
bool holdsSection(const QString& section) {
    return section == section.trimmed() && !section.contains(QLatin1Char(']'));
}

bool holdsKey(const QString& key) {
    return !key.isEmpty() && key == key.trimmed() && !key.contains(QLatin1Char('=')) &&
           !key.startsWith(QLatin1Char(';')) && !key.startsWith(QLatin1Char('['));
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

class RecordingPrompts : public dv::Prompts {
public:
    Answer ask(const dv::Asker&, Icon, const QString&, const QString& text, Buttons) override {
        told << text;
        return Answer::Ok;
    }
    void beep() override {}
    QStringList told;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString& folder = dv::fuzz::freshScratchFolder();
    const QList<QByteArray> parts = dv::fuzz::splitInput(data, size);
    const QString path = folder + dv::kVaneIni;
    dv::fuzz::writeOrAbort(path, parts[0]);
    const auto part = [&](qsizetype i, const char* otherwise) {
        return parts.size() > i ? QString::fromUtf8(parts[i]) : QString::fromUtf8(otherwise);
    };
    const QString value = part(1, "/media/usb/");
    const QString section = part(2, "LOCO");
    const QString key = part(3, "LASE");
    const bool readOnly = parts.size() > 4 && !parts[4].isEmpty() && (parts[4][0] & 1);

    RecordingPrompts prompts;
    const dv::Settings settings(folder, &prompts);
    const QString otherSection = QStringLiteral("TEAMS");
    const QString otherKey = QStringLiteral("TEAMNAME");
    const QString otherBefore = settings.ReadIni(dv::kVaneIni, otherSection, otherKey);
    (void)settings.ReadIni(dv::kVaneIni, QStringLiteral("dELTA"), QStringLiteral("ddir"));
    const QByteArray before = fileBytes(path);
    if (readOnly && !QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup))
        std::abort();

    settings.WriteIni(section, key, value, dv::kVaneIni);
    const bool written = prompts.told.isEmpty();
    if (readOnly) {
        // Put back, so the scratch folder can be emptied for the next input.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (written || fileBytes(path) != before)
            std::abort();
        if (dv::IniFile::fitsOnOneLine(section, key, value) &&
            !prompts.told.front().endsWith(QStringLiteral(": Permission denied")))
            std::abort();
        return 0;
    }
    if (!dv::IniFile::fitsOnOneLine(section, key, value)) {
        if (written || fileBytes(path) != before)
            std::abort();
        return 0;
    }
    if (!written)
        std::abort();
    if (!holdsSection(section) || !holdsKey(key))
        return 0;
    const dv::IniFile ini(path);
    if (readsBackAsWritten(value) && ini.value(section, key) != value)
        std::abort();
    if (!(same(section, otherSection) && same(key, otherKey)) &&
        settings.ReadIni(dv::kVaneIni, otherSection, otherKey) != otherBefore)
        std::abort();
    return 0;
}
