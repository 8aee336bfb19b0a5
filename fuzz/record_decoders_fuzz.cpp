// Every record decoder takes any bytes, and what it decodes encodes back to
// the same length.
#include "core/store/AdminRecord.h"
#include "core/store/GameStatsRecord.h"
#include "core/store/LineupRecord.h"
#include "core/store/PlayerRecord.h"
#include "core/store/ScheduleRecord.h"
#include "core/store/SmallRecords.h"

#include <cstdlib>

// Decodes the whole input as one T, whatever its length, then aborts unless encoding that record
// gives exactly T::Size bytes.
template <typename T> static void roundTrip(const QByteArrayView bytes) {
    const QByteArray encoded = T::decode(bytes.toByteArray()).encode();
    if (encoded.size() != T::Size)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Every record type gets the same input bytes, and the first type whose record fails to encode
    // to its size ends the run.
    roundTrip<dv::AdminRecord>(bytes);
    roundTrip<dv::PlayerRecord>(bytes);
    roundTrip<dv::ScheduleRecord>(bytes);
    roundTrip<dv::GameStatsRecord>(bytes);
    roundTrip<dv::PlayerCounterRecord>(bytes);
    roundTrip<dv::FieldNameRecord>(bytes);
    roundTrip<dv::LineupRecord>(bytes);
    return 0;
}
