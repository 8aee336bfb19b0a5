/*
 * Asks the Schedule Manager's questions through Prompts; each function returns true only for the
 * affirmative answer, Yes or, for deletion, Ok.
 */
#include "core/schedule/SchedulePrompts.h"

namespace dv {

bool askSaveScheduleChanges(Prompts& prompts, const Asker& asker, bool withBeep) {
    if (withBeep)
        prompts.beep();
    return prompts.ask(asker, Prompts::Icon::Question, kSaveWarningTitle, kSaveChangesText,
                       Prompts::Buttons::YesNo) == Prompts::Answer::Yes;
}

bool askAddAnotherEntry(Prompts& prompts, const Asker& asker) {
    return prompts.ask(asker, Prompts::Icon::Question, kAddAnotherTitle, kAddAnotherEntryText,
                       Prompts::Buttons::YesNo) == Prompts::Answer::Yes;
}

bool confirmDeleteEntry(Prompts& prompts, const Asker& asker) {
    // Deletion always beeps and uses the Stop icon.
    prompts.beep();
    return prompts.ask(asker, Prompts::Icon::Stop, kDeleteEntryTitle, kDeleteEntryText,
                       Prompts::Buttons::OkCancel) == Prompts::Answer::Ok;
}

} // namespace dv
