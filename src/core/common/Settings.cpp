/*
 * Reads and writes single INI values, sending a bare file name to the settings folder. On top of
 * that it builds the output-folder setting, key ddir of section dELTA in vanedug.ini: defaulted at
 * start, read back, remembered from a chosen file and put back after a cancel. A read returns
 * "600" for anything unset, so every caller compares with that marker. The sweeps hand the output
 * folders and the settings folders to the shared leftover removers.
 */
#include "core/common/Settings.h"

#include "core/common/IniFile.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Prompts.h"
#include "core/store/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

namespace dv {

namespace {
const QString kOutputSection = QStringLiteral("dELTA");
const QString kOutputKey = QStringLiteral("ddir");
constexpr int kBufferChars = 127; // a 128-character buffer less its NUL
} // namespace

Settings::Settings(QString settingsFolder, Prompts* prompts)
    : m_folder(std::move(settingsFolder)), m_prompts(prompts) {}

QString Settings::resolve(const QString& file) const {
    // Any "/" marks a path, which is taken as given: "sub/a.ini" is not put under the settings
    // folder, while "vanedug.ini" is.
    if (file.contains(QLatin1Char('/')))
        return file;
    return QDir(m_folder).filePath(file);
}

QString Settings::ReadIni(const QString& file, const QString& section, const QString& key) const {
    const auto v = IniFile(resolve(file)).value(section, key);
    // A value that starts with NUL counts as unset, like an empty one. A stored "600" comes back
    // equal to the marker, so callers cannot tell it from an unset value.
    if (!v || v->isEmpty() || v->front() == QChar(0))
        return kNotSet;
    // The 127-character cap is applied before the NUL cut: a 200-character value returns its first
    // 127 characters, and "ab", NUL, "cd" returns "ab".
    QString text = v->left(kBufferChars);
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

void Settings::WriteIni(const QString& section, const QString& key, const QString& value,
                        const QString& file) const {
    IniFile ini(resolve(file));
    const Status written = ini.setValue(section, key, value);
    // Settings are written deep inside many commands, none of which hands
    // its window down this far: the message stands over the window in front.
    if (!written && m_prompts)
        m_prompts->tell(Asker{}, Prompts::Icon::Warning, QString(),
                        QStringLiteral("The setting %1 could not be saved, and will not be remembered.\n%2")
                            .arg(key, written.error()));
}

QString programOutputFolder(const QString& programFolder) {
    return programFolder + QStringLiteral("/Reports/");
}

namespace {

// The program's own output folder, made when missing; the program folder
// when even that cannot be (a file in its place).
QString madeProgramOutputFolder(const QString& programFolder) {
    const QString folder = programOutputFolder(programFolder);
    // mkpath is followed by an isDir check, so the path is returned only when a folder really
    // stands there.
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
        return folder;
    return programFolder;
}

bool isFolder(const QString& path) {
    const QFileInfo info(path);
    // A relative ddir is refused even when it names a folder under the working folder.
    return info.isAbsolute() && info.isDir();
}

} // namespace

void writeDefaultOutputFolder(const Settings& settings, const QString& programFolder) {
    // Only an unset ddir is written, so a user's choice survives every start; the folder is made
    // whether or not anything was written.
    if (settings.ReadIni(kVaneIni, kOutputSection, kOutputKey) == kNotSet)
        settings.WriteIni(kOutputSection, kOutputKey, programOutputFolder(programFolder), kVaneIni);
    (void)madeProgramOutputFolder(programFolder);
}

QString storedOutputFolder(const Settings& settings, const QString& programFolder) {
    QString v = settings.ReadIni(kVaneIni, kOutputSection, kOutputKey);
    if (v == kNotSet) {
        v = programFolder;
        settings.WriteIni(kOutputSection, kOutputKey, v, kVaneIni);
    }
    return v;
}

QString usableOutputFolder(const QString& stored, const QString& programFolder) {
    return isFolder(stored) ? stored : madeProgramOutputFolder(programFolder);
}

QString ReadOutputFolder(const Settings& settings, const QString& programFolder) {
    return usableOutputFolder(storedOutputFolder(settings, programFolder), programFolder);
}

void sweepOutputFolders(const Settings& settings, const QString& programFolder) {
    const QString stored = settings.ReadIni(kVaneIni, kOutputSection, kOutputKey);
    const QString own = programOutputFolder(programFolder);
    removeLeftoverOutputFiles(own);
    // The program's own folder is always swept. QDir equality compares folders rather than
    // spellings, so a ddir of "<program folder>/Reports" without the closing "/" is not swept a
    // second time; any other stored value is swept only when it is an absolute folder.
    if (stored != kNotSet && isFolder(stored) && QDir(stored) != QDir(own))
        removeLeftoverOutputFiles(stored);
}

namespace {

bool isTeamsIniLeftover(const QString& name) {
    // A name counts only when temporaryTargetName maps it to kTeamsIni. Each folder gets its own
    // predicate, so a vanedug.ini leftover in the program folder stays.
    return temporaryTargetName(name) == kTeamsIni;
}

bool isVaneIniLeftover(const QString& name) {
    return temporaryTargetName(name) == kVaneIni;
}

} // namespace

void sweepSettingsFolders(const AppPaths& paths) {
    removeLeftoversIn(paths.programFolder(), isTeamsIniLeftover);
    removeLeftoversIn(paths.settingsFolder(), isVaneIniLeftover);
}

void RememberOutputFolder(const Settings& settings, const QString& chosenFile) {
    // Everything up to the last "/" is kept: "C:/Teams/Out/Hawks.htm" stores "C:/Teams/Out/". A
    // path without "/" gives slash -1 and stores the empty value, which ReadIni later reports as
    // "600".
    const qsizetype slash = chosenFile.lastIndexOf(QLatin1Char('/'));
    settings.WriteIni(kOutputSection, kOutputKey, chosenFile.left(slash + 1), kVaneIni);
}

// A start value of "600" is written back literally, and it then reads as unset again.
void restoreOutputFolderAfterCancel(const Settings& settings, const QString& valueReadAtStart) {
    // Unchanged since the start (a cancel): nothing is written, so the
    // setting stays exactly as the user wrote it, however long.
    if (settings.ReadIni(kVaneIni, kOutputSection, kOutputKey) != valueReadAtStart)
        settings.WriteIni(kOutputSection, kOutputKey, valueReadAtStart, kVaneIni);
}

} // namespace dv
