#include "core/store/AtomicFile.h"
#include "core/store/FileCalls.h"
#include "support/FailingFileCall.h"
#include "support/FolderEntries.h"
#include "support/TempTeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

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

// Pages and images whose writes were cut off leave the writer's temporary
// file behind; the sweep deletes those and nothing else: not a user's file
// that merely looks alike (nor one of an earlier version's shape, which is no
// proof), and no link, folder, pipe or second name even of the writer's own
// shape, none of which is followed either.
TEST(AtomicFile, TheOutputSweepRemovesOnlyTheWritersOwnLeftovers) {
    using dv::test::EntryKind;
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QDir d(dir.path());
    const QString outsideFile = elsewhere.filePath(QStringLiteral("photo.jpg"));
    const QString outsideFolder = elsewhere.filePath(QStringLiteral("album"));
    ASSERT_TRUE(dv::test::makeEntry(outsideFile, EntryKind::File, {}));
    ASSERT_TRUE(QDir().mkdir(outsideFolder));

    QStringList gone;
    for (const char* target : {"Hawks-Schedule.htm", "HITS.JPG", "a.bmp", "b.gif", "c.wmf", "two\nlines.htm"}) {
        gone << dv::test::leaveCutOffWrite(d.filePath(target), "cut off");
        ASSERT_TRUE(QFileInfo(gone.back()).isFile()) << target;
    }
    const QString own = QFileInfo(gone.front()).fileName();
    const QString sameShape = own.left(own.size() - 6) + QStringLiteral("Q1w2e3");

    struct Kept {
        QString name;
        EntryKind kind;
        QString outside = {};
    };
    const std::vector<Kept> kept = {
        {".photo.jpg.backup", EntryKind::File},
        {".index.htm.BACKUP", EntryKind::File},
        {".Hawks-Schedule.htm.Ab12Cd", EntryKind::File}, // a copy program's, or an earlier version's
        {"Hawks-Schedule.htm", EntryKind::File},
        {".notes.txt.dugvane-Ab12Cd", EntryKind::File},
        {".a.jpg.dugvane-Ab12C", EntryKind::File},
        {".a.jpg.dugvane-Ab12Cd.x", EntryKind::File},
        {".a.jpg.dugvane-Ab12Cd\n", EntryKind::File},
        {"x.jpg.dugvane-Ab12Cd", EntryKind::File},
        {sameShape, EntryKind::LinkToFile, outsideFile},
        {".album.htm.dugvane-Ab12Cd", EntryKind::LinkToFolder, outsideFolder},
        {".folder.jpg.dugvane-abcdef", EntryKind::Folder},
        {".pipe.jpg.dugvane-abcdef", EntryKind::Fifo},
        {".twice.jpg.dugvane-abcdef", EntryKind::SecondName, outsideFile},
    };
    for (const Kept& k : kept)
        ASSERT_TRUE(dv::test::makeEntry(d.filePath(k.name), k.kind, k.outside)) << k.name.toStdString();
    ASSERT_TRUE(dv::test::makeEntry(outsideFolder + "/.inside.jpg.dugvane-abcdef", EntryKind::File, {}));

    dv::removeLeftoverOutputFiles(dir.path() + "/");
    for (const QString& path : gone)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const Kept& k : kept)
        EXPECT_TRUE(dv::test::isEntry(d.filePath(k.name), k.kind, k.outside))
            << k.name.toStdString() << " (" << dv::test::kindName(k.kind) << ")";
    EXPECT_TRUE(QFileInfo(outsideFile).isFile());
    EXPECT_TRUE(QFileInfo::exists(outsideFolder + "/.inside.jpg.dugvane-abcdef"));
}
