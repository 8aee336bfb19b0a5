/*
 * Pins the byte layout of a lineup record and the file helpers around it. A record encodes to 3447
 * bytes: blocks of 25-byte Windows-1252 texts, the game number and inning as little-endian 16-bit
 * values at 2600 and 2602, a reserved block from 2604 kept as read, and 16-bit player ids from
 * 3385. Files are named from the game number, read as whole records, written without shrinking,
 * refused through a symbolic link, and deleted when found empty on read.
 */
#include "core/lineup/LineupFile.h"
#include "core/store/TeamFolders.h"
#include "support/QtGtestPrinters.h"
#include "support/TempTeam.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using dv::LineupRecord;

namespace {

QByteArray field(const QByteArray& bytes, int offset, int size) {
    return bytes.mid(offset, size);
}

// Pads with blanks to the field width: "Pi" becomes "Pi" plus 23 blanks.
QByteArray padded(const char* text, int width = 25) {
    QByteArray b(text);
    return b + QByteArray(width - b.size(), ' ');
}

LineupRecord inning(qint16 game, qint16 n) {
    LineupRecord r;
    r.GameNumber = game;
    r.Inning = n;
    return r;
}

// Encoded records of game 7 numbered 1 to count, each 3447 bytes.
QByteArray recordsBytes(int count) {
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes.append(inning(7, qint16(i)).encode());
    return bytes;
}

} // namespace

TEST(LineupRecord, EveryFieldStandsAtItsOffset) {
    LineupRecord r;
    r.PositionPlayer[0] = QStringLiteral("Ann  Lee");
    r.PositionPlayer[9] = QStringLiteral("Float");
    r.BenchName[1] = QStringLiteral("Ann  Lee");
    r.BenchName[30] = QStringLiteral("Last");
    r.BattingName[2] = QStringLiteral("Bo  Diaz");
    r.PositionCode[1] = QStringLiteral("Pi");
    r.GameNumber = 12;
    r.Inning = -2;
    r.PlayerId[1] = 0x0102;
    r.PlayerId[30] = -1;
    const QByteArray b = r.encode();
    ASSERT_EQ(b.size(), 3447);

    // Offsets follow from the blocks: positions at 0, bench names at 275, batting names at 1050
    // and codes at 1825, 25 bytes per element, so element 10 of the positions starts at 250.
    EXPECT_EQ(field(b, 0, 25), padded("Ann  Lee"));
    EXPECT_EQ(field(b, 225, 25), padded("Float"));
    // Element 10 of the positions was never written.
    EXPECT_EQ(field(b, 250, 25), QByteArray(25, '\0'));
    EXPECT_EQ(field(b, 275 + 25, 25), padded("Ann  Lee"));
    EXPECT_EQ(field(b, 275 + 30 * 25, 25), padded("Last"));
    EXPECT_EQ(field(b, 1050 + 2 * 25, 25), padded("Bo  Diaz"));
    EXPECT_EQ(field(b, 1825 + 25, 25), padded("Pi"));
    // 12 is stored low byte first as 0x0C 0x00, and -2 in two's complement as 0xFE 0xFF.
    EXPECT_EQ(field(b, 2600, 2), QByteArray("\x0c\x00", 2));
    EXPECT_EQ(field(b, 2602, 2), QByteArray("\xfe\xff", 2));
    EXPECT_EQ(field(b, 2604, 6 + 775), QByteArray(781, '\0'));
    // 0x0102 is stored as 02 01; element 30 sits 60 bytes into the id block.
    EXPECT_EQ(field(b, 3385 + 2, 2), QByteArray("\x02\x01", 2));
    EXPECT_EQ(field(b, 3385 + 60, 2), QByteArray("\xff\xff", 2));

    const LineupRecord back = LineupRecord::decode(b);
    // str() keeps the blank padding; trimmed() drops it.
    EXPECT_EQ(back.PositionPlayer[0].str(), padded("Ann  Lee"));
    EXPECT_EQ(back.BattingName[2].trimmed(), QStringLiteral("Bo  Diaz"));
    EXPECT_EQ(back.PositionCode[1].trimmed(), QStringLiteral("Pi"));
    EXPECT_EQ(back.GameNumber, 12);
    EXPECT_EQ(back.Inning, -2);
    EXPECT_EQ(back.PlayerId[1], 0x0102);
    EXPECT_EQ(back.PlayerId[30], -1);
    EXPECT_EQ(back.encode(), b);
}

