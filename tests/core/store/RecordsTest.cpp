/*
 * Checks the fixed byte layouts of the stored records. Each test fills a record's fields, encodes
 * it, and reads back exact offsets. Texts are padded with blanks to their width and stored in
 * Windows-1252. Integers are 16-bit little-endian. Decoding then encoding must return untouched
 * bytes, and OLE dates must keep their type code and value.
 */
#include "core/store/AdminRecord.h"
#include "core/store/Cp1252.h"
#include "core/store/GameStatsRecord.h"
#include "core/store/OleDate.h"
#include "core/store/PlayerRecord.h"
#include "core/store/RecordCodec.h"
#include "core/store/ScheduleRecord.h"
#include "core/store/SmallRecords.h"

#include <gtest/gtest.h>

using namespace dv;

namespace {

QByteArray at(const QByteArray& b, int off, int len) { return b.mid(off, len); }
qint16 i16At(const QByteArray& b, int off) { return codec::i16(b, off); }
// Builds the stored form of a text, e.g. padded("Lee", 25) is the three letters followed by 22
// blanks.
QByteArray padded(const char* text, int width) {
    QByteArray t(text);
    return t + QByteArray(width - t.size(), ' ');
}

} // namespace

TEST(Records, AdminFieldsLandAtTheirOffsets) {
    AdminRecord a;
    a.Innings = 7;
    a.League = "Little";
    a.Team = "Hawks";
    a.HeadCoachPhone = "555-0100";
    a.AssistCoach2Phone = "555-0199";
    a.AllowFloat = 1;
    a.AssistCoach2Email = "x@y.z";
    const QByteArray b = a.encode();
    // The admin record is 810 bytes: a 2-byte Innings, then 50-byte League and Team texts from
    // offset 2 and 52.
    ASSERT_EQ(b.size(), 810);
    EXPECT_EQ(i16At(b, 0), 7);
    EXPECT_EQ(at(b, 2, 50), padded("Little", 50));
    EXPECT_EQ(at(b, 52, 50), padded("Hawks", 50));
    EXPECT_EQ(at(b, 252, 14), padded("555-0100", 14));
    EXPECT_EQ(at(b, 380, 14), padded("555-0199", 14));
    EXPECT_EQ(i16At(b, 458), 1);
    EXPECT_EQ(at(b, 560, 50), padded("x@y.z", 50));
    // Reserved areas of a new record stay zero.
    EXPECT_EQ(at(b, 394, 64), QByteArray(64, '\0'));
    // The last 200 bytes follow AssistCoach2Email, which ends at 560 + 50 = 610.
    EXPECT_EQ(at(b, 610, 200), QByteArray(200, '\0'));
}

TEST(Records, PlayerFieldsLandAtTheirOffsets) {
    PlayerRecord p;
    p.FirstName = "Ann";
    p.LastName = "Lee";
    p.JerseyNumber = "7";
    p.PostalCode = "12345";
    p.BirthDate = "June 10, 1990";
    p.Age = "14";
    p.AltPhone = "555";
    p.JerseyIssued = -1;
    p.GloveIssued = -1;
    p.Notes = "n";
    p.Email = "ann@lee";
    p.PlayerId = 300;
    const QByteArray b = p.encode();
    ASSERT_EQ(b.size(), 708);
    EXPECT_EQ(at(b, 25, 25), padded("Lee", 25));
    EXPECT_EQ(at(b, 50, 4), padded("7", 4));
    EXPECT_EQ(at(b, 168, 20), padded("12345", 20));
    EXPECT_EQ(at(b, 208, 30), padded("June 10, 1990", 30));
    // Age is two bytes wide, so "14" fills it with no blank.
    EXPECT_EQ(at(b, 238, 2), QByteArray("14"));
    EXPECT_EQ(at(b, 290, 14), padded("555", 14));
    EXPECT_EQ(i16At(b, 304), -1);
    // The unset 16-bit value between JerseyIssued and GloveIssued encodes as zero.
    EXPECT_EQ(i16At(b, 306), 0);
    EXPECT_EQ(i16At(b, 316), -1);
    // Notes begins at 318 and runs to Email at 518; only its first byte is checked here.
    EXPECT_EQ(at(b, 318, 1), QByteArray("n"));
    EXPECT_EQ(at(b, 518, 50), padded("ann@lee", 50));
    EXPECT_EQ(i16At(b, 676), 300);
    // PlayerId at 676 takes two bytes, leaving the last 30 of 708 zero.
    EXPECT_EQ(at(b, 678, 30), QByteArray(30, '\0'));
}

