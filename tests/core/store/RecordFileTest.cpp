/*
 * Checks how record files turn byte lengths into records and back. recordCount applies a CountRule
 * to a length and record size, while readAll reads a file into records together with an opened
 * flag. decodeAll gives the reference result for the same bytes, even when a large file is read in
 * pieces. Writes through writeAll and writeFileAtomically must fail without touching the old file,
 * and replaceFile must rename a temporary over its target.
 */
#include "core/store/AtomicFile.h"
#include "core/store/RecordFile.h"
#include "core/store/AdminRecord.h"
#include "core/store/GameStatsRecord.h"
#include "core/store/ScheduleRecord.h"
#include "core/store/SmallRecords.h"
#include "support/TempTeam.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv;

// RoundUp counts any partial record (1959/393 → 5, 1966/393 → 6). Nearest rounds ties to even and
// drops less than half (1980/3962 → 0, 1982/3962 → 1). FirstOnly gives at most one record, none
// for an empty file.
TEST(RecordFile, CountRulesTurnLengthsIntoRecords) {
    struct Case {
        qint64 length;
        int size;
        CountRule rule;
        qint64 count;
    };
    const Case cases[] = {
        {0, 393, CountRule::RoundUp, 0},       {1965, 393, CountRule::RoundUp, 5},
        {1959, 393, CountRule::RoundUp, 5},    {1966, 393, CountRule::RoundUp, 6},
        {3962 * 2 + 1981, 3962, CountRule::Nearest, 2}, // 2.5 goes to the even 2
        {3962 * 3 + 1981, 3962, CountRule::Nearest, 4}, // 3.5 goes to the even 4
        {1980, 3962, CountRule::Nearest, 0},   {1982, 3962, CountRule::Nearest, 1},
        {1620, 810, CountRule::FirstOnly, 1},  {0, 810, CountRule::FirstOnly, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recordCount(c.length, c.size, c.rule), c.count) << c.length << "/" << c.size;
}

TEST(RecordFile, PartialLastRecordReadsZeroFilledAndMissingFileIsNotOpened) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.dax"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 5 + 45 = 50 bytes is one field-name record, and "So" adds two stray bytes.
    f.write(QByteArray("North") + QByteArray(45, ' ') + QByteArray("So")); // 1 record and 2 bytes
    f.close();
    // 52 bytes is 1.04 records: one, the two stray bytes ignored.
    auto read = RecordFile<FieldNameRecord>::readAll(path, CountRule::Nearest);
    ASSERT_TRUE(read.opened);
    ASSERT_EQ(read.records.size(), 1u);
    // Rounded up, the stray bytes become a second record padded with NULs.
    read = RecordFile<FieldNameRecord>::readAll(path, CountRule::RoundUp);
    ASSERT_EQ(read.records.size(), 2u);
    // The second record is the two stray bytes followed by 48 NULs, making up the 50-byte width.
    EXPECT_EQ(read.records[1].FieldName.str(), QStringLiteral("So") + QString(48, QChar(0)));

    const auto missing = RecordFile<FieldNameRecord>::readAll(dir.filePath(QStringLiteral("none.dax")),
                                                              CountRule::Nearest);
    // A missing file reads as not opened, which tells it apart from an existing empty file that
    // also yields no records.
    EXPECT_FALSE(missing.opened);
    EXPECT_TRUE(missing.records.empty());
}

