#pragma once

#include <QString>

namespace dv {

inline const QString kNotSet = QStringLiteral("600");
inline const QString kVaneIni = QStringLiteral("vanedug.ini");

// The two settings routines every window uses. A file named without a folder
// lives in the settings folder. Nothing is cached: each read sees the file as
// it is now.
class Settings {
public:
    explicit Settings(QString settingsFolder);

    // The value, at most 127 characters, or "600" when the file, section or
    // key is missing or the value is empty. Callers compare with "600".
    QString ReadIni(const QString& file, const QString& section, const QString& key) const;

    // Note the order: the file comes last. Failures are not reported.
    void WriteIni(const QString& section, const QString& key, const QString& value, const QString& file) const;

    QString resolve(const QString& file) const;

private:
    QString m_folder;
};

// The output folder of HTML pages and graph images (key ddir of vanedug.ini).
// Paths here use "/" as their separator.

// At start: "<program folder>/Reports/" when ddir is not set; the folder is
// not created.
void writeDefaultOutputFolder(const Settings& settings, const QString& programFolder);

// The folder a Save or Open dialog for pages and images opens on; when ddir
// is not set, the program folder (no closing "/") is stored and used.
QString ReadOutputFolder(const Settings& settings, const QString& programFolder);

// Stores the folder of the chosen file, closing "/" included.
void RememberOutputFolder(const Settings& settings, const QString& chosenFile);

// The viewers' rule after a cancel or a failure: ddir becomes the value read
// at the start cut after its last "/" (a folder ending in "/" is unchanged,
// the program folder becomes its parent, a value without "/" becomes empty).
void restoreOutputFolderAfterCancel(const Settings& settings, const QString& valueReadAtStart);

} // namespace dv
