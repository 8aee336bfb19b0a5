#include "core/common/Settings.h"
#include "core/platform/AppPaths.h"
#include "core/schedule/ScheduleStore.h"
#include "core/session/Session.h"
#include "core/stats/StatsFile.h"
#include "core/stats/StatsGrid.h"
#include "core/store/AtomicFile.h"
#include "core/store/LoadTeam.h"
#include "core/store/RegularFile.h"
#include "core/store/TeamFolders.h"
#include "core/store/TeamStore.h"
#include "core/team/TeamRecords.h"
#include "support/Builders.h"
#include "support/TempTeam.h"
#include "support/Umask.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dv;
using namespace dv::test;

namespace {

std::string octal(int mode) {
    return QStringLiteral("0%1").arg(mode, 3, 8, QLatin1Char('0')).toStdString();
}

// The bits of the file at path, in octal, a link not followed.
std::string modeAt(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "missing";
    return S_ISREG(info.st_mode) ? octal(int(info.st_mode & 07777)) : "not a file";
}

bool chmodTo(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A team of three players and three games, each with its statistics, and
// both settings files, every file at one mode.
struct PrivateTeam {
    explicit PrivateTeam(mode_t mode) {
        folder
            .withPlayers({aPlayer().named("Ann", "Lee").id(1), aPlayer().named("Bo", "Ray").id(2),
                          aPlayer().named("Cy", "Orr").id(3)})
            .withSchedule({aGame(1).on(2004, 5, 1), aGame(2).on(2004, 6, 1), aGame(3).on(2004, 7, 1)})
            .withStats({statsFor(1), statsFor(2), statsFor(3)});
        team.TeamFolder = folder.folder();
        EXPECT_TRUE(LoadTeam(team, QDateTime(QDate(2004, 6, 10), QTime(12, 0))));
        settings.WriteIni(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), QStringLiteral("\\Hawks\\"),
                          paths.teamsIni());
        settings.WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), QStringLiteral("/pages/"),
                          kVaneIni);
        for (const QString& name : {kAdminFile, kRosterFile, kPlayerCounterFile, kScheduleFile, kStatsFile})
            EXPECT_TRUE(chmodTo(folder.file(name), mode)) << name.toStdString();
        EXPECT_TRUE(chmodTo(paths.teamsIni(), mode));
        EXPECT_TRUE(chmodTo(settings.resolve(kVaneIni), mode));
    }

    TempTeam folder;
    TeamStore team;
    Session session;
    QTemporaryDir settingsFolder;
    AppPaths paths{folder.programFolder(), settingsFolder.path()};
    Settings settings{paths.settingsFolder()};
};

} // namespace

// A coach who keeps the roster private keeps it private through every save:
// a plain rewrite, and the deletions that write the remaining records to a
// file of their own and rename it over the original. The bits kept are the
// file's, whatever the umask says (0640 under 077 stays 0640).
TEST(SavedFileModes, EverySaveKeepsTheBitsOfTheFileItReplaces) {
    struct SaveKind {
        const char* name;
        std::function<Status(PrivateTeam&)> save;
        std::function<QStringList(const PrivateTeam&)> files;
    };
    const auto inTeam = [](std::initializer_list<QString> names) {
        return [names](const PrivateTeam& t) {
            QStringList files;
            for (const QString& name : names)
                files << t.folder.file(name);
            return files;
        };
    };
    const std::vector<SaveKind> kinds = {
        {"a player saved",
         [](PrivateTeam& t) {
             PlayerValues v;
             v.FirstName = QStringLiteral("Ann");
             v.LastName = QStringLiteral("Lee-Orr");
             return SavePlayer(t.team, 1, v).status;
         },
         inTeam({kRosterFile})},
        {"Remove Player", [](PrivateTeam& t) { return RemovePlayer(t.team, 2); }, inTeam({kRosterFile})},
        {"a game with statistics deleted",
         [](PrivateTeam& t) { return ScheduleStore(t.team).deleteEntry(1, t.session); },
         inTeam({kScheduleFile, kStatsFile})},
        {"statistics deleted",
         [](PrivateTeam& t) {
             Session session;
             StatsGrid grid(session, {1, 2, 3}, {"Ann", "Bo", "Cy"}, 9);
             return DeleteStatsRecord(grid, t.team, 0);
         },
         inTeam({kStatsFile})},
        {"Teams.ini",
         [](PrivateTeam& t) {
             t.settings.WriteIni(QStringLiteral("LOCO"), QStringLiteral("LASE"),
                                 QStringLiteral("/media/usb/"), t.paths.teamsIni());
             return Status::success();
         },
         [](const PrivateTeam& t) { return QStringList{t.paths.teamsIni()}; }},
        {"vanedug.ini",
         [](PrivateTeam& t) {
             t.settings.WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"),
                                 QStringLiteral("/elsewhere/"), kVaneIni);
             return Status::success();
         },
         [](const PrivateTeam& t) { return QStringList{t.settings.resolve(kVaneIni)}; }},
    };
    const struct {
        mode_t umask;
        int mode;
    } settingsOfTheUser[] = {{077, 0600}, {022, 0600}, {077, 0640}};

    for (const auto& user : settingsOfTheUser) {
        const Umask mask(user.umask);
        for (const SaveKind& kind : kinds) {
            SCOPED_TRACE(testing::Message() << kind.name << ", umask " << octal(int(user.umask)) << ", files "
                                            << octal(user.mode));
            PrivateTeam t(mode_t(user.mode));
            const Status saved = kind.save(t);
            ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
            for (const QString& file : kind.files(t))
                EXPECT_EQ(modeAt(file), octal(user.mode)) << file.toStdString();
        }
    }
}

