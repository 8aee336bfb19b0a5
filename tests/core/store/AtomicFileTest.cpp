#include "core/store/AtomicFile.h"
#include "support/TempTeam.h"

#include <QFile>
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
