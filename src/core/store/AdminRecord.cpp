/*
 * Reads an admin record's fields from their fixed byte offsets and writes them back at the same
 * offsets. Writing starts from the bytes as read, so reserved areas and any bytes not held in a
 * field keep their values.
 */
#include "core/store/AdminRecord.h"

#include "core/store/RecordCodec.h"

namespace dv {

using namespace codec;

AdminRecord::AdminRecord(const QByteArray& file, qsizetype at) : raw(file, at) {
    const QByteArrayView b = raw.view();
    // The offsets here and in encode must match the header's layout. Bytes 394 to 457 and 610 to
    // 809 are skipped because they are reserved.
    Innings = i16(b, 0);
    readText(b, 2, League);
    readText(b, 52, Team);
    readText(b, 102, HomeTown);
    readText(b, 152, HomeField);
    readText(b, 202, HeadCoach);
    readText(b, 252, HeadCoachPhone);
    readText(b, 266, AssistCoach1);
    readText(b, 316, AssistCoach1Phone);
    readText(b, 330, AssistCoach2);
    readText(b, 380, AssistCoach2Phone);
    AllowFloat = i16(b, 458);
    readText(b, 460, HeadCoachEmail);
    readText(b, 510, AssistCoach1Email);
    readText(b, 560, AssistCoach2Email);
}

QByteArray AdminRecord::encode() const {
    // Starting from a copy of raw, rather than an empty buffer, is what carries the reserved areas
    // through a save unchanged.
    QByteArray b = raw.copy();
    putI16(b, 0, Innings);
    putText(b, 2, League);
    putText(b, 52, Team);
    putText(b, 102, HomeTown);
    putText(b, 152, HomeField);
    putText(b, 202, HeadCoach);
    putText(b, 252, HeadCoachPhone);
    putText(b, 266, AssistCoach1);
    putText(b, 316, AssistCoach1Phone);
    putText(b, 330, AssistCoach2);
    putText(b, 380, AssistCoach2Phone);
    putI16(b, 458, AllowFloat);
    putText(b, 460, HeadCoachEmail);
    putText(b, 510, AssistCoach1Email);
    putText(b, 560, AssistCoach2Email);
    return b;
}

} // namespace dv
