#pragma once

#include "core/store/LoadTeam.h"
#include "core/store/TeamStore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace dv::fuzz {

// One input carries several files: their contents follow each other,
// separated by this marker (it is in each harness's dictionary, so the
// fuzzer adds and removes files as readily as it changes bytes).
inline constexpr char kSeparator[] = "|DAX|";

inline QList<QByteArray> splitInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArrayView marker(kSeparator);
    QList<QByteArray> parts;
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = input.indexOf(marker, start);
        if (at < 0) {
            parts.append(input.sliced(start).toByteArray());
            return parts;
        }
        parts.append(input.sliced(start, at - start).toByteArray());
        start = at + marker.size();
    }
}

// A folder that lives as long as the fuzzer, emptied before every run: a file
// left by one input (a lineup of another game, a file the load created) must
// not change what the next input does, or a crash would not reproduce alone.
inline const QString& freshScratchFolder() {
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    static const QString path = dir.path() + QLatin1Char('/');
    QDir folder(path);
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!QFile::remove(folder.filePath(name)) && !QDir(folder.filePath(name)).removeRecursively())
            std::abort();
    }
    return path;
}

inline void writeOrAbort(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// The input's parts written to the folder's files in their order; a file
// without a part stays missing.
template <std::size_t N>
void writeParts(const QString& folder, const QList<QByteArray>& parts, const QString (&files)[N]) {
    for (std::size_t i = 0; i < N && qsizetype(i) < parts.size(); ++i)
        writeOrAbort(folder + files[i], parts[qsizetype(i)]);
}

// The team of a fresh scratch folder whose files are the input's parts;
// false when it does not load.
template <std::size_t N>
bool loadTeamFromInput(const uint8_t* data, size_t size, const QString (&files)[N], TeamStore& team) {
    const QString& folder = freshScratchFolder();
    writeParts(folder, splitInput(data, size), files);
    team.TeamFolder = folder;
    static const QDateTime now(QDate(2004, 6, 1), QTime(12, 0));
    return bool(LoadTeam(team, now));
}

} // namespace dv::fuzz
