#pragma once

#include <QString>

namespace dv {

// The program-wide variables that windows share to hand work to each other.
// Each subsystem adds its own here, beside the ones that exist.
struct Session {
    // Which manager is in front: 0 none, 1 team, 2 schedule, 3 lineup, 4 stats.
    qint16 ActiveManager = 0;
    // 1 select, 2 add, 3 delete.
    qint16 TeamsDialogMode = 1;
    qint16 HelpContext = 405;
    qint16 ChangesPending = 0;
    // The calendar's caller code, or the stats mode (Offensive 490, Defensive 496).
    qint16 FormState = 0;
    // The last HTML page written.
    QString ReportFile;
    qint16 EmailAfterSave = 0;
    // The game number chosen in the Lineup Manager, 0 when none.
    qint16 CurrentGameNo = 0;
    // The addresses of the last e-mail composed, each followed by ";" and separated by a blank.
    QString EmailRecipients;
};

constexpr qint16 Offensive = 490;
constexpr qint16 Defensive = 496;

} // namespace dv
