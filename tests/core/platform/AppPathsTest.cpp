/*
 * Tests how AppPaths::ensureProgramFolder prepares the program folder. It makes a missing folder
 * together with its parents, and it succeeds again when the folder already exists. When it fails,
 * the error reads "Cannot use <folder>: <cause>", with the system's cause text.
 */
#include "core/platform/AppPaths.h"
#include "support/QtGtestPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace dv;

// The program folder is made, parents and all, when it is missing; where it
// cannot be, the start is told which folder and the system's cause.
TEST(AppPaths, AProgramFolderThatCannotBeMadeSaysWhy) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString readOnly = dir.filePath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    // The parent is made read-only to force "Permission denied". If access() still reports it
    // writable, as it does for a user with root rights, those cases are skipped with a note. The
    // mode is set back to 0700 at the end so the temporary folder can be removed.
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0555), 0);
    const bool rootWritesAnyway = ::access(QFile::encodeName(readOnly).constData(), W_OK) == 0;

    struct Case {
        QString folder;
        QString error; // empty: made
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("a/b/dugvane")), QString()},
        {dir.filePath(QStringLiteral("a/b/dugvane")), QString()}, // already there
        {file, QStringLiteral("Not a directory")},
        {file + QStringLiteral("/dugvane"), QStringLiteral("Not a directory")},
        {readOnly + QStringLiteral("/dugvane"), QStringLiteral("Permission denied")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        if (rootWritesAnyway && c.folder.startsWith(readOnly)) {
            std::printf("(not tried: a read-only parent, which this user may write)\n");
            continue;
        }
        // The second folder, a/b/dugvane, repeats the first, so success on an existing folder is
        // checked too.
        const Status made = AppPaths(c.folder, dir.path()).ensureProgramFolder();
        EXPECT_EQ(made.ok(), c.error.isEmpty());
        if (c.error.isEmpty())
            EXPECT_TRUE(QFileInfo(c.folder).isDir());
        else
            EXPECT_EQ(made.error(), QStringLiteral("Cannot use %1: %2").arg(c.folder, c.error));
    }
    ::chmod(QFile::encodeName(readOnly).constData(), 0700);
}
