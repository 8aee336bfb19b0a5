/*
 * Two prompts used by the managers. The save-changes question runs one of the caller's save
 * callbacks on Yes and resets the pending flag. The add-another question follows a new-entry save.
 * The SaveFromPrompt flag links them: a new-entry save started from the save prompt sets it, and
 * the next AskAddAnother call clears it instead of asking.
 */
#include "core/session/SavePrompts.h"

namespace dv {

SavePromptResult AskSaveChanges(Prompts& prompts, const Asker& asker, qint16& ChangesPending,
                                const SavePromptVariant& variant, const EntrySaves& saves) {
    // Only the value 1 means unsaved changes; any other value returns at once, with no beep.
    if (ChangesPending != 1)
        return SavePromptResult::NotAsked;
    if (variant.beep)
        prompts.beep();
    const Prompts::Answer answer = prompts.ask(asker, Prompts::Icon::Question, kSaveWarningTitle,
                                               kSaveChangesText, Prompts::Buttons::YesNo);
    // Any answer other than Yes is treated as No.
    if (answer != Prompts::Answer::Yes) {
        if (variant.clearFlagOnNo)
            ChangesPending = 0;
        return SavePromptResult::Declined;
    }
    // With clearFlagBeforeSave, the flag already reads 0 while the save callback runs.
    if (variant.clearFlagBeforeSave)
        ChangesPending = 0;
    if (saves.existingSaveAvailable) {
        if (saves.saveExisting)
            saves.saveExisting();
    } else {
        if (variant.markSaveFromPrompt && saves.SaveFromPrompt)
            *saves.SaveFromPrompt = true;
        if (saves.saveNew)
            saves.saveNew();
    }
    // Whatever the variant, a Yes always ends with the flag at 0, even when no callback was set.
    ChangesPending = 0;
    return SavePromptResult::Saved;
}

AddAnotherResult AskAddAnother(Prompts& prompts, const Asker& asker, bool& SaveFromPrompt,
                               const QString& entryName, bool beep) {
    // Clearing here means the question is skipped only once, for the save that came from the
    // prompt.
    if (SaveFromPrompt) {
        SaveFromPrompt = false;
        return AddAnotherResult::NotAsked;
    }
    if (beep)
        prompts.beep();
    const Prompts::Answer answer = prompts.ask(
        asker, Prompts::Icon::Question, QStringLiteral("Dugvane...Add Another"),
        QStringLiteral("Would you like  to add another %1?").arg(entryName), Prompts::Buttons::YesNo);
    return answer == Prompts::Answer::Yes ? AddAnotherResult::Yes : AddAnotherResult::No;
}

} // namespace dv
