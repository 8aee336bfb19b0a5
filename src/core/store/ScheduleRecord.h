#pragma once

#include "core/store/FixedText.h"
#include "core/store/RecordBytes.h"

#include <QByteArray>

namespace dv {

// schedule.dax, one game or practice in a 393-byte slot:
//   0 GameNumber i16 | 2 reserved i16 | 4 Team 40 | 44 TeamScore i16 | 46 Opponent 40
//   86 OpponentScore i16 | 88 HomeGame i16 | 90 GameDateType i16 (7) | 92 GameDate f64 (OLE)
//   100 GameTime 10 | 110 Location 40 | 150 EntryType i16 | 152 reserved i16
//   154 reserved text 200 (blanks on every save) | 354 DefaultWin i16 | 356 DefaultLoss i16
//   358 reserved 25 | 383 reserved 2 x i16 | 387..392 end of slot, zeros, ignored when read
struct ScheduleRecord {
    static constexpr int Size = 393;
    static constexpr int DataSize = 387;
    static constexpr qint16 NoScoreMark = 1000;

    qint16 GameNumber = 0;
    FixedText<40> Team;
    qint16 TeamScore = 0;
    FixedText<40> Opponent;
    qint16 OpponentScore = 0;
    qint16 HomeGame = 0;
    qint16 GameDateType = 0;
    double GameDate = 0.0;
    FixedText<10> GameTime;
    FixedText<40> Location;
    qint16 EntryType = 0;
    qint16 DefaultWin = 0;
    qint16 DefaultLoss = 0;

    RecordBytes<Size> raw;

    // The reserved text (200 bytes at 154) is kept as read; a saved entry
    // gets blanks there.
    void blankReservedText();

    ScheduleRecord() = default;
    // The record that begins at `at` in a file's bytes.
    explicit ScheduleRecord(const QByteArray& file, qsizetype at = 0);
    static ScheduleRecord decode(const QByteArray& bytes) { return ScheduleRecord(bytes); }
    QByteArray encode() const;
};

} // namespace dv
