// The whole team load on a folder whose record files come from the input:
// whatever the files hold, the load ends, and every table it fills encodes
// back to whole records.
#include "FuzzInput.h"

#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"


namespace {

// In the order of the input's parts; a file without a part is missing.
const QString kFiles[] = {dv::kScheduleFile, dv::kStatsFile,         dv::kRosterFile,
                          dv::kAdminFile,    dv::kPlayerCounterFile, dv::kFieldsFile};

template <typename T> void encodesWhole(const std::vector<T>& records) {
    if (dv::RecordFile<T>::encodeAll(records).size() != qsizetype(records.size()) * T::Size)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dv::TeamStore team;
    if (!dv::fuzz::loadTeamFromInput(data, size, kFiles, team))
        return 0;
    encodesWhole(team.ScheduleRecs);
    encodesWhole(team.StatsRecords());
    // The load takes the game numbers straight from the statistics' bytes.
    for (const dv::GameStatsRecord& r : team.StatsRecords()) {
        if (r.GameNumber > team.LastGameId)
            std::abort();
    }
    encodesWhole(team.Players);
    encodesWhole(team.FieldNames);
    if (team.AdminRecs.encode().size() != dv::AdminRecord::Size)
        std::abort();
    return 0;
}