// A large file is read a piece at a time; the records of every piece, a
// piece filled again for the next one and a short last record must all come
// out as the whole file decoded at once.
TEST(RecordFile, AFileReadInPiecesGivesTheRecordsOfItsWholeBytes) {
    QTemporaryDir dir;
    // Repeatable bytes for 41 statistics records, varied so that records differ from one another
    // and a misplaced piece would show.
    QByteArray noise(3962 * 41, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + i / 13) % 251);
    struct Case {
        const char* name;
        qsizetype length;
        CountRule rule;
    };
    // Lengths chosen so the last record is a fraction: past half (2000 bytes, 41 records), under
    // half (1000 bytes, 40), 100 bytes rounded up into record 401, and 150 admin records of which
    // only the first is read.
    const Case cases[] = {
        {"statistics, a short last record that counts", 3962 * 40 + 2000, CountRule::Nearest},
        {"statistics, a short last record that does not", 3962 * 40 + 1000, CountRule::Nearest},
        {"schedule over three pieces", 393 * 400 + 100, CountRule::RoundUp},
        {"admin, only the first", 810 * 150, CountRule::FirstOnly},
    };
    const QString path = dir.filePath(QStringLiteral("t.dax"));
    for (const Case& c : cases) {
        const QByteArray bytes = noise.left(c.length);
        ASSERT_TRUE(writeFileAtomically(path, bytes).ok());
        // Compares the piecewise read with the whole decode by count and then by each record's
        // encoded bytes.
        auto check = [&](auto read, auto whole) {
            ASSERT_TRUE(read.opened) << c.name;
            ASSERT_EQ(read.records.size(), whole.size()) << c.name;
            for (std::size_t k = 0; k < whole.size(); ++k)
                ASSERT_EQ(read.records[k].encode(), whole[k].encode()) << c.name << ", record " << k;
        };
        // Only the schedule case leaves 100 bytes over a multiple of 393; the other lengths leave
        // 136, 315 and 63.
        if (c.length % 393 == 100) {
            using F = RecordFile<ScheduleRecord>;
            auto read = F::readAll(path, c.rule);
            check(read, F::decodeAll(bytes, c.rule));
            // Changing one record's bytes leaves the others of its piece as read.
            const QByteArray second = read.records[1].encode();
            read.records[0].blankReservedText();
            EXPECT_EQ(read.records[1].encode(), second) << c.name;
        } else if (c.rule == CountRule::FirstOnly) {
            check(RecordFile<AdminRecord>::readAll(path, c.rule), RecordFile<AdminRecord>::decodeAll(bytes, c.rule));
        } else {
            using F = RecordFile<GameStatsRecord>;
            const auto read = F::readAll(path, c.rule);
            check(read, F::decodeAll(bytes, c.rule));
            // Record 39, the last whole record, encodes back to exactly its 3962 bytes in the
            // file.
            EXPECT_EQ(read.records[39].encode(), bytes.mid(39 * 3962, 3962)) << c.name;
        }
    }
}

// A refused write returns a non-empty error and leaves the earlier counter (LastId 4) readable. A
// write into a folder that does not exist also fails.
TEST(RecordFile, FailedWriteIsReportedAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("playercnt.dax"));
    ASSERT_TRUE(RecordFile<PlayerCounterRecord>::writeAll(path, {{4, 0}}).ok());
    {
        test::DiskFull full;
        const Status s = RecordFile<PlayerCounterRecord>::writeAll(path, {{5, 0}});
        EXPECT_FALSE(s.ok());
        EXPECT_FALSE(s.error().isEmpty());
    }
    const auto read = RecordFile<PlayerCounterRecord>::readAll(path, CountRule::FirstOnly);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].LastId, 4);
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("no/such/folder/x.dax")), "x").ok());
}

// replaceFile puts the temporary's contents under the target's name and removes the temporary.
// Called again with the temporary gone, it reports failure.
TEST(RecordFile, ReplaceFileRenamesOverTheTarget) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("teammem.dax"));
    const QString temp = dir.filePath(QStringLiteral("teammem0.dax"));
    ASSERT_TRUE(writeFileAtomically(target, "old").ok());
    ASSERT_TRUE(writeFileAtomically(temp, "new").ok());
    ASSERT_TRUE(replaceFile(temp, target).ok());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new"));
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_FALSE(replaceFile(temp, target).ok()) << "a missing source is reported";
}
