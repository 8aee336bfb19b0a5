#include "core/common/Settings.h"

#include "core/common/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace dv {

namespace {
const QString kOutputSection = QStringLiteral("dELTA");
const QString kOutputKey = QStringLiteral("ddir");
constexpr int kBufferChars = 127; // a 128-character buffer less its NUL
} // namespace

Settings::Settings(QString settingsFolder) : m_folder(std::move(settingsFolder)) {}

QString Settings::resolve(const QString& file) const {
    if (file.contains(QLatin1Char('/')))
        return file;
    return QDir(m_folder).filePath(file);
}

QString Settings::ReadIni(const QString& file, const QString& section, const QString& key) const {
    const auto v = IniFile(resolve(file)).value(section, key);
    if (!v || v->isEmpty() || v->front() == QChar(0))
        return kNotSet;
    QString text = v->left(kBufferChars);
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

void Settings::WriteIni(const QString& section, const QString& key, const QString& value,
                        const QString& file) const {
    IniFile ini(resolve(file));
    (void)ini.setValue(section, key, value);
}

void writeDefaultOutputFolder(const Settings& settings, const QString& programFolder) {
    if (settings.ReadIni(kVaneIni, kOutputSection, kOutputKey) == kNotSet)
        settings.WriteIni(kOutputSection, kOutputKey, programFolder + QStringLiteral("/Reports/"), kVaneIni);
}

QString ReadOutputFolder(const Settings& settings, const QString& programFolder) {
    QString v = settings.ReadIni(kVaneIni, kOutputSection, kOutputKey);
    if (v == kNotSet) {
        v = programFolder;
        settings.WriteIni(kOutputSection, kOutputKey, v, kVaneIni);
    }
    return v;
}

void RememberOutputFolder(const Settings& settings, const QString& chosenFile) {
    const qsizetype slash = chosenFile.lastIndexOf(QLatin1Char('/'));
    settings.WriteIni(kOutputSection, kOutputKey, chosenFile.left(slash + 1), kVaneIni);
}

void restoreOutputFolderAfterCancel(const Settings& settings, const QString& valueReadAtStart) {
    const qsizetype slash = valueReadAtStart.lastIndexOf(QLatin1Char('/'));
    settings.WriteIni(kOutputSection, kOutputKey, valueReadAtStart.left(slash + 1), kVaneIni);
}

} // namespace dv