TEST(LineupRecord, NeverWrittenTextsAreZeroBytesAndAssignedEmptyOnesBlanks) {
    LineupRecord r;
    r.BattingName[1] = QString();
    const QByteArray b = r.encode();
    // Unassigned texts stay 25 zero bytes, while an assigned empty text becomes 25 blanks; shown()
    // reads both as empty.
    EXPECT_EQ(field(b, 1050, 25), QByteArray(25, '\0'));
    EXPECT_EQ(field(b, 1075, 25), QByteArray(25, ' '));
    // Both show as the empty text.
    const LineupRecord back = LineupRecord::decode(b);
    EXPECT_EQ(LineupRecord::shown(back.BattingName[0]), QString());
    EXPECT_EQ(LineupRecord::shown(back.BattingName[1]), QString());
}

TEST(LineupRecord, TextsAreWindows1252CutAtTwentyFive) {
    struct Case {
        QString text;
        QByteArray bytes;
    };
    // Characters map to single bytes, as in the accented and currency-sign cases; a 26-character
    // name loses its last character, and leading blanks are kept.
    const Case cases[] = {
        {QStringLiteral("Jos\u00E9  N\u00FA\u00F1ez"), QByteArray("Jos\xE9  N\xFA\xF1"
                                                                  "ez") +
                                                           QByteArray(14, ' ')},
        {QStringLiteral("\u20AC"), QByteArray("\x80") + QByteArray(24, ' ')},
        {QStringLiteral("Abcdefghijkl  Mnopqrstuvwx"), QByteArray("Abcdefghijkl  Mnopqrstuvw")},
        {QStringLiteral("  Lee"), QByteArray("  Lee") + QByteArray(20, ' ')},
    };
    for (const Case& c : cases) {
        LineupRecord r;
        r.BattingName[1] = c.text;
        const QByteArray b = r.encode();
        EXPECT_EQ(field(b, 1075, 25), c.bytes);
        // Decoding maps each byte back, with 0x80 read as the currency sign.
        EXPECT_EQ(LineupRecord::decode(b).BattingName[1].str(),
                  QString::fromLatin1(c.bytes).replace(QChar(0x80), QChar(0x20AC)));
    }
}

TEST(LineupRecord, ReservedBytesAreWrittenBackAsRead) {
    QByteArray b(3447, '\0');
    // Every reserved byte from 2604 to 3384 is filled with i % 251, and decode then encode must
    // return them unchanged.
    for (int i = 2604; i < 3385; ++i)
        b[i] = char(i % 251);
    EXPECT_EQ(LineupRecord::decode(b).encode(), b);
}

TEST(LineupFile, NameIsABlankTheGameNumberAndDax) {
    // A leading blank, the number and ".dax": seven characters for game 12, eight for game 123.
    EXPECT_EQ(dv::GameLineupFile(12), QStringLiteral(" 12.dax"));
    EXPECT_EQ(dv::GameLineupFile(12).size(), 7);
    EXPECT_EQ(dv::GameLineupFile(123), QStringLiteral(" 123.dax"));
}

TEST(LineupFile, ReadCountsWholeRecordsAndIgnoresAPartialTail) {
    dv::test::TempTeam team;
    const QString path = team.file(dv::GameLineupFile(7));
    // Nine records and 100 stray bytes read as nine records.
    team.withFile(dv::GameLineupFile(7), recordsBytes(9) + QByteArray(100, 'x'));
    const dv::LineupRead read = dv::readLineupFile(path);
    ASSERT_TRUE(read.status.ok());
    ASSERT_EQ(read.records.size(), 9u);
    EXPECT_EQ(read.records[8].Inning, 9);
}

