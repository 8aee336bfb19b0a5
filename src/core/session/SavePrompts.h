#pragma once

#include "core/platform/Prompts.h"

#include <QString>

#include <functional>

namespace dv {

// How one copy of the managers' save prompt behaves; the copies differ in
// these few points only.
struct SavePromptVariant {
    bool beep = true;
    // The flag is cleared before the save runs (Add Player).
    bool clearFlagBeforeSave = false;
    // No clears the flag; when false the caller decides (Add Player clears it
    // only when the add goes ahead, Print leaves it set).
    bool clearFlagOnNo = true;
    // A new entry saved from the prompt asks no "add another" question.
    bool markSaveFromPrompt = true;
};

// The copies of the prompt as the managers use them.
namespace SavePromptVariants {
inline constexpr SavePromptVariant Unload{};
inline constexpr SavePromptVariant AddButton{true, true, false, true};
inline constexpr SavePromptVariant Print{true, false, false, false};
inline constexpr SavePromptVariant ListClick{false, false, true, true};
} // namespace SavePromptVariants

// What the prompt saves with on Yes: the existing-entry save when its button
// is visible and enabled, else the new-entry save.
struct EntrySaves {
    bool existingSaveAvailable = false;
    std::function<void()> saveExisting;
    std::function<void()> saveNew;
    // The manager's flag that stops the "add another" question.
    bool* SaveFromPrompt = nullptr;
};

enum class SavePromptResult { NotAsked, Saved, Declined };

inline const QString kSaveWarningTitle = QStringLiteral("Dugvane....Save Warning");
inline const QString kSaveChangesText = QStringLiteral("Changes have been made...Do you want to save Changes?");

// The save prompt of every manager: asked only while ChangesPending is 1.
SavePromptResult AskSaveChanges(Prompts& prompts, const Asker& asker, qint16& ChangesPending,
                                const SavePromptVariant& variant, const EntrySaves& saves);

enum class AddAnotherResult { NotAsked, Yes, No };

// After a new entry was saved: asks whether to add another ("player",
// "game/practice"), unless the save came from a save prompt, in which case
// the flag is cleared and nothing is asked.
AddAnotherResult AskAddAnother(Prompts& prompts, const Asker& asker, bool& SaveFromPrompt,
                               const QString& entryName, bool beep = true);

} // namespace dv
