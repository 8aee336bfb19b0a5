#include "core/store/ScheduleRecord.h"

#include "core/store/RecordCodec.h"

namespace dv {

using namespace codec;

void ScheduleRecord::blankReservedText() { std::fill(raw.begin() + 154, raw.begin() + 354, ' '); }

ScheduleRecord ScheduleRecord::decode(QByteArrayView bytes) {
    ScheduleRecord r;
    r.raw = sized(bytes, Size);
    const QByteArray& b = r.raw;
    r.GameNumber = i16(b, 0);
    r.Team = text<40>(b, 4);
    r.TeamScore = i16(b, 44);
    r.Opponent = text<40>(b, 46);
    r.OpponentScore = i16(b, 86);
    r.HomeGame = i16(b, 88);
    r.GameDateType = i16(b, 90);
    r.GameDate = f64(b, 92);
    r.GameTime = text<10>(b, 100);
    r.Location = text<40>(b, 110);
    r.EntryType = i16(b, 150);
    r.DefaultWin = i16(b, 354);
    r.DefaultLoss = i16(b, 356);
    return r;
}

QByteArray ScheduleRecord::encode() const {
    QByteArray b = sized(raw, Size);
    putI16(b, 0, GameNumber);
    putText(b, 4, Team);
    putI16(b, 44, TeamScore);
    putText(b, 46, Opponent);
    putI16(b, 86, OpponentScore);
    putI16(b, 88, HomeGame);
    putI16(b, 90, GameDateType);
    putF64(b, 92, GameDate);
    putText(b, 100, GameTime);
    putText(b, 110, Location);
    putI16(b, 150, EntryType);
    putI16(b, 354, DefaultWin);
    putI16(b, 356, DefaultLoss);
    // The slot's tail carries no data.
    std::fill(b.begin() + DataSize, b.end(), '\0');
    return b;
}

} // namespace dv
