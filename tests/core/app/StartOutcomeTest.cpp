#include "core/app/StartOutcome.h"
#include "core/store/FileCalls.h"
#include "support/QtGtestPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace dv;

namespace {

// What the start does, as one line: whether it runs or the status it ends
// with, then what it says on the terminal and in a box ("-" for nothing).
QString said(const StartOutcome& start) {
    const auto orNothing = [](const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; };
    return (start.runs ? QStringLiteral("runs") : QStringLiteral("ends %1").arg(start.exitStatus)) +
           QStringLiteral(" | terminal: ") + orNothing(start.terminal) + QStringLiteral(" | box: ") +
           orNothing(start.box);
}

struct StartOutcomeTest : ::testing::Test {
    QTemporaryDir dir;
    AppPaths paths{dir.filePath(QStringLiteral("dugvane")), dir.filePath(QStringLiteral("settings"))};
    QString folder() const { return paths.programFolder(); }
    QString lockPath() const { return QDir(folder()).filePath(InstanceLock::lockFileName()); }

    QString startOn() {
        InstanceLock lock(folder());
        return said(takeProgramFolder(paths, lock));
    }
    void TearDown() override { setFileFaultHook({}); }
};

// The same starts where the program folder's file system keeps locks and
// where it keeps none.
struct StartOutcomeOnEachFileSystemTest : StartOutcomeTest, ::testing::WithParamInterface<bool> {
    void SetUp() override {
        if (!GetParam())
            setFileFaultHook([this](FileCall call, const QString& path) {
                return call == FileCall::Lock && path == lockPath() ? ENOLCK : 0;
            });
    }
    QString runs() const {
        if (GetParam())
            return QStringLiteral("runs | terminal: - | box: -");
        return QStringLiteral("runs | terminal: dugvane: %1: No locks available; a copy on another machine "
                              "that shares this folder is not kept out | box: -")
            .arg(lockPath());
    }
};

INSTANTIATE_TEST_SUITE_P(FileSystems, StartOutcomeOnEachFileSystemTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "KeepsLocks" : "KeepsNoLocks";
                         });

} // namespace

// The program runs holding its folder; a second start while it runs ends at
// once with status 0 and says nothing; a start right after Exit waits for
// the ending copy to let go, then runs; once the first lets go, the next runs.
TEST_P(StartOutcomeOnEachFileSystemTest, TheFirstStartRunsAndASecondEndsSilently) {
    const QString endsSilently = QStringLiteral("ends 0 | terminal: - | box: -");
    InstanceLock first(folder());
    EXPECT_EQ(said(takeProgramFolder(paths, first)), runs());
    EXPECT_EQ(startOn(), endsSilently);
    int asked = 0;
    InstanceLock waiting(folder());
    EXPECT_EQ(said(takeProgramFolder(paths, waiting, [&] { return ++asked < 3; })), endsSilently);
    EXPECT_EQ(asked, 3);

    asked = 0;
    InstanceLock afterExit(folder());
    EXPECT_EQ(said(takeProgramFolder(paths, afterExit,
                                     [&] {
                                         if (++asked == 3)
                                             first.release();
                                         return true;
                                     })),
              runs());
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(startOn(), endsSilently);
    afterExit.release();
    EXPECT_EQ(startOn(), runs());
}

