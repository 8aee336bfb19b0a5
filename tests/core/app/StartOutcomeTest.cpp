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

} // namespace

// The program runs holding its folder; a second start while it runs ends at
// once with status 0 and says nothing; once the first lets go, the next runs.
TEST_F(StartOutcomeTest, TheFirstStartRunsAndASecondEndsSilently) {
    const QString runs = QStringLiteral("runs | terminal: - | box: -");
    InstanceLock first(folder());
    EXPECT_EQ(said(takeProgramFolder(paths, first)), runs);
    EXPECT_EQ(startOn(), QStringLiteral("ends 0 | terminal: - | box: -"));
    int asked = 0;
    InstanceLock waiting(folder());
    EXPECT_EQ(said(takeProgramFolder(paths, waiting, [&] { return ++asked < 3; })),
              QStringLiteral("ends 0 | terminal: - | box: -"));
    EXPECT_EQ(asked, 3);
    first.release();
    EXPECT_EQ(startOn(), runs);
}

// Each way the start on a folder can go, through the real lock with the
// system's answers injected: a file system that keeps no locks runs with a
// notice on the terminal and no box; a folder that cannot be made or used
// ends with status 1 and names what is at fault, on the terminal and in a
// box.
TEST_F(StartOutcomeTest, EachLockOutcomeDecidesTheStart) {
    const auto failing = [](FileCall which, int error) {
        return [which, error] {
            setFileFaultHook(
                [which, error](FileCall call, const QString&) { return call == which ? error : 0; });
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

    const QString unlocked = QStringLiteral(
        "runs | terminal: dugvane: %1: %2; the program runs without its lock, so a second copy on "
        "this folder is not kept out | box: -");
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
        EXPECT_EQ(startOn(), c.expected);
        setFileFaultHook({});
    }
}
