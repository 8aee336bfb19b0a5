#include "core/store/AtomicFile.h"
#include "support/TempTeam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AtomicWrite, SmallWriteOnAFullDiskFailsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/admin.dax";
    ASSERT_TRUE(dv::writeFileAtomically(path, "old").ok());
    {
        dv::test::DiskFull full;
        // Smaller than the write buffer, so the failure only shows when it is flushed.
        EXPECT_FALSE(dv::writeFileAtomically(path, QByteArray(500, 'n')).ok());
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"admin.dax"});
}