// Each way the start on a folder can go, through the real lock with the
// system's answers injected: a file system that keeps no locks runs with a
// notice on the terminal and no box; a folder that cannot be made or used,
// or held on this machine where it keeps no locks, ends with status 1 and
// names what is at fault, on the terminal and in a box.
TEST_F(StartOutcomeTest, EachLockOutcomeDecidesTheStart) {
    // The system refuses the call on the program folder's lock file, and the
    // one on its hold on this machine when onThisMachine is given.
    const auto failing = [this](FileCall which, int error, std::optional<FileCall> onThisMachine = {},
                                int errorHere = 0) {
        return [=, this] {
            setFileFaultHook([=, this](FileCall call, const QString& path) {
                if (path == lockPath())
                    return call == which ? error : 0;
                return path.startsWith(QLatin1String("@dugvane-")) && call == onThisMachine ? errorHere : 0;
            });
            return true;
        };
    };
    const auto failLock = [&](int error) { return failing(FileCall::Lock, error); };
    const auto failOpen = [&](int error) { return failing(FileCall::Open, error); };
    const auto lockFile = [this](const std::function<bool(const QByteArray&)>& make) {
        return [this, make] { return QDir().mkpath(folder()) && make(QFile::encodeName(lockPath())); };
    };
    const auto aFile = [](const QByteArray& p) {
        return QFile(QFile::decodeName(p)).open(QIODevice::WriteOnly);
    };
    const auto both = [](std::function<bool()> a, std::function<bool()> b) {
        return [a, b] { return a() && b(); };
    };

    const QString unlocked = QStringLiteral("runs | terminal: dugvane: %1: %2; a copy on another machine "
                                            "that shares this folder is not kept out | box: -");
    const QString cannot = QStringLiteral("ends 1 | terminal: dugvane: %1 | box: %1");
    const QString notALockFile = QStringLiteral("Cannot use %1: %2 is %3, not a lock file");
    struct Case {
        const char* what;
        // Sets the scene; false when this system or user cannot.
        std::function<bool()> prepare;
        QString expected;
    };
    const Case cases[] = {
        {"no locks available", failLock(ENOLCK),
         unlocked.arg(lockPath(), QStringLiteral("No locks available"))},
        {"locks not implemented", failLock(ENOSYS),
         unlocked.arg(lockPath(), QStringLiteral("Function not implemented"))},
        {"locks not supported", failLock(EOPNOTSUPP),
         unlocked.arg(lockPath(), QStringLiteral("Operation not supported"))},
        {"held elsewhere", failLock(EWOULDBLOCK), QStringLiteral("ends 0 | terminal: - | box: -")},
        {"the lock refused otherwise", failLock(EIO),
         cannot.arg(
             QStringLiteral("Cannot use %1: Cannot lock %2: Input/output error").arg(folder(), lockPath()))},
        {"the lock refused as invalid", failLock(EINVAL),
         cannot.arg(
             QStringLiteral("Cannot use %1: Cannot lock %2: Invalid argument").arg(folder(), lockPath()))},
        {"no locks, and the hold on this machine refused",
         failing(FileCall::Lock, ENOLCK, FileCall::Bind, EACCES),
         cannot.arg(QStringLiteral("Cannot use %1: %2: No locks available, nor can it be held on this "
                                   "machine as {hold}: Permission denied")
                        .arg(folder(), lockPath()))},
        {"a file where the program folder goes",
         [this] { return QFile(folder()).open(QIODevice::WriteOnly); },
         cannot.arg(QStringLiteral("Cannot use %1: Not a directory").arg(folder()))},
        {"a folder where the lock file goes",
         lockFile([](const QByteArray& p) { return ::mkdir(p.constData(), 0700) == 0; }),
         cannot.arg(notALockFile.arg(folder(), lockPath(), QStringLiteral("a folder")))},
        {"a pipe where the lock file goes",
         lockFile([](const QByteArray& p) { return ::mkfifo(p.constData(), 0600) == 0; }),
         cannot.arg(notALockFile.arg(folder(), lockPath(), QStringLiteral("a pipe")))},
        {"a link where the lock file goes",
         lockFile([](const QByteArray& p) { return ::symlink("elsewhere", p.constData()) == 0; }),
         cannot.arg(notALockFile.arg(folder(), lockPath(), QStringLiteral("a link")))},
        {"the lock file refused at its open", both(lockFile(aFile), failOpen(EACCES)),
         cannot.arg(
             QStringLiteral("Cannot use %1: Cannot open %2: Permission denied").arg(folder(), lockPath()))},
        {"the lock file made private", lockFile([&](const QByteArray& p) {
             return aFile(p) && ::chmod(p.constData(), 0) == 0 && ::access(p.constData(), W_OK) != 0;
         }),
         cannot.arg(
             QStringLiteral("Cannot use %1: Cannot open %2: Permission denied").arg(folder(), lockPath()))},
        {"the lock file refused at its making", failOpen(EACCES),
         cannot.arg(QStringLiteral("Cannot use %1: Permission denied").arg(folder()))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        if (!c.prepare()) {
            std::printf("(not tried: %s cannot be set up here)\n", c.what);
            setFileFaultHook({});
            continue;
        }
        // The hold on this machine is named after the lock file, which the
        // start makes.
        const QString start = startOn();
        QString expected = c.expected;
        struct stat lockFile {};
        if (::stat(QFile::encodeName(lockPath()).constData(), &lockFile) == 0)
            expected.replace(QStringLiteral("{hold}"),
                             InstanceLock::machineHoldName(lockFile.st_dev, lockFile.st_ino));
        EXPECT_EQ(start, expected);
        setFileFaultHook({});
    }
}
