#include "core/schedule/SchedulePrompts.h"

namespace dv {

bool askSaveScheduleChanges(Prompts& prompts, bool withBeep) {
    if (withBeep)
        prompts.beep();
    return prompts.ask(Prompts::Icon::Question, kSaveWarningTitle, kSaveChangesText,
                       Prompts::Buttons::YesNo) == Prompts::Answer::Yes;
}

bool askAddAnotherEntry(Prompts& prompts) {
    return prompts.ask(Prompts::Icon::Question, kAddAnotherTitle, kAddAnotherEntryText,
                       Prompts::Buttons::YesNo) == Prompts::Answer::Yes;
}

bool confirmDeleteEntry(Prompts& prompts) {
    prompts.beep();
    return prompts.ask(Prompts::Icon::Stop, kDeleteEntryTitle, kDeleteEntryText,
                       Prompts::Buttons::OkCancel) == Prompts::Answer::Ok;
}

} // namespace dv