TEST(LineupFile, AnEmptyFileIsDeletedOnReadAndAMissingOneIsNoLineup) {
    dv::test::TempTeam team;
    const QString path = team.file(dv::GameLineupFile(3));
    team.withFile(dv::GameLineupFile(3), QByteArray());
    EXPECT_TRUE(dv::FileExists(path));
    dv::LineupRead read = dv::readLineupFile(path);
    EXPECT_TRUE(read.status.ok());
    EXPECT_TRUE(read.records.empty());
    EXPECT_FALSE(QFileInfo::exists(path));

    // The file is gone now; reading the missing path again is no error and creates nothing.
    read = dv::readLineupFile(path);
    EXPECT_TRUE(read.status.ok());
    EXPECT_TRUE(read.records.empty());
    EXPECT_FALSE(QFileInfo::exists(path)); // reading creates nothing
}

TEST(LineupFile, WritingNeverShortensTheFile) {
    dv::test::TempTeam team;
    const QString path = team.file(dv::GameLineupFile(7));
    // Saving seven records over nine plus a "tail" keeps the size; records 8 and 9 and the tail
    // stay as they were.
    team.withFile(dv::GameLineupFile(7), recordsBytes(9) + QByteArray("tail"));
    std::vector<LineupRecord> seven;
    for (int i = 1; i <= 7; ++i)
        seven.push_back(inning(8, qint16(i)));
    std::vector<LineupRecord> table;
    // The callback fills the records to write; table receives what was written.
    ASSERT_TRUE(dv::saveLineupFile(path, table, [&](auto& recs) { recs = seven; }).ok());
    const QByteArray bytes = team.bytes(dv::GameLineupFile(7));
    ASSERT_EQ(bytes.size(), 9 * 3447 + 4);
    EXPECT_EQ(dv::readLineupFile(path).records[6].GameNumber, 8);
    EXPECT_EQ(bytes.mid(7 * 3447), recordsBytes(9).mid(7 * 3447) + QByteArray("tail"));
}

TEST(LineupFile, AFailedWriteIsReportedAndKeepsTheOldContent) {
    dv::test::TempTeam team;
    const QString path = team.file(dv::GameLineupFile(7));
    team.withFile(dv::GameLineupFile(7), recordsBytes(2));
    std::vector<LineupRecord> one{inning(9, 1), inning(9, 2), inning(9, 3)};
    {
        // While DiskFull is in scope, the write fails, its error names the path and table stays
        // empty; the file keeps its two records.
        dv::test::DiskFull full;
        std::vector<LineupRecord> table;
        const dv::Status written = dv::saveLineupFile(path, table, [&](auto& recs) { recs = one; });
        EXPECT_FALSE(written.ok());
        EXPECT_TRUE(written.error().contains(path));
        EXPECT_TRUE(table.empty()) << "the records take only what was written";
    }
    EXPECT_EQ(team.bytes(dv::GameLineupFile(7)), recordsBytes(2));
}

TEST(LineupFile, OnlyOrdinaryFilesAreRead) {
    dv::test::TempTeam team;
    // A file outside the team folder reached through a link in it: reading fails and saving
    // through the link leaves the target's single record.
    const QString elsewhere = team.programFolder() + QStringLiteral("/secret.dax");
    QFile f(elsewhere);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(recordsBytes(1));
    f.close();
    const QString link = team.file(dv::GameLineupFile(4));
    ASSERT_TRUE(QFile::link(elsewhere, link));
    const dv::LineupRead read = dv::readLineupFile(link);
    EXPECT_FALSE(read.status.ok());
    EXPECT_TRUE(read.records.empty());
    // Nor is anything written through the link.
    std::vector<LineupRecord> table;
    EXPECT_FALSE(dv::saveLineupFile(link, table, [](auto& recs) { recs = {inning(4, 1)}; }).ok());
    EXPECT_EQ(QFileInfo(elsewhere).size(), 3447);
}

TEST(LineupFile, DeleteAndExists) {
    dv::test::TempTeam team;
    const QString path = team.file(dv::GameLineupFile(5));
    EXPECT_FALSE(dv::FileExists(path));
    // Deleting a missing file reports success, and FileExists is false for a folder.
    EXPECT_TRUE(dv::deleteLineupFile(path).ok()); // nothing to delete is no failure
    team.withFile(dv::GameLineupFile(5), recordsBytes(1));
    EXPECT_TRUE(dv::FileExists(path));
    EXPECT_FALSE(dv::FileExists(team.folder())); // a folder is no file
    EXPECT_TRUE(dv::deleteLineupFile(path).ok());
    EXPECT_FALSE(dv::FileExists(path));
}
