#pragma once

#include "core/common/PrintFrame.h"
#include "core/platform/PageSurface.h"
#include "core/platform/Platform.h"
#include "core/store/PlayerRecord.h"

#include <QString>

#include <vector>

namespace dv {

// What the roster printouts take from the Team Manager's boxes.
struct RosterHeading {
    QString teamName;
    QString headCoach;
    QString headCoachPhone;
    QString assistant1;
    QString assistant1Phone;
    QString assistant2;
    QString assistant2Phone;
};

enum class RosterPrintoutChoice { ContactList, PlayerInformation };

// The chosen roster printout inside the print frame, from the printer dialog
// to the end of the document.
PrintJob::Result PrintRoster(Platform& platform, const Asker& asker, RosterPrintoutChoice choice,
                             const RosterHeading& heading, const std::vector<PlayerRecord>& players);

// The title and body of each printout, drawn below the page header.
void printContactList(PageSurface& page, const RosterHeading& heading,
                      const std::vector<PlayerRecord>& players);
void printPlayerInformation(PageSurface& page, const RosterHeading& heading,
                            const std::vector<PlayerRecord>& players);

// The words after "Equipment Issued:" for a player, each with its two blanks.
QString equipmentIssuedText(const PlayerRecord& player);

} // namespace dv
