#include "core/store/AdminRecord.h"

#include "core/store/RecordCodec.h"

namespace dv {

using namespace codec;

AdminRecord AdminRecord::decode(QByteArrayView bytes) {
    AdminRecord r;
    r.raw = sized(bytes, Size);
    const QByteArray& b = r.raw;
    r.Innings = i16(b, 0);
    r.League = text<50>(b, 2);
    r.Team = text<50>(b, 52);
    r.HomeTown = text<50>(b, 102);
    r.HomeField = text<50>(b, 152);
    r.HeadCoach = text<50>(b, 202);
    r.HeadCoachPhone = text<14>(b, 252);
    r.AssistCoach1 = text<50>(b, 266);
    r.AssistCoach1Phone = text<14>(b, 316);
    r.AssistCoach2 = text<50>(b, 330);
    r.AssistCoach2Phone = text<14>(b, 380);
    r.AllowFloat = i16(b, 458);
    r.HeadCoachEmail = text<50>(b, 460);
    r.AssistCoach1Email = text<50>(b, 510);
    r.AssistCoach2Email = text<50>(b, 560);
    return r;
}

QByteArray AdminRecord::encode() const {
    QByteArray b = sized(raw, Size);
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
