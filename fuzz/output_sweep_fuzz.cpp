// The start's sweeps of the output folders and of the settings files'
// folders, and the load's sweep of a team folder, on a folder of any names
// and kinds of entry: the temporary files that cut-off writes left go, and
// nothing else does. A file, folder, pipe, link or second name of a file
// stays whatever its name (a plain file of the writer's own shape excepted,
// which is indistinguishable from a leftover by design), nothing outside the
// folder is touched, and a Reports that is a link to a folder elsewhere is
// not swept at all.
//
// The input: a first part whose first byte chooses the folder (0 and 1: the
// program's Reports, a real folder or a link to a folder elsewhere; 2: the
// folder ddir names; 3: a team folder, swept by the load; 4: the program
// folder, where Teams.ini is; 5: the settings folder, where vanedug.ini is;
// the byte is taken modulo 6), then one part per entry: a byte for its kind,
// then its name.
#include "FuzzInput.h"

#include "core/common/Settings.h"
#include "core/platform/AppPaths.h"
#include "core/store/AtomicFile.h"
#include "core/store/FileCalls.h"
#include "core/store/TeamFolders.h"

#include <QFileInfo>

#include <cerrno>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

enum class Kind { File, Folder, Fifo, LinkToFile, LinkToFolder, SecondName, CutOffWrite, Count };

struct Entry {
    Kind kind;
    QString path;
    // A plain file of the writer's shape, or of a name a deletion writes
    // through, is a leftover as far as anyone can tell, and may go.
    bool mayGo = false;
};

// A name the folder can hold: no "/" or NUL, not "." or "..", short enough
// that the writer's temporary name beside it is not cut.
QByteArray usableName(QByteArray name) {
    name.replace('/', '_').replace('\0', '_');
    name.truncate(200);
    if (name.isEmpty() || name == "." || name == "..")
        return {};
    return name;
}

// What a save cut off before its rename leaves: the temporary file, whose
// path is given back (empty when the write failed before it had one). It is
// cut off at its sync, which a real sync would make a thousand times slower.
QString leaveCutOffWrite(const QString& target) {
    QString temporary;
    dv::setFileFaultHook([&](dv::FileCall call, const QString& path) {
        if (call == dv::FileCall::Write)
            temporary = path;
        return call == dv::FileCall::Fsync || call == dv::FileCall::Unlink ? EIO : 0;
    });
    (void)dv::writeFileAtomically(target, "cut off");
    dv::setFileFaultHook(nullptr);
    return temporary;
}

bool make(const Entry& e, const QString& outsideFile, const QString& outsideFolder) {
    const QByteArray p = QFile::encodeName(e.path);
    switch (e.kind) {
    case Kind::File: {
        QFile f(e.path);
        return f.open(QIODevice::NewOnly) && f.write("theirs") == 6;
    }
    case Kind::Folder:
        return ::mkdir(p.constData(), 0755) == 0;
    case Kind::Fifo:
        return ::mkfifo(p.constData(), 0644) == 0;
    case Kind::LinkToFile:
        return ::symlink(QFile::encodeName(outsideFile).constData(), p.constData()) == 0;
    case Kind::LinkToFolder:
        return ::symlink(QFile::encodeName(outsideFolder).constData(), p.constData()) == 0;
    case Kind::SecondName:
        return ::link(QFile::encodeName(outsideFile).constData(), p.constData()) == 0;
    case Kind::CutOffWrite:
    case Kind::Count:
        break;
    }
    return false;
}

bool stillThere(const Entry& e) {
    struct stat info {};
    if (::lstat(QFile::encodeName(e.path).constData(), &info) != 0)
        return false;
    switch (e.kind) {
    case Kind::File:
        return S_ISREG(info.st_mode);
    case Kind::Folder:
        return S_ISDIR(info.st_mode);
    case Kind::Fifo:
        return S_ISFIFO(info.st_mode);
    case Kind::LinkToFile:
    case Kind::LinkToFolder:
        return S_ISLNK(info.st_mode);
    case Kind::SecondName:
        return S_ISREG(info.st_mode) && info.st_nlink >= 2;
    case Kind::CutOffWrite:
    case Kind::Count:
        break;
    }
    return true;
}

