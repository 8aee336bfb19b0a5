#include "core/app/InstanceLock.h"
#include "core/store/FileCalls.h"
#include "support/QtGtestPrinters.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dv;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Runs work in a child process that the system ends after `seconds`, with its
// memory capped, so that a start that blocks or reads without end fails the
// test instead of hanging it or filling the machine. Gives what work
// returned, or nothing when the child did not finish on its own.
std::optional<QByteArray> inBoundedChild(const std::function<QByteArray()>& work, unsigned seconds = 10) {
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        ::alarm(seconds);
        if (!kAddressSanitizer) { // its shadow memory alone passes any such cap
            const rlimit cap{rlim_t(1) << 30, rlim_t(1) << 30};
            ::setrlimit(RLIMIT_AS, &cap);
        }
        const QByteArray text = work();
        const bool written = ::write(out[1], text.constData(), size_t(text.size())) == ssize_t(text.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(out[1]);
    if (child < 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    QByteArray got;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got.append(buffer, n);
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return got;
}

const char* outcomeName(InstanceLock::Outcome outcome) {
    switch (outcome) {
    case InstanceLock::Outcome::Taken:
        return "taken";
    case InstanceLock::Outcome::HeldByAnother:
        return "held by another copy";
    case InstanceLock::Outcome::TakenOnThisMachine:
        return "taken on this machine";
    case InstanceLock::Outcome::Failed:
        return "failed";
    }
    return "?";
}

// What a start on the folder comes to, as one line: the outcome, then the
// message when there is one.
QString startOn(const QString& folder, const std::function<bool()>& waitMore = {}) {
    InstanceLock lock(folder);
    const InstanceLock::Outcome outcome = lock.acquire(waitMore);
    QString line = QString::fromLatin1(outcomeName(outcome));
    if (!lock.error().isEmpty())
        line += QStringLiteral(" | ") + lock.error();
    return line;
}

// Every entry below a folder with its size and last change.
QStringList snapshot(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        out << info.filePath() + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ') +
                   info.lastModified().toString(Qt::ISODateWithMs);
    }
    out.sort();
    return out;
}

// Another process that holds something (a copy of the program holding the
// folder, or a socket on the folder's name) until it is killed, or, should
// the test die first, for a bounded time. `hold` runs there and tells
// `holding` whether it holds, which never returns, so what hold keeps on its
// stack stays held.
class HolderProcess {
public:
    using Hold = std::function<void(const std::function<void(bool)>& holding)>;

    explicit HolderProcess(const Hold& hold) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::alarm(30);
            hold([&](bool held) {
                const char taken = held ? 'y' : 'n';
                if (::write(ready[1], &taken, 1) != 1)
                    ::_exit(1);
                ::pause();
                ::_exit(0);
            });
            ::_exit(1);
        }
        ::close(ready[1]);
        char answer = 0;
        while (::read(ready[0], &answer, 1) < 0 && errno == EINTR) {
        }
        ::close(ready[0]);
        m_holds = answer == 'y';
    }
    // A copy of the program, started with the environment `environment`
    // sets up.
    explicit HolderProcess(const QString& folder, const std::function<void()>& environment = {})
        : HolderProcess([&](const std::function<void(bool)>& holding) {
              if (environment)
                  environment();
              InstanceLock lock(folder);
              const InstanceLock::Outcome outcome = lock.acquire();
              holding(outcome == InstanceLock::Outcome::Taken ||
                      outcome == InstanceLock::Outcome::TakenOnThisMachine);
          }) {}
    ~HolderProcess() { kill(); }

    bool holds() const { return m_holds; }
    // As a crash or a kill would end it: no clean-up of its own.
    void kill() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_holds = false;
};

