#pragma once

#include "core/store/FixedText.h"
#include "core/store/RecordBytes.h"

#include <QByteArray>

namespace dv {

// admin.dax, record 1 (810 bytes):
//   0 Innings i16 | 2 League 50 | 52 Team 50 | 102 HomeTown 50 | 152 HomeField 50
//   202 HeadCoach 50 | 252 HeadCoachPhone 14 | 266 AssistCoach1 50 | 316 AssistCoach1Phone 14
//   330 AssistCoach2 50 | 380 AssistCoach2Phone 14 | 394 reserved 50 | 444 reserved 14
//   458 AllowFloat i16 | 460 HeadCoachEmail 50 | 510 AssistCoach1Email 50
//   560 AssistCoach2Email 50 | 610 reserved 200
struct AdminRecord {
    static constexpr int Size = 810;

    qint16 Innings = 0;
    FixedText<50> League;
    FixedText<50> Team;
    FixedText<50> HomeTown;
    FixedText<50> HomeField;
    FixedText<50> HeadCoach;
    FixedText<14> HeadCoachPhone;
    FixedText<50> AssistCoach1;
    FixedText<14> AssistCoach1Phone;
    FixedText<50> AssistCoach2;
    FixedText<14> AssistCoach2Phone;
    qint16 AllowFloat = 0;
    FixedText<50> HeadCoachEmail;
    FixedText<50> AssistCoach1Email;
    FixedText<50> AssistCoach2Email;

    // The whole record as read; reserved areas are written back from here.
    RecordBytes<Size> raw;

    AdminRecord() = default;
    // The record that begins at `at` in a file's bytes.
    explicit AdminRecord(const QByteArray& file, qsizetype at = 0);
    static AdminRecord decode(const QByteArray& bytes) { return AdminRecord(bytes); }
    QByteArray encode() const;

    // The innings a game has: 5 to 9 as stored; 0 (never set) and any other
    // value a file may hold count as 9, so that no lineup is built for more
    // innings than a game can have.
    qint16 inningsPerGame() const { return Innings >= 5 && Innings <= 9 ? Innings : qint16(9); }
};

} // namespace dv