bool endsWithAny(const QString& name, std::initializer_list<const char*> endings, Qt::CaseSensitivity cs) {
    for (const char* ending : endings) {
        if (name.endsWith(QLatin1String(ending), cs))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString& scratch = dv::fuzz::freshScratchFolder();
    const QList<QByteArray> parts = dv::fuzz::splitInput(data, size);
    const int where = parts[0].isEmpty() ? 0 : uchar(parts[0][0]) % 6;
    const bool throughLink = where == 1;
    const bool teamFolder = where == 3;
    const bool programFolder = where == 4;
    const bool settingsFiles = where == 5;

    const QString program = scratch + QStringLiteral("prog");
    const QString reports = program + QStringLiteral("/Reports");
    const QString elsewhere = scratch + QStringLiteral("elsewhere");
    const QString outsideFile = scratch + QStringLiteral("photo.jpg");
    const QString outsideFolder = scratch + QStringLiteral("album");
    QString folder = reports;
    if (!QDir().mkpath(program) || !QDir().mkpath(elsewhere) || !QDir().mkpath(outsideFolder))
        std::abort();
    dv::fuzz::writeOrAbort(outsideFile, "the user's");
    if (throughLink) {
        if (::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(reports).constData()) != 0)
            std::abort();
    } else if (where == 2 || teamFolder) {
        folder = scratch + QStringLiteral("pages");
    } else if (programFolder) {
        folder = program;
    } else if (settingsFiles) {
        folder = scratch + QStringLiteral("cfg");
    }
    if (!QDir().mkpath(folder))
        std::abort();
    // The settings of each choice are written once, outside the scratch
    // folder: each write is synced, which would slow every run down.
    static QTemporaryDir settingsFolders;
    const QString settingsFolder = settingsFolders.filePath(QString::number(where));
    const dv::Settings settings(settingsFolder);
    if (!QFileInfo::exists(settingsFolder + QLatin1Char('/') + dv::kVaneIni))
        settings.WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), folder + QLatin1Char('/'),
                          dv::kVaneIni);

    std::vector<Entry> entries;
    QStringList leftovers;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray name = usableName(parts[i].mid(1));
        if (parts[i].isEmpty() || name.isEmpty())
            continue;
        const Kind kind = Kind(uchar(parts[i][0]) % uchar(Kind::Count));
        const QString path = folder + QLatin1Char('/') + QFile::decodeName(name);
        if (kind != Kind::CutOffWrite) {
            static const QStringList fixedTeamNames = {dv::kRosterTempFile, dv::kStatsRemovalFile,
                                                       dv::kScheduleTempFile, dv::kStatsTempFile};
            const QString fileName = QFileInfo(path).fileName();
            const bool ownShape = fileName.contains(QLatin1String(".dugvane-")) ||
                                  (teamFolder && fixedTeamNames.contains(fileName));
            const Entry e{kind, path, kind == Kind::File && ownShape && !throughLink};
            if (make(e, outsideFile, outsideFolder))
                entries.push_back(e);
            continue;
        }
        const QString temporary = leaveCutOffWrite(path);
        if (temporary.isEmpty())
            continue;
        const QString target = QFileInfo(path).fileName();
        bool swept = false;
        if (teamFolder)
            swept = endsWithAny(target, {".dax", ".dap"}, Qt::CaseSensitive);
        else if (programFolder)
            swept = target == dv::kTeamsIni;
        else if (settingsFiles)
            swept = target == dv::kVaneIni;
        else
            swept = !throughLink &&
                    endsWithAny(target, {".htm", ".jpg", ".bmp", ".gif", ".wmf"}, Qt::CaseInsensitive);
        if (swept)
            leftovers << temporary;
        else
            entries.push_back({Kind::File, temporary});
    }

    if (teamFolder) {
        dv::TeamStore team;
        team.TeamFolder = folder + QLatin1Char('/');
        static const QDateTime now(QDate(2004, 6, 1), QTime(12, 0));
        (void)dv::LoadTeam(team, now);
    } else if (programFolder || settingsFiles) {
        dv::sweepSettingsFolders(dv::AppPaths(program, scratch + QStringLiteral("cfg")));
    } else {
        dv::sweepOutputFolders(settings, program);
    }

    for (const QString& path : leftovers) {
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            std::abort();
    }
    for (const Entry& e : entries) {
        if (!e.mayGo && !stillThere(e))
            std::abort();
    }
    if (!QFileInfo(outsideFile).isFile() || !QFileInfo(outsideFolder).isDir())
        std::abort();
    return 0;
}
