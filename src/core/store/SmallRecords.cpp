#include "core/store/SmallRecords.h"

#include "core/store/RecordCodec.h"

namespace dv {

using namespace codec;

PlayerCounterRecord PlayerCounterRecord::decode(QByteArrayView bytes) {
    const QByteArray b = sized(bytes, Size);
    return {i16(b, 0), i16(b, 2)};
}

QByteArray PlayerCounterRecord::encode() const {
    QByteArray b(Size, '\0');
    putI16(b, 0, LastId);
    putI16(b, 2, Reserved);
    return b;
}

FieldNameRecord FieldNameRecord::decode(QByteArrayView bytes) {
    FieldNameRecord r;
    r.FieldName = text<50>(sized(bytes, Size), 0);
    return r;
}

QByteArray FieldNameRecord::encode() const {
    QByteArray b(Size, '\0');
    putText(b, 0, FieldName);
    return b;
}

} // namespace dv
