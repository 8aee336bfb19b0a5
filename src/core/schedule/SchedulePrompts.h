#pragma once

#include "core/platform/Prompts.h"

#include <QString>

namespace dv {

inline const QString kSaveWarningTitle = QStringLiteral("Dugvane....Save Warning");
inline const QString kSaveChangesText =
    QStringLiteral("Changes have been made...Do you want to save Changes?");
inline const QString kAddAnotherTitle = QStringLiteral("Dugvane...Add Another");
inline const QString kAddAnotherEntryText = QStringLiteral("Would you like  to add another game/practice?");
inline const QString kDeleteEntryTitle = QStringLiteral("Dugvane...Delete a Game/Practice");
inline const QString kDeleteEntryText = QStringLiteral("Are you sure you want to Delete this Game/Practice?");

// The Schedule Manager's own copies of the managers' questions. The list
// click asks without a beep, Add New and closing with one; the add-another
// question never beeps here.
bool askSaveScheduleChanges(Prompts& prompts, const Asker& asker, bool withBeep);
bool askAddAnotherEntry(Prompts& prompts, const Asker& asker);
bool confirmDeleteEntry(Prompts& prompts, const Asker& asker);

} // namespace dv