// A file the program makes new is made as any program's: 0666 less the
// umask, whether it is written whole, made empty for a table the team has
// never written, or a settings file written for the first time.
TEST(SavedFileModes, NewFilesFollowTheUmask) {
    const struct {
        mode_t umask;
        int mode;
    } cases[] = {{077, 0600}, {022, 0644}, {002, 0664}};
    for (const auto& c : cases) {
        SCOPED_TRACE("umask " + octal(int(c.umask)));
        const Umask mask(c.umask);
        QTemporaryDir dir;
        const QString written = dir.filePath(QStringLiteral("Hawks-Schedule.htm"));
        ASSERT_TRUE(writeFileAtomically(written, "page").ok());
        EXPECT_EQ(modeAt(written), octal(c.mode));

        const QString created = dir.filePath(kFieldsFile);
        ASSERT_TRUE(createIfMissing(created));
        EXPECT_EQ(modeAt(created), octal(c.mode));

        Settings(dir.path())
            .WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), QStringLiteral("/p/"), kVaneIni);
        EXPECT_EQ(modeAt(dir.filePath(kVaneIni)), octal(c.mode));
    }
}

// A vanedug.ini that is a link to a device, or a pipe, is replaced by a file
// of the umask's mode: their bits (0666 for /dev/null) belong to no file of
// the user's. A link to a regular file lends that file's bits, as the file
// would.
TEST(SavedFileModes, OnlyARegularFileLendsItsBits) {
    const Umask mask(077);
    QTemporaryDir elsewhere;
    const QString privateNotes = elsewhere.filePath(QStringLiteral("vanedug.ini"));
    ASSERT_TRUE(QFile(privateNotes).open(QIODevice::WriteOnly));
    ASSERT_TRUE(chmodTo(privateNotes, 0640));

    const struct {
        const char* name;
        std::function<bool(const QString& path)> make;
        int mode;
    } cases[] = {
        {"link to /dev/null", [](const QString& p) { return QFile::link(QStringLiteral("/dev/null"), p); },
         0600},
        {"pipe",
         [](const QString& p) {
             return ::mkfifo(QFile::encodeName(p).constData(), 0666) == 0 && chmodTo(p, 0666);
         },
         0600},
        {"link to a file of 0640", [&](const QString& p) { return QFile::link(privateNotes, p); }, 0640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString ini = dir.filePath(kVaneIni);
        ASSERT_TRUE(c.make(ini));
        Settings(dir.path())
            .WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), QStringLiteral("/p/"), kVaneIni);
        EXPECT_EQ(modeAt(ini), octal(c.mode));
    }
}

// A copy made new is as private as its source, as cp makes it: the source's
// bits less the umask, without setuid, setgid or sticky. A copy over a
// regular file keeps that file's bits, as every save does, whatever the
// source's.
TEST(SavedFileModes, ACopyMadeNewTakesItsSourcesBitsForItsOwnerToWriteAndACopyOverAFileKeepsItsOwn) {
    const struct {
        mode_t umask;
        int source;
        std::optional<int> target; // the bits of a file already there
        int mode;
    } cases[] = {
        {022, 0600, {}, 0600},   {022, 0640, {}, 0640},   {022, 0644, {}, 0644},   {022, 0666, {}, 0644},
        {077, 0644, {}, 0600},   {022, 0755, {}, 0755},   {022, 04755, {}, 0755},  {022, 02750, {}, 0750},
        {022, 0644, 0600, 0600}, {022, 0600, 0640, 0640}, {077, 0644, 0664, 0664},
        // A read-only source (a backup from a read-only medium) gives a copy
        // its owner can still save and back up again.
        {022, 0444, {}, 0644},   {022, 0400, {}, 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "umask " << octal(int(c.umask)) << ", source " << octal(c.source)
                                        << ", target " << (c.target ? octal(*c.target) : "none"));
        const Umask mask(c.umask);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("roster.dax"));
        const QString copy = dir.filePath(QStringLiteral("copy.dax"));
        ASSERT_TRUE(writeFileAtomically(source, "players").ok());
        ASSERT_TRUE(chmodTo(source, mode_t(c.source)));
        if (c.target) {
            ASSERT_TRUE(writeFileAtomically(copy, "old players").ok());
            ASSERT_TRUE(chmodTo(copy, mode_t(*c.target)));
        }
        const Status copied = copyFileAtomically(source, copy);
        ASSERT_TRUE(copied.ok()) << copied.error().toStdString();
        EXPECT_EQ(modeAt(copy), octal(c.mode));
        QFile written(copy);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), "players");
    }
}
