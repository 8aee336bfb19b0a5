#pragma once

#include "core/store/FixedText.h"
#include "core/store/RecordBytes.h"

#include <QByteArray>

namespace dv {

// playercnt.dax, record 1 (4 bytes): 0 LastId i16 | 2 reserved i16 (written back as read)
struct PlayerCounterRecord {
    static constexpr int Size = 4;

    qint16 LastId = 0;
    qint16 Reserved = 0;

    PlayerCounterRecord() = default;
    PlayerCounterRecord(qint16 lastId, qint16 reserved) : LastId(lastId), Reserved(reserved) {}
    explicit PlayerCounterRecord(const QByteArray& file, qsizetype at = 0);
    static PlayerCounterRecord decode(const QByteArray& bytes) { return PlayerCounterRecord(bytes); }
    QByteArray encode() const;
};

// fields.dax (50 bytes): 0 FieldName 50. Read with the team, never written.
struct FieldNameRecord {
    static constexpr int Size = 50;

    FixedText<50> FieldName;

    FieldNameRecord() = default;
    explicit FieldNameRecord(const QByteArray& file, qsizetype at = 0);
    static FieldNameRecord decode(const QByteArray& bytes) { return FieldNameRecord(bytes); }
    QByteArray encode() const;
};

} // namespace dv
