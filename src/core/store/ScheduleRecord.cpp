/*
 * Turns one 393-byte schedule slot into named fields and back. The constructor keeps the slot's
 * bytes in raw and decodes each field at its offset; encode starts from a copy of raw, so the
 * reserved areas that have no field are written back as they were read, and then each field is
 * written over its place.
 */
#include "core/store/ScheduleRecord.h"

#include "core/store/RecordCodec.h"

namespace dv {

using namespace codec;

// Only bytes 154 to 353 are blanked, which leaves DefaultWin at 354 as it was.
void ScheduleRecord::blankReservedText() { std::fill(raw.data() + 154, raw.data() + 354, ' '); }

ScheduleRecord::ScheduleRecord(const QByteArray& file, qsizetype at) : raw(file, at) {
    const QByteArrayView b = raw.view();
    GameNumber = i16(b, 0);
    readText(b, 4, Team);
    TeamScore = i16(b, 44);
    readText(b, 46, Opponent);
    OpponentScore = i16(b, 86);
    HomeGame = i16(b, 88);
    GameDateType = i16(b, 90);
    GameDate = f64(b, 92);
    readText(b, 100, GameTime);
    readText(b, 110, Location);
    EntryType = i16(b, 150);
    DefaultWin = i16(b, 354);
    DefaultLoss = i16(b, 356);
}

QByteArray ScheduleRecord::encode() const {
    QByteArray b = raw.copy();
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
