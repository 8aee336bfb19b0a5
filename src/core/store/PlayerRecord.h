#pragma once

#include "core/store/FixedText.h"
#include "core/store/RecordBytes.h"

#include <QByteArray>

namespace dv {

// teammem.dax, one per roster player (708 bytes):
//   0 FirstName 25 | 25 LastName 25 | 50 JerseyNumber 4 | 54 ContactName 25 | 79 reserved 25
//   104 Phone 14 | 118 Address 50 | 168 PostalCode 20 | 188 City 20 | 208 BirthDate 30 | 238 Age 2
//   240 AltContact 50 | 290 AltPhone 14 | 304..316 seven issued flags i16 (-1 issued)
//   318 Notes 200 | 518 Email 50 | 568 reserved 50 | 618 reserved 50 | 668 reserved 8
//   676 PlayerId i16 | 678 reserved 30
struct PlayerRecord {
    static constexpr int Size = 708;

    FixedText<25> FirstName;
    FixedText<25> LastName;
    FixedText<4> JerseyNumber;
    FixedText<25> ContactName;
    FixedText<14> Phone;
    FixedText<50> Address;
    FixedText<20> PostalCode;
    FixedText<20> City;
    FixedText<30> BirthDate;
    FixedText<2> Age;
    FixedText<50> AltContact;
    FixedText<14> AltPhone;
    qint16 JerseyIssued = 0;
    qint16 PantsIssued = 0;
    qint16 SocksIssued = 0;
    qint16 CapIssued = 0;
    qint16 BatIssued = 0;
    qint16 BallsIssued = 0;
    qint16 GloveIssued = 0;
    FixedText<200> Notes;
    FixedText<50> Email;
    qint16 PlayerId = 0;

    RecordBytes<Size> raw;

    PlayerRecord() = default;
    // The record that begins at `at` in a file's bytes.
    explicit PlayerRecord(const QByteArray& file, qsizetype at = 0);
    static PlayerRecord decode(const QByteArray& bytes) { return PlayerRecord(bytes); }
    QByteArray encode() const;
};

} // namespace dv
