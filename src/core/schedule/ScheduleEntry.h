#pragma once

#include "core/base/Status.h"
#include "core/store/ScheduleRecord.h"

#include <QString>

#include <optional>

namespace dv {

// What the Schedule Manager's editor holds for one entry, as typed.
struct ScheduleEditorInput {
    QString team;              // txtaway
    QString opponent;          // comteam
    QString teamScoreText;     // txtAScore
    QString opponentScoreText; // txtHScore
    bool home = false;         // homeopt
    QString dateText;          // txtdate, "mmm. dd, yyyy"
    QString location;          // fieldname
    QString time;              // ctim
    qint16 entryType = 0;      // the chosen gstate option, 0 when none
    bool defaultWin = false;   // cwin
    bool defaultLoss = false;  // cloose
};

// The number a score box starts with (leading blanks skipped, 0 when none),
// rounded to the nearest whole number with halves to the even neighbour.
// Nothing when that number does not fit the record's 16-bit field.
std::optional<qint16> parseScoreBox(const QString& text);

// Fills the editable fields of an entry from the editor. GameNumber and the
// reserved bytes stay as they are. Refuses, changing nothing, when a score
// box holds a number the record cannot store.
Status buildEntry(const ScheduleEditorInput& input, ScheduleRecord& target);

} // namespace dv
