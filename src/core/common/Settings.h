#pragma once

#include <QString>

namespace dv {

class AppPaths;
class Prompts;

inline const QString kNotSet = QStringLiteral("600");
inline const QString kVaneIni = QStringLiteral("vanedug.ini");

// The two settings routines every window uses. A file named without a folder
// lives in the settings folder. Nothing is cached: each read sees the file as
// it is now.
class Settings {
public:
    // A write that fails is told through prompts, when given.
    explicit Settings(QString settingsFolder, Prompts* prompts = nullptr);

    // The value, at most 127 characters, or "600" when the file, section or
    // key is missing or the value is empty. Callers compare with "600".
    QString ReadIni(const QString& file, const QString& section, const QString& key) const;

    // Note the order: the file comes last. A failure is told to the user,
    // with the file and the system's cause.
    void WriteIni(const QString& section, const QString& key, const QString& value, const QString& file) const;

    QString resolve(const QString& file) const;

private:
    QString m_folder;
    Prompts* m_prompts;
};

// The output folder of HTML pages and graph images (key ddir of vanedug.ini).
// Paths here use "/" as their separator.

// The program's own output folder: "<program folder>/Reports/".
QString programOutputFolder(const QString& programFolder);

// At start: "<program folder>/Reports/" when ddir is not set. The program's
// own output folder is made whenever it is missing, so that no dialog is
// told to open in a folder that is not there (it would open in the working
// folder, and write there).
void writeDefaultOutputFolder(const Settings& settings, const QString& programFolder);

// The folder a Save or Open dialog for pages and images opens on; when ddir
// is not set, the program folder (no closing "/") is stored and used. A ddir
// that names no folder (gone, a file, a pipe, a relative path) is left as it
// is, and the program's own output folder, made when missing, is used.
QString ReadOutputFolder(const Settings& settings, const QString& programFolder);

// The two steps of ReadOutputFolder, for the viewers, whose cancel rule
// works on the value as stored: the stored value (the program folder, stored,
// when ddir is not set), and the folder to open for it.
QString storedOutputFolder(const Settings& settings, const QString& programFolder);
QString usableOutputFolder(const QString& stored, const QString& programFolder);

// Removes the temporary files that cut-off page and image writes left in the
// output folder and in the program's own one, as the load does in a team
// folder: only the writer's own, never a look-alike, and nothing in a folder
// reached through a link.
void sweepOutputFolders(const Settings& settings, const QString& programFolder);

// Removes the temporary files that cut-off writes of Teams.ini left in the
// program folder and of vanedug.ini in the settings folder, by the rule of
// the other sweeps. Only those names go: the program folder's team folders,
// its lock file and anything else in it stay as they are, unlooked into.
void sweepSettingsFolders(const AppPaths& paths);

// Stores the folder of the chosen file, closing "/" included.
void RememberOutputFolder(const Settings& settings, const QString& chosenFile);

// The viewers' rule after a cancel or a failure: ddir is put back to the
// value read at the start, as it was written (a folder without a closing
// "/" stays that folder).
void restoreOutputFolderAfterCancel(const Settings& settings, const QString& valueReadAtStart);

} // namespace dv
