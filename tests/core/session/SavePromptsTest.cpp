/*
 * Tests the save and add-another prompts with `FakePrompts`, which expects a given icon, title and
 * message, returns a scripted answer and counts beeps. `AskSaveChanges` takes the pending-changes
 * flag, a prompt variant and `EntrySaves`: whether an existing entry can be saved, the two save
 * callbacks and an optional flag marking a save made from a prompt. `AskAddAnother` reads and
 * clears that flag.
 */
#include "core/session/SavePrompts.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

using namespace dv;
using Answer = Prompts::Answer;

// Every copy of the save prompt in one table: what it beeps, which save runs,
// whether "add another" is suppressed and what becomes of the flag.
TEST(SavePrompts, VariantsOfTheSavePrompt) {
    // From the rows: a Yes runs the existing save when one is available and otherwise the new one.
    // The add variant clears the flag before saving; the others clear it after. On No, unload and
    // list clicks clear the flag while add and print leave it set. List clicks never beep. Only an
    // unload that runs the new save marks the save as coming from a prompt.
    enum Ran { None, Existing, New };
    struct Case {
        const char* name;
        SavePromptVariant variant;
        Answer answer;
        bool existingAvailable;
        int beeps;
        Ran ran;
        bool saveFromPrompt;
        qint16 flagDuringSave;
        qint16 flagAfter;
    } cases[] = {
        {"unload yes existing", SavePromptVariants::Unload, Answer::Yes, true, 1, Existing, false, 1, 0},
        {"unload yes new", SavePromptVariants::Unload, Answer::Yes, false, 1, New, true, 1, 0},
        {"unload no", SavePromptVariants::Unload, Answer::No, true, 1, None, false, -1, 0},
        {"add yes", SavePromptVariants::AddButton, Answer::Yes, true, 1, Existing, false, 0, 0},
        {"add no", SavePromptVariants::AddButton, Answer::No, true, 1, None, false, -1, 1},
        {"print yes new", SavePromptVariants::Print, Answer::Yes, false, 1, New, false, 1, 0},
        {"print no", SavePromptVariants::Print, Answer::No, true, 1, None, false, -1, 1},
        {"list yes", SavePromptVariants::ListClick, Answer::Yes, true, 0, Existing, false, 1, 0},
        {"list no", SavePromptVariants::ListClick, Answer::No, true, 0, None, false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakePrompts prompts;
        prompts.expect(Prompts::Icon::Question, QStringLiteral("Dugvane....Save Warning"),
                       QStringLiteral("Changes have been made...Do you want to save Changes?"), c.answer);
        // A flag of 1 means changes are pending; `flagDuringSave` stays -1 when no save runs.
        qint16 flag = 1;
        bool saveFromPrompt = false;
        Ran ran = None;
        qint16 flagDuringSave = -1;
        EntrySaves saves{c.existingAvailable,
                         [&] {
                             ran = Existing;
                             flagDuringSave = flag;
                         },
                         [&] {
                             ran = New;
                             flagDuringSave = flag;
                         },
                         &saveFromPrompt};
        const SavePromptResult r = AskSaveChanges(prompts, Asker{}, flag, c.variant, saves);
        EXPECT_EQ(r, c.answer == Answer::Yes ? SavePromptResult::Saved : SavePromptResult::Declined);
        EXPECT_EQ(prompts.beeps, c.beeps);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(saveFromPrompt, c.saveFromPrompt);
        EXPECT_EQ(flagDuringSave, c.flagDuringSave);
        EXPECT_EQ(flag, c.flagAfter);
    }
}

TEST(SavePrompts, NothingIsAskedWithoutPendingChanges) {
    test::FakePrompts prompts;
    qint16 flag = 0;
    bool ran = false;
    // A null pointer for the from-prompt flag is passed here, where no save runs.
    EntrySaves saves{true, [&] { ran = true; }, [&] { ran = true; }, nullptr};
    EXPECT_EQ(AskSaveChanges(prompts, Asker{}, flag, SavePromptVariants::Unload, saves),
              SavePromptResult::NotAsked);
    EXPECT_FALSE(ran);
    EXPECT_EQ(prompts.beeps, 0);
}

TEST(SavePrompts, AddAnotherAsksUnlessTheSaveCameFromAPrompt) {
    test::FakePrompts prompts;
    bool fromPrompt = true;
    // A save made from a prompt skips the question once and clears the mark, so the next call
    // asks.
    EXPECT_EQ(AskAddAnother(prompts, Asker{}, fromPrompt, QStringLiteral("player")),
              AddAnotherResult::NotAsked);
    EXPECT_FALSE(fromPrompt);

    prompts.expect(Prompts::Icon::Question, QStringLiteral("Dugvane...Add Another"),
                   QStringLiteral("Would you like  to add another player?"), Answer::Yes);
    EXPECT_EQ(AskAddAnother(prompts, Asker{}, fromPrompt, QStringLiteral("player")), AddAnotherResult::Yes);
    EXPECT_EQ(prompts.beeps, 1);

    prompts.expect(QStringLiteral("Dugvane...Add Another"), QStringLiteral("Would you like  to add another game/practice?"),
                   Answer::No);
    // The trailing false suppresses the beep, so the count stays at 1; the noun is placed into the
    // message as passed.
    EXPECT_EQ(AskAddAnother(prompts, Asker{}, fromPrompt, QStringLiteral("game/practice"), false),
              AddAnotherResult::No);
    EXPECT_EQ(prompts.beeps, 1);
}
