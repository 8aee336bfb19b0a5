// The whole team load on a folder whose record files come from the input:
// whatever the files hold, the load ends, and every table it fills encodes
// back to whole records.
#include "FuzzInput.h"

#include "core/store/LoadTeam.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"

#include <QDateTime>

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
    const QString& folder = dv::fuzz::freshScratchFolder();
    dv::fuzz::writeParts(folder, dv::fuzz::splitInput(data, size), kFiles);

    dv::TeamStore team;
    team.TeamFolder = folder;
    static const QDateTime now(QDate(2004, 6, 1), QTime(12, 0));
    if (!dv::LoadTeam(team, now))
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