TEST(Records, ScheduleFieldsLandAtTheirOffsetsAndTheSlotEndsInZeros) {
    ScheduleRecord s;
    s.GameNumber = 12;
    s.Team = "Hawks";
    s.TeamScore = 1000;
    s.Opponent = "Owls";
    s.OpponentScore = -3;
    s.HomeGame = 1;
    s.GameDateType = kOleDateTypeCode;
    s.GameDate = 38111.0;
    s.GameTime = "6:00 PM";
    s.Location = "Park";
    s.EntryType = 4;
    // This fills the 200-byte reserved text at 154 with blanks, as checked below; without it those
    // bytes would stay zero.
    s.blankReservedText();
    s.DefaultWin = 1;
    s.DefaultLoss = 0;
    const QByteArray b = s.encode();
    ASSERT_EQ(b.size(), 393);
    EXPECT_EQ(i16At(b, 0), 12);
    EXPECT_EQ(at(b, 4, 40), padded("Hawks", 40));
    EXPECT_EQ(i16At(b, 44), 1000);
    EXPECT_EQ(at(b, 46, 40), padded("Owls", 40));
    EXPECT_EQ(i16At(b, 86), -3);
    EXPECT_EQ(i16At(b, 88), 1);
    EXPECT_EQ(i16At(b, 90), 7);
    EXPECT_EQ(codec::f64(b, 92), 38111.0);
    EXPECT_EQ(at(b, 100, 10), padded("6:00 PM", 10));
    EXPECT_EQ(at(b, 110, 40), padded("Park", 40));
    EXPECT_EQ(i16At(b, 150), 4);
    EXPECT_EQ(at(b, 154, 200), QByteArray(200, ' '));
    EXPECT_EQ(i16At(b, 354), 1);
    // The 35 bytes from 358 to the end of the 393-byte slot stay zero.
    EXPECT_EQ(at(b, 358, 35), QByteArray(35, '\0'));
}

TEST(Records, SmallRecordsHaveTheirLayouts) {
    const QByteArray counter = PlayerCounterRecord{5, -2}.encode();
    // Two little-endian 16-bit values: 5 is 05 00, and -2 in two's complement is fe ff.
    EXPECT_EQ(counter, QByteArray::fromHex("0500feff"));
    FieldNameRecord f;
    f.FieldName = "North Park";
    EXPECT_EQ(f.encode(), padded("North Park", 50));
}

// Each column holds 30 slots. A 16-bit column spans 60 bytes, so slot 29 sits at its start plus
// 58. A float column spans 120 bytes, so slot 2 sits at its start plus 8.
TEST(Records, GameStatsColumnsLandAtTheirSlots) {
    GameStatsRecord r;
    r.GameNumber = 3;
    r.PlayerId[0] = 11;
    r.PlayerId[29] = 40;
    r.AtBats[1] = 4;
    r.HitByPitch[29] = 2;
    r.Slugging[0] = 500.0f;
    r.OnBaseAvg[2] = 333.0f;
    r.HiddenDefColumn[0] = 1;
    r.FieldingAvg[0] = 950.0f;
    r.InningsPitched[1] = 4.333333f;
    r.EarnedRunAvg[0] = 4.5f;
    r.Wins[0] = 1;
    r.Saves[29] = 1;
    r.DefHitByPitch[0] = 9;
    r.GameNotes = "Rain delay";
    r.TeamLineScore[0] = 2;
    r.TeamLineScore[10] = 5;
    r.OpponentLineScore[12] = 1;
    const QByteArray b = r.encode();
    ASSERT_EQ(b.size(), 3962);
    EXPECT_EQ(i16At(b, 0), 3);
    EXPECT_EQ(i16At(b, 2), 11);
    EXPECT_EQ(i16At(b, 2 + 58), 40);
    EXPECT_EQ(i16At(b, 62 + 2), 4);
    EXPECT_EQ(i16At(b, 1202 + 58), 2);
    EXPECT_EQ(codec::f32(b, 962), 500.0f);
    EXPECT_EQ(codec::f32(b, 1082 + 8), 333.0f);
    EXPECT_EQ(i16At(b, 1322), 1);
    EXPECT_EQ(codec::f32(b, 1622), 950.0f);
    EXPECT_EQ(codec::f32(b, 1742 + 4), 4.333333f);
    EXPECT_EQ(codec::f32(b, 2102), 4.5f);
    EXPECT_EQ(i16At(b, 2282), 1);
    EXPECT_EQ(i16At(b, 2402 + 58), 1);
    EXPECT_EQ(i16At(b, 2522), 9);
    // These 600 bytes, before GameNotes at 3242, stay zero in a new record.
    EXPECT_EQ(at(b, 2642, 600), QByteArray(600, '\0'));
    EXPECT_EQ(at(b, 3242, 600), padded("Rain delay", 600));
    EXPECT_EQ(i16At(b, 3842), 2);
    // Slot 10 of TeamLineScore is 10 × 2 = 20 bytes past its start at 3842.
    EXPECT_EQ(i16At(b, 3842 + 20), 5);
    EXPECT_EQ(i16At(b, 3902 + 24), 1);
}

