/*
 * Decodes and encodes the player counter and the field name record. Each constructor reads its
 * slot through RecordBytes, and each encode starts from a zero-filled buffer of Size bytes, so
 * only the record's fields reach the file.
 */
#include "core/store/SmallRecords.h"

#include "core/store/RecordCodec.h"

namespace dv {

using namespace codec;

PlayerCounterRecord::PlayerCounterRecord(const QByteArray& file, qsizetype at) {
    const RecordBytes<Size> bytes(file, at);
    LastId = i16(bytes.view(), 0);
    Reserved = i16(bytes.view(), 2);
}

QByteArray PlayerCounterRecord::encode() const {
    QByteArray b(Size, '\0');
    putI16(b, 0, LastId);
    putI16(b, 2, Reserved);
    return b;
}

FieldNameRecord::FieldNameRecord(const QByteArray& file, qsizetype at) {
    readText(RecordBytes<Size>(file, at).view(), 0, FieldName);
}

QByteArray FieldNameRecord::encode() const {
    QByteArray b(Size, '\0');
    putText(b, 0, FieldName);
    return b;
}

} // namespace dv
