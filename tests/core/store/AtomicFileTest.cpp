#include "core/store/AtomicFile.h"
#include "core/store/FileCalls.h"
#include "support/TempTeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AtomicFile, WriteOnAFullDiskFailsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("admin.dax"));
    ASSERT_TRUE(dv::writeFileAtomically(path, QByteArray(810, 'o')).ok());
    {
        dv::test::DiskFull full;
        EXPECT_FALSE(dv::writeFileAtomically(path, QByteArray(810, 'n')).ok());
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(810, 'o'));
}

// A name the file system takes, up to its 255 bytes, is written: the
// temporary name beside it loses bytes of its stem, never its extension, so
// the output folder's sweep still knows it.
TEST(AtomicFile, NamesUpToTheLimitAreWrittenAndTheirTemporaryNameFitsAndIsKnown) {
    QTemporaryDir dir;
    const QString accented = QString(125, QChar(0xE9)) + QStringLiteral(".jpg"); // 254 bytes
    for (const QString& name : {QString(248, QLatin1Char('a')) + QStringLiteral(".htm"),
                                QString(251, QLatin1Char('b')) + QStringLiteral(".jpg"), accented,
                                QString(255, QLatin1Char('c'))}) {
        SCOPED_TRACE(name.size());
        QString temporary;
        dv::setFileFaultHook([&](dv::FileCall call, const QString& path) {
            if (call == dv::FileCall::Write)
                temporary = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            return 0;
        });
        const dv::Status written = dv::writeFileAtomically(dir.filePath(name), QByteArray("page"));
        dv::setFileFaultHook(nullptr);
        EXPECT_TRUE(written.ok()) << written.error().toStdString();
        EXPECT_TRUE(QFile::exists(dir.filePath(name)));
        EXPECT_LE(QFile::encodeName(temporary).size(), 255);
        if (name.contains(QLatin1Char('.'))) {
            EXPECT_TRUE(dv::isOutputLeftover(temporary)) << temporary.toStdString();
        }
        EXPECT_TRUE(QString::fromUtf8(QFile::encodeName(temporary)) == temporary) << "cut inside a character";
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// Pages and images whose writes were cut off leave ".<name>.XXXXXX" behind;
// only those go, links as links, and nothing else of the folder.
TEST(AtomicFile, TheOutputSweepRemovesOnlyTheWritersOwnLeftovers) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const auto make = [&](const QString& name) {
        QFile f(d.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    };
    const QStringList gone = {".Hawks-Schedule.htm.aB3dE9", ".HITS.JPG.000000", ".a.bmp.zzzzzz",
                              ".b.gif.ABCDEF", ".c.wmf.a1b2c3"};
    const QStringList kept = {"Hawks-Schedule.htm", ".a.jpg.abc12",  ".a.jpg.abc1234", ".notes.txt.abcdef",
                              "x.jpg.abcdef",       ".a.jpg.abc-12", "target.jpg"};
    for (const QString& name : gone + kept)
        ASSERT_TRUE(make(name)) << name.toStdString();
    ASSERT_TRUE(QFile::link(d.filePath("target.jpg"), d.filePath(".link.jpg.Q1w2e3")));
    ASSERT_TRUE(d.mkdir(".folder.jpg.abcdef"));

    dv::removeLeftoverOutputFiles(dir.path());
    for (const QString& name : gone)
        EXPECT_FALSE(QFile::exists(d.filePath(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(d.filePath(name))) << name.toStdString();
    EXPECT_FALSE(QFileInfo(d.filePath(".link.jpg.Q1w2e3")).isSymLink());
    EXPECT_TRUE(QFileInfo(d.filePath(".folder.jpg.abcdef")).isDir());
}