TEST(Records, ReservedBytesSurviveARoundTrip) {
    auto check = [](auto decodeOf, int size) {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 37 + 11) % 251);
        EXPECT_EQ(decodeOf(bytes), bytes) << "record of " << size << " bytes";
    };
    check([](const QByteArray& b) { return AdminRecord::decode(b).encode(); }, AdminRecord::Size);
    check([](const QByteArray& b) { return PlayerRecord::decode(b).encode(); }, PlayerRecord::Size);
    check([](const QByteArray& b) { return GameStatsRecord::decode(b).encode(); }, GameStatsRecord::Size);
    check([](const QByteArray& b) { return PlayerCounterRecord::decode(b).encode(); }, 4);
    check([](const QByteArray& b) { return FieldNameRecord::decode(b).encode(); }, 50);
    // The schedule slot's last six bytes carry nothing and are written as zeros.
    QByteArray s(393, '\x5a');
    QByteArray expected = s;
    // Only bytes 387 to 392 change; every other byte of the 0x5a fill must come back as read.
    expected.replace(387, 6, QByteArray(6, '\0'));
    EXPECT_EQ(ScheduleRecord::decode(s).encode(), expected);
}

TEST(Records, NeverWrittenRecordReadsAsNulTextsAndZeros) {
    const AdminRecord a = AdminRecord::decode(QByteArray(810, '\0'));
    // A never-written text reads as NUL characters, not blanks.
    EXPECT_EQ(a.Team.str(), QString(50, QChar(0)));
    EXPECT_EQ(a.Team.trimmed(), QString(50, QChar(0))) << "trimming removes blanks only";
    EXPECT_EQ(a.Innings, 0);
    // A default-built admin record encodes to all zeros, the same as a never-written one.
    EXPECT_EQ(AdminRecord().encode(), QByteArray(810, '\0'));
}

TEST(Records, TextsArePaddedCutAndEncodedInWindows1252) {
    struct Case {
        QString typed;
        QByteArray stored;
    };
    const Case cases[] = {
        {QStringLiteral(""), QByteArray(4, ' ')},
        {QStringLiteral("12"), QByteArray("12  ")},
        {QStringLiteral("12345"), QByteArray("1234")},
        {QStringLiteral("é€ab"), QByteArray("\xe9\x80" "ab")},
        {QStringLiteral("Ω1"), QByteArray("?1  ")},
        {QString::fromUtf8("\xF0\x9F\x98\x80x"), QByteArray("?x  ")},
    };
    for (const Case& c : cases) {
        PlayerRecord p;
        p.JerseyNumber = c.typed;
        EXPECT_EQ(p.encode().mid(50, 4), c.stored) << c.typed.toStdString();
        // What was typed stays as typed until the record is read back.
        EXPECT_EQ(p.JerseyNumber.str(), (c.typed + QStringLiteral("    ")).left(4)) << c.typed.toStdString();
    }
    // 0x80 decodes to €, 0x9f to Ÿ, and 0x81, which Windows-1252 leaves undefined, to U+0081.
    EXPECT_EQ(decodeCp1252(QByteArray("\x80\x9f\xe9\x81")), QStringLiteral("€Ÿé\u0081"));
}

// A field read from a file decodes its text on first read; a text it has
// given out shows what the field takes next, and a field moved from still
// reads as its bytes.
TEST(Records, TextFieldsReadLateButNeverShowAStaleOrEmptyText) {
    QByteArray bytes(PlayerRecord::Size, ' ');
    bytes.replace(0, 5, "Robin");
    const PlayerRecord fromFile = PlayerRecord::decode(bytes);
    PlayerRecord shown;
    shown.FirstName = "Kim";
    // The reference stays bound to shown's field, so after the assignment it must show the new
    // text rather than "Kim" or an empty string.
    const QString& held = shown.FirstName.str();
    shown.FirstName = fromFile.FirstName; // never read yet
    // FirstName is 25 bytes wide, so "Robin" reads back with 20 trailing blanks.
    EXPECT_EQ(held, QStringLiteral("Robin") + QString(20, QLatin1Char(' ')));

    PlayerRecord moved = PlayerRecord::decode(bytes);
    (void)moved.FirstName.str();
    PlayerRecord to = std::move(moved);
    EXPECT_EQ(to.FirstName.trimmed(), QStringLiteral("Robin"));
    // The moved-from field must still read the same text and encode the same bytes.
    EXPECT_EQ(moved.FirstName.str(), to.FirstName.str()); // NOLINT: what a moved-from field reads
    EXPECT_EQ(moved.encode(), to.encode());                // NOLINT
}

TEST(Records, OleDatesKeepTheirTypeCodeAndValue) {
    struct Case {
        double value;
        QDateTime when;
    };
    const Case cases[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {1.0, QDateTime(QDate(1899, 12, 31), QTime(0, 0))},
        {2.25, QDateTime(QDate(1900, 1, 1), QTime(6, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {36526.0, QDateTime(QDate(2000, 1, 1), QTime(0, 0))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(oleToDateTime(c.value), c.when) << c.value;
        EXPECT_EQ(dateTimeToOle(c.when), c.value) << c.value;
        ScheduleRecord s;
        s.GameDateType = kOleDateTypeCode;
        s.GameDate = c.value;
        const QByteArray b = s.encode();
        // The type code is stored little-endian at offset 90, giving the bytes 07 00.
        EXPECT_EQ(b.mid(90, 2), QByteArray::fromHex("0700"));
        // The double at offset 92 must decode to exactly the value written.
        EXPECT_EQ(ScheduleRecord::decode(b).GameDate, c.value);
    }
}