// A program that this process starts and that outlives the start, as a
// browser or mail program opened from the program does. Returns once the
// program runs (its own, not a copy of this process), or -1.
pid_t startProgram() {
    int exec[2];
    if (::pipe2(exec, O_CLOEXEC) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(30);
        ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
        const char failed = 'n';
        (void)!::write(exec[1], &failed, 1);
        ::_exit(127);
    }
    ::close(exec[1]);
    // The pipe closes at the exec; a byte means there was none.
    char failed = 0;
    ssize_t n;
    while ((n = ::read(exec[0], &failed, 1)) < 0 && errno == EINTR) {
    }
    ::close(exec[0]);
    if (pid > 0 && n != 0) {
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

// The open files of this process, as /proc names them.
qsizetype openFiles() {
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

// Every program folder's lock file answers as on a file system that keeps
// no locks; every other call is put to `others` when given.
void keepNoLocksInProgramFolders(const FileFaultHook& others = {}) {
    setFileFaultHook([others](FileCall call, const QString& path) {
        if (call == FileCall::Lock && QFileInfo(path).fileName() == InstanceLock::lockFileName())
            return ENOLCK;
        return others ? others(call, path) : 0;
    });
}

// What another process does on an abstract name ("@..."), as any local
// user may: it binds the name as `user` (when given, this one's otherwise)
// and, when `listens`, listens on it.
HolderProcess::Hold squatting(const QString& name, std::optional<uid_t> user, bool listens) {
    return [=](const std::function<void(bool)>& holding) {
        if (user && ::setresuid(*user, *user, *user) != 0)
            return holding(false);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = name.mid(1).toLatin1();
        std::memcpy(address.sun_path + 1, bytes.constData(), size_t(bytes.size()));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(bytes.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        holding(fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                (!listens || ::listen(fd, 4) == 0));
    };
}

struct InstanceLockTest : ::testing::Test {
    QTemporaryDir dir;
    QString folder() const { return dir.path(); }
    QString lockPath() const { return dir.filePath(InstanceLock::lockFileName()); }
    // The name that holds the program folder's lock file on this machine
    // when its file system keeps no locks.
    QString machineHold() const {
        struct stat info {};
        if (::stat(native(lockPath()).constData(), &info) != 0)
            return QStringLiteral("(no lock file)");
        return InstanceLock::machineHoldName(info.st_dev, info.st_ino);
    }
    void TearDown() override { setFileFaultHook({}); }
};

// The same behaviour where the program folder's file system keeps locks and
// where it keeps none, and the folder is held on this machine.
struct InstanceLockOnEachFileSystemTest : InstanceLockTest, ::testing::WithParamInterface<bool> {
    bool keepsLocks() const { return GetParam(); }
    void SetUp() override {
        if (!keepsLocks())
            keepNoLocksInProgramFolders();
    }
    InstanceLock::Outcome takenOutcome() const {
        return keepsLocks() ? InstanceLock::Outcome::Taken : InstanceLock::Outcome::TakenOnThisMachine;
    }
    QString taken(const QString& onFolder) const {
        if (keepsLocks())
            return QStringLiteral("taken");
        return QStringLiteral("taken on this machine | %1: No locks available")
            .arg(QDir(onFolder).filePath(InstanceLock::lockFileName()));
    }
};

INSTANTIATE_TEST_SUITE_P(FileSystems, InstanceLockOnEachFileSystemTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "KeepsLocks" : "KeepsNoLocks";
                         });

} // namespace

// Another copy on the same folder, in this process or another, means the
// start ends without a word; it touches no file and leaves none open, and a
// copy that ends, even killed, lets the next start take the folder at once.
TEST_P(InstanceLockOnEachFileSystemTest, AnotherCopyHoldsTheFolderUntilItEnds) {
    {
        InstanceLock first(folder());
        ASSERT_EQ(first.acquire(), takenOutcome());
        const QStringList before = snapshot(folder());
        const qsizetype open = openFiles();
        EXPECT_EQ(startOn(folder()), QStringLiteral("held by another copy"));
        EXPECT_EQ(snapshot(folder()), before);
        EXPECT_EQ(openFiles(), open);

        first.release();
        EXPECT_EQ(startOn(folder()), taken(folder()));
        ASSERT_EQ(first.acquire(), takenOutcome());
    }
    EXPECT_EQ(startOn(folder()), taken(folder()));

    HolderProcess other(folder());
    ASSERT_TRUE(other.holds());
    EXPECT_EQ(startOn(folder()), QStringLiteral("held by another copy"));
    other.kill();
    EXPECT_EQ(startOn(folder()), taken(folder()));
}

// A start right after Exit waits while the ending copy still holds the
// folder, and takes it once that one lets go; it gives up when the wait is
// over, and a wait of so long lasts at least that long.
TEST_P(InstanceLockOnEachFileSystemTest, AStartWaitsForACopyThatIsEnding) {
    InstanceLock ending(folder());
    ASSERT_EQ(ending.acquire(), takenOutcome());

    int asked = 0;
    InstanceLock next(folder());
    EXPECT_EQ(next.acquire([&] {
        if (++asked == 3)
            ending.release();
        return true;
    }),
              takenOutcome());
    EXPECT_EQ(asked, 3);
    next.release();

    ASSERT_EQ(ending.acquire(), takenOutcome());
    asked = 0;
    EXPECT_EQ(next.acquire([&] { return ++asked < 4; }), InstanceLock::Outcome::HeldByAnother);
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(next.error().isEmpty());

    const auto patience = std::chrono::milliseconds(300);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(next.acquire(InstanceLock::waitingUpTo(patience)), InstanceLock::Outcome::HeldByAnother);
    EXPECT_GE(std::chrono::steady_clock::now() - start, patience);
}

// A program the copy started (a browser showing help, the mail program)
// that is still open when the copy ends does not hold the folder.
TEST_P(InstanceLockOnEachFileSystemTest, AProgramStartedByACopyDoesNotHoldTheFolder) {
    InstanceLock first(folder());
    ASSERT_EQ(first.acquire(), takenOutcome());
    const pid_t program = startProgram();
    ASSERT_GT(program, 0);
    first.release();
    EXPECT_EQ(startOn(folder()), taken(folder()));
    ::kill(program, SIGKILL);
    while (::waitpid(program, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Where the file system keeps no locks, the hold on this machine is on the
// lock file itself, as a flock would be: the same folder reached by a link
// is held, another folder is not.
TEST_F(InstanceLockTest, WithoutLocksTheHoldIsOnTheLockFileWhateverItsPath) {
    keepNoLocksInProgramFolders();
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("link"));
    ASSERT_EQ(::symlink(native(folder()).constData(), native(link).constData()), 0);
    const QString another = elsewhere.filePath(QStringLiteral("another"));
    ASSERT_TRUE(QDir().mkpath(another));

    InstanceLock first(folder());
    ASSERT_EQ(first.acquire(), InstanceLock::Outcome::TakenOnThisMachine);
    EXPECT_EQ(startOn(link), QStringLiteral("held by another copy"));
    EXPECT_EQ(startOn(another), QStringLiteral("taken on this machine | %1/%2: No locks available")
                                    .arg(another, InstanceLock::lockFileName()));
}

// Where the file system keeps no locks, what each start sees of its
// environment makes no difference: a copy started from the desktop's menu,
// with a runtime folder in XDG_RUNTIME_DIR, keeps out one started from a
// terminal after su, without one or with another, and the other way round;
// once the first ends, the second runs.
TEST_F(InstanceLockTest, WithoutLocksStartsThatSeeDifferentEnvironmentsMeet) {
    keepNoLocksInProgramFolders();
    QTemporaryDir desktopRuntime;
    QTemporaryDir otherRuntime;
    QTemporaryDir temporary; // whatever a start might make for want of a runtime folder stays here
    const auto runtimeIn = [](const QTemporaryDir& runtime) {
        return [&runtime] { qputenv("XDG_RUNTIME_DIR", native(runtime.path())); };
    };
    const auto noRuntime = [&] {
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", native(temporary.path()));
    };
    struct Case {
        const char* what;
        std::function<void()> first;
        std::function<void()> second;
    };
    const Case cases[] = {
        {"a runtime folder, then none", runtimeIn(desktopRuntime), noRuntime},
        {"no runtime folder, then one", noRuntime, runtimeIn(desktopRuntime)},
        {"a runtime folder, then another", runtimeIn(desktopRuntime), runtimeIn(otherRuntime)},
    };
    const auto secondStart = [&](const Case& c) {
        return QString::fromUtf8(inBoundedChild([&] {
                                     c.second();
                                     return startOn(folder()).toUtf8();
                                 }).value_or("(the start hung)"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HolderProcess first(folder(), c.first);
        ASSERT_TRUE(first.holds());
        EXPECT_EQ(secondStart(c), QStringLiteral("held by another copy"));
        first.kill();
        EXPECT_EQ(secondStart(c),
                  QStringLiteral("taken on this machine | %1: No locks available").arg(lockPath()));
    }
}

// Where the file system keeps no locks and the folder cannot be held on
// this machine either, the start is refused rather than run unheld, naming
// the lock file, its hold and the system's cause. Nothing is left open or
// held: once the system relents, the next start takes the folder.
TEST_F(InstanceLockTest, WithoutLocksAHoldThatCannotBeHadOnThisMachineRefusesTheStart) {
    {
        // The lock file's inode names its hold on this machine.
        QFile f(lockPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        FileCall call;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {FileCall::Socket, EMFILE, "Too many open files"},
        {FileCall::Socket, EAFNOSUPPORT, "Address family not supported by protocol"},
        {FileCall::Bind, EACCES, "Permission denied"},
        {FileCall::Bind, ENOMEM, "Cannot allocate memory"},
        {FileCall::Listen, EACCES, "Permission denied"},
    };
    const QString noLocks = QStringLiteral("%1: No locks available").arg(lockPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        bool asked = false;
        setFileFaultHook([&](FileCall call, const QString& path) {
            if (call == FileCall::Lock && path == lockPath())
                return ENOLCK;
            if (call != c.call || path != machineHold())
                return 0;
            asked = true;
            return c.error;
        });
        const qsizetype before = openFiles();
        EXPECT_EQ(startOn(folder()),
                  QStringLiteral("failed | Cannot use %1: %2, nor can it be held on this machine as %3: %4")
                      .arg(folder(), noLocks, machineHold(), QString::fromLatin1(c.reason)));
        EXPECT_TRUE(asked);
        EXPECT_EQ(openFiles(), before);

        keepNoLocksInProgramFolders();
        EXPECT_EQ(startOn(folder()), QStringLiteral("taken on this machine | ") + noLocks);
    }
}

// Where the file system keeps no locks, any local user may bind the name
// that holds the folder on this machine before the coach's copy does.
// Another user's socket there is no copy of his: the start is refused at
// once, saying whose the name is, rather than ended without a word. A socket
// bound there that takes no connections is no copy either, once the wait
// for a copy between its bind and its listen is over. A start never hangs on
// either, and once the name is free it takes the folder.
TEST_F(InstanceLockTest, WithoutLocksANameHeldByAnotherUsersSocketRefusesTheStart) {
    keepNoLocksInProgramFolders();
    {
        // The lock file's inode names its hold on this machine.
        QFile f(lockPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString refused =
        QStringLiteral("failed | Cannot use %1: %2: No locks available, and %3 is held by "
                       "%4, not by a copy of this program of yours")
            .arg(folder(), lockPath(), machineHold());
    const QString byAnotherUser = refused.arg(QStringLiteral("user 65534"));
    const QString byNoListener = refused.arg(QStringLiteral("a socket that takes no connections"));
    struct Case {
        const char* what;
        std::optional<uid_t> user;
        bool listens;
        // How often waitMore lets the start wait; none: no waitMore.
        std::optional<int> waits;
        QString expected;
        int asked;
    };
    const Case cases[] = {
        {"another user's socket", 65534, true, {}, byAnotherUser, 0},
        {"another user's socket, with a wait", 65534, true, 3, byAnotherUser, 0},
        {"a socket that takes no connections", {}, false, {}, byNoListener, 0},
        {"a socket that takes no connections, with a wait", {}, false, 3, byNoListener, 4},
        {"another user's socket that takes no connections", 65534, false, 3, byNoListener, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.user && ::geteuid() != 0) {
            std::printf("(not tried: %s needs root, to be another user)\n", c.what);
            continue;
        }
        HolderProcess squatter(squatting(machineHold(), c.user, c.listens));
        ASSERT_TRUE(squatter.holds());
        const std::optional<QByteArray> result = inBoundedChild([&] {
            int asked = 0;
            std::function<bool()> waitMore;
            if (c.waits)
                waitMore = [&] { return ++asked <= *c.waits; };
            const QString line = startOn(folder(), waitMore);
            return (line + QStringLiteral(" | asked %1").arg(asked)).toUtf8();
        });
        EXPECT_EQ(QString::fromUtf8(result.value_or("(the start hung)")),
                  c.expected + QStringLiteral(" | asked %1").arg(c.asked));
        squatter.kill();
        EXPECT_EQ(startOn(folder()),
                  QStringLiteral("taken on this machine | %1: No locks available").arg(lockPath()));
    }
}

// A copy that ends just as a start asks whose the name is answers no more,
// and the start takes the name at once, without waiting.
TEST_F(InstanceLockTest, WithoutLocksACopyEndingAsItIsAskedLetsTheStartInAtOnce) {
    keepNoLocksInProgramFolders();
    InstanceLock ending(folder());
    ASSERT_EQ(ending.acquire(), InstanceLock::Outcome::TakenOnThisMachine);
    keepNoLocksInProgramFolders([&](FileCall call, const QString&) {
        if (call == FileCall::Connect)
            ending.release();
        return 0;
    });
    int asked = 0;
    EXPECT_EQ(startOn(folder(),
                      [&] {
                          ++asked;
                          return false;
                      }),
              QStringLiteral("taken on this machine | %1: No locks available").arg(lockPath()));
    EXPECT_EQ(asked, 0);
}

// Where the name is held and asking whose it is fails, the start is refused
// with the system's cause and leaves nothing open, except where the
// holder's queue of connections is full: there is no one to ask, and a copy
// of ours, which accepts none, comes to that after a few starts, so it is
// waited for as held: more starts than its queue holds all end as held.
TEST_F(InstanceLockTest, WithoutLocksAskingWhoseTheNameIsFailsAsTheSystemSays) {
    keepNoLocksInProgramFolders();
    InstanceLock running(folder());
    ASSERT_EQ(running.acquire(), InstanceLock::Outcome::TakenOnThisMachine);

    const QString cannotHold = QStringLiteral("failed | Cannot use %1: %2: No locks available, nor can it be "
                                              "held on this machine as %3: %4");
    struct Case {
        FileCall call;
        // Calls of that kind on the name fail from this one on: the
        // start's socket for its asking is its second.
        int from;
        int error;
        QString expected;
        int asked;
    };
    const Case cases[] = {
        {FileCall::Connect, 1, EAGAIN, QStringLiteral("held by another copy"), 3},
        {FileCall::Connect, 1, EACCES,
         cannotHold.arg(folder(), lockPath(), machineHold(), QStringLiteral("Permission denied")), 0},
        {FileCall::Getsockopt, 1, ENOBUFS,
         cannotHold.arg(folder(), lockPath(), machineHold(), QStringLiteral("No buffer space available")), 0},
        {FileCall::Socket, 2, EMFILE,
         cannotHold.arg(folder(), lockPath(), machineHold(), QStringLiteral("Too many open files")), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        int calls = 0;
        keepNoLocksInProgramFolders([&](FileCall call, const QString& path) {
            return call == c.call && path == machineHold() && ++calls >= c.from ? c.error : 0;
        });
        const qsizetype before = openFiles();
        int asked = 0;
        EXPECT_EQ(startOn(folder(), [&] { return ++asked < 3; }), c.expected);
        EXPECT_EQ(asked, c.asked);
        EXPECT_GE(calls, c.from);
        EXPECT_EQ(openFiles(), before);
    }
    keepNoLocksInProgramFolders();
    for (int start = 0; start < 10; ++start)
        EXPECT_EQ(startOn(folder()), QStringLiteral("held by another copy")) << "start " << start;
    running.release();
    EXPECT_EQ(startOn(folder()),
              QStringLiteral("taken on this machine | %1: No locks available").arg(lockPath()));
}

// Whatever stands where the lock file goes, the start neither blocks nor
// reads: anything but a regular file of this user's is refused, named, and
// left as it was; a huge file of its own is locked without a byte read.
// Each start runs in a bounded child, so a start that hangs fails here.
TEST_F(InstanceLockTest, AnythingButARegularFileInTheLocksPlaceIsRefusedWithoutWaiting) {
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    {
        QFile f(elsewhere);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a lock\n");
    }
    const QString refused = QStringLiteral("failed | Cannot use %1: %2 is %3, not a lock file");
    struct Case {
        const char* what;
        // False when this system or user cannot make the entry.
        std::function<bool(const QByteArray& path)> make;
        QString expected;
        // Put in place between the look at the name and its open.
        bool atTheOpen = false;
    };
    const Case cases[] = {
        {"a folder", [](const QByteArray& p) { return ::mkdir(p.constData(), 0700) == 0; },
         refused.arg(folder(), lockPath(), QStringLiteral("a folder"))},
        {"a pipe", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0600) == 0; },
         refused.arg(folder(), lockPath(), QStringLiteral("a pipe"))},
        {"a link to /dev/zero",
         [](const QByteArray& p) { return ::symlink("/dev/zero", p.constData()) == 0; },
         refused.arg(folder(), lockPath(), QStringLiteral("a link"))},
        {"a link to a file elsewhere",
         [&](const QByteArray& p) { return ::symlink(native(elsewhere).constData(), p.constData()) == 0; },
         refused.arg(folder(), lockPath(), QStringLiteral("a link"))},
        {"a link that leads nowhere",
         [](const QByteArray& p) { return ::symlink("gone", p.constData()) == 0; },
         refused.arg(folder(), lockPath(), QStringLiteral("a link"))},
        {"a character device",
         [](const QByteArray& p) { return ::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         refused.arg(folder(), lockPath(), QStringLiteral("a device"))},
        {"a socket", [](const QByteArray& p) { return ::mknod(p.constData(), S_IFSOCK | 0600, 0) == 0; },
         refused.arg(folder(), lockPath(), QStringLiteral("a socket"))},
        {"a file of another user's",
         [](const QByteArray& p) {
             QFile f(QFile::decodeName(p));
             const uid_t other = ::geteuid() == 65534 ? 65533 : 65534;
             return f.open(QIODevice::WriteOnly) && ::chown(p.constData(), other, gid_t(-1)) == 0;
         },
         QStringLiteral("failed | Cannot use %1: %2 belongs to another user").arg(folder(), lockPath())},
        {"a huge file",
         [](const QByteArray& p) {
             QFile f(QFile::decodeName(p));
             return f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 40);
         },
         QStringLiteral("taken")},
        {"a pipe made at the open", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0600) == 0; },
         refused.arg(folder(), lockPath(), QStringLiteral("a pipe")), true},
        {"a link to /dev/zero made at the open",
         [](const QByteArray& p) { return ::symlink("/dev/zero", p.constData()) == 0; },
         refused.arg(folder(), lockPath(), QStringLiteral("a link")), true},
    };
    const QByteArray path = native(lockPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.atTheOpen && !c.make(path)) {
            std::printf("(not tried: %s cannot be made here: %s)\n", c.what, std::strerror(errno));
            QFile::remove(lockPath());
            continue;
        }
        struct stat before {};
        if (!c.atTheOpen) {
            ASSERT_EQ(::lstat(path.constData(), &before), 0);
        }

        const std::optional<QByteArray> result = inBoundedChild([&] {
            if (c.atTheOpen)
                setFileFaultHook([&](FileCall call, const QString&) {
                    if (call == FileCall::Open)
                        c.make(path);
                    return 0;
                });
            return startOn(folder()).toUtf8();
        });
        EXPECT_EQ(QString::fromUtf8(result.value_or("(the start hung, or ran out of memory)")), c.expected);

        struct stat after {};
        ASSERT_EQ(::lstat(path.constData(), &after), 0);
        if (!c.atTheOpen) {
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_size, before.st_size);
        }
        if (S_ISDIR(after.st_mode))
            ::rmdir(path.constData());
        else
            ::unlink(path.constData());
    }
    EXPECT_EQ(QFile(elsewhere).size(), 11);
}

// A program folder this user may not write: the start says so with the
// system's cause. (Root may write any folder: there the injected failures
// below walk the same path.)
TEST_F(InstanceLockTest, AReadOnlyProgramFolderIsSaidSo) {
    ASSERT_EQ(::chmod(native(folder()).constData(), 0555), 0);
    if (::access(native(folder()).constData(), W_OK) == 0) {
        ::chmod(native(folder()).constData(), 0700);
        GTEST_SKIP() << "this user may write a read-only folder";
    }
    const QString result = startOn(folder());
    ::chmod(native(folder()).constData(), 0700);
    EXPECT_EQ(result, QStringLiteral("failed | Cannot use %1: Permission denied").arg(folder()));
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
}

// Each call of the lock the system may refuse gives the system's cause, and
// leaves nothing held: once the system relents, the next start takes the
// folder. A lock file that is there but cannot be opened or locked is
// named; where none is, the folder would not have it made. A lock refused
// as held elsewhere is another copy, not a failure, and one refused because
// the file system keeps no locks is held on this machine instead.
TEST_F(InstanceLockTest, AFailedOpenOrLockSaysWhy) {
    struct Case {
        FileCall call;
        int error;
        bool lockFileThere;
        QString expected;
    };
    const QString cannot = QStringLiteral("failed | Cannot use %1: %2");
    const QString cannotOpen = QStringLiteral("failed | Cannot use %1: Cannot open %2: %3");
    const QString cannotLock = QStringLiteral("failed | Cannot use %1: Cannot lock %2: %3");
    const QString unlocked = QStringLiteral("taken on this machine | %1: %2");
    const Case cases[] = {
        {FileCall::Open, EACCES, false, cannot.arg(folder(), QStringLiteral("Permission denied"))},
        {FileCall::Open, EROFS, false, cannot.arg(folder(), QStringLiteral("Read-only file system"))},
        {FileCall::Open, ENOSPC, false, cannot.arg(folder(), QStringLiteral("No space left on device"))},
        {FileCall::Open, EACCES, true,
         cannotOpen.arg(folder(), lockPath(), QStringLiteral("Permission denied"))},
        {FileCall::Open, EROFS, true,
         cannotOpen.arg(folder(), lockPath(), QStringLiteral("Read-only file system"))},
        {FileCall::Lock, ENOLCK, true, unlocked.arg(lockPath(), QStringLiteral("No locks available"))},
        {FileCall::Lock, ENOSYS, true, unlocked.arg(lockPath(), QStringLiteral("Function not implemented"))},
        {FileCall::Lock, EOPNOTSUPP, true,
         unlocked.arg(lockPath(), QStringLiteral("Operation not supported"))},
        {FileCall::Lock, EINVAL, true,
         cannotLock.arg(folder(), lockPath(), QStringLiteral("Invalid argument"))},
        {FileCall::Lock, EIO, true,
         cannotLock.arg(folder(), lockPath(), QStringLiteral("Input/output error"))},
        {FileCall::Lock, EWOULDBLOCK, true, QStringLiteral("held by another copy")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        QFile::remove(lockPath());
        if (c.lockFileThere) {
            QFile f(lockPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        bool asked = false;
        setFileFaultHook([&](FileCall call, const QString& path) {
            if (call != c.call || path != lockPath())
                return 0;
            asked = true;
            return c.error;
        });
        EXPECT_EQ(startOn(folder()), c.expected);
        EXPECT_TRUE(asked);
        setFileFaultHook({});
        EXPECT_EQ(startOn(folder()), QStringLiteral("taken"));
    }
}
