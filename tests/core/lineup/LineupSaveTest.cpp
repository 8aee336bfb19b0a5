/*
 * Tests Command2, which saves the shown inning's fielding positions, and Command6, which saves its
 * batting order, into the game's lineup file. Below the last inning, each save first asks whether
 * the later innings should be the same, and Yes copies the shown inning forward. A save into a
 * file with missing innings extends it to nine records without overwriting the bytes already
 * there. The tests check that each save writes only its own fields and clears only its own flag.
 * They also check that a failing write, fsync or rename leaves the old bytes, the flag and no
 * stray file. Finally, they check that the file is read only after the question is answered.
 */
#include "LineupTestTeam.h"

#include "core/store/FileCalls.h"

#include <QDir>

#include <cerrno>
#include <functional>
#include <memory>
#include <utility>

using dv::LineupBoard;
using dv::LineupRecord;
using dv::test::LineupTeam;
using Answer = dv::Prompts::Answer;

using LineupSave = LineupTeam;

namespace {
const QString kSaveGame = QStringLiteral("Dugvane...Save Game");

// The range names the innings after the shown one, and the number is the shown inning.
QString fieldQuestion(const char* range, int k) {
    return QStringLiteral("Would you like Fielding Positions for %1 to be the same as inning %2 ?")
        .arg(QLatin1String(range))
        .arg(k);
}
QString battingQuestion(const char* range, int k) {
    return QStringLiteral("Would you like the Batting Order for %1 to be the same as inning %2 ?")
        .arg(QLatin1String(range))
        .arg(k);
}
// A field the save never filled holds 25 NUL characters, while an empty filled field is padded
// with spaces, as PositionCode[3] shows below.
bool zeroBytes(const LineupRecord::Text& t) {
    return t.str() == QString(25, QChar(0));
}
} // namespace

// The range wording depends on how many innings follow: from inning 3 it reads "innings 4 through
// 9", and from inning 8 the singular "inning 9".
TEST_F(LineupSave, TheCopyForwardQuestionNamesTheLaterInnings) {
    struct Case {
        int inning;
        const char* range;
    };
    for (const Case c : {Case{3, "innings 4 through 9"}, Case{8, "inning 9"}}) {
        // Each case opens a fresh board, so the pending flags from the previous case do not carry
        // over.
        LineupBoard& b = open(0);
        b.setSinning(c.inning);
        benchToPosition(1, 0);
        fakes.prompts->expect(kSaveGame, fieldQuestion(c.range, c.inning), Answer::No);
        EXPECT_TRUE(b.Command2_Click());
        benchToSlot(1, 1);
        fakes.prompts->expect(kSaveGame, battingQuestion(c.range, c.inning), Answer::No);
        EXPECT_TRUE(b.Command6_Click());
    }
}

// With no file yet, a Yes to the copy forward writes nine records, each numbered game 1 and
// carrying the same codes.
TEST_F(LineupSave, FirstSaveFieldWithCopyForwardCreatesEveryInningWithoutBattingNames) {
    LineupBoard& b = open(0);
    benchToPosition(1, 0);
    benchToPosition(2, 5);
    fakes.prompts->expect(kSaveGame, fieldQuestion("innings 2 through 9", 1), Answer::Yes);
    ASSERT_TRUE(b.Command2_Click());
    const auto recs = onFile(1);
    ASSERT_EQ(recs.size(), 9u);
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const LineupRecord& r = recs[std::size_t(i - 1)];
        EXPECT_EQ(r.Inning, i);
        EXPECT_EQ(r.GameNumber, 1);
        EXPECT_EQ(r.PositionCode[1].trimmed(), QStringLiteral("Pi"));
        EXPECT_EQ(r.PositionCode[2].trimmed(), QStringLiteral("Ca"));
        // Row 3 has no code, so its field is filled with spaces rather than left as NUL.
        EXPECT_EQ(r.PositionCode[3].str(), QString(25, QLatin1Char(' ')));
        EXPECT_EQ(r.PlayerId[10], 20);
        EXPECT_EQ(r.PlayerId[0], 0);
        EXPECT_EQ(r.BenchName[1].trimmed(), name(1));
        EXPECT_EQ(r.PositionPlayer[0].trimmed(), name(1));
        EXPECT_EQ(r.PositionPlayer[1].trimmed(), QStringLiteral("First"));
        // The fielding save leaves the batting names and PositionPlayer[10] as never-filled NUL
        // fields.
        EXPECT_TRUE(zeroBytes(r.PositionPlayer[10]));
        EXPECT_TRUE(zeroBytes(r.BattingName[1]));
        EXPECT_EQ(column(i), QStringLiteral("Pi Ca - - - - - - - -"));
    }
    EXPECT_EQ(context.session.ChangesPending, 0);
}

// Creating the file still writes all nine records, but after the No only inning 4 gets the batting
// name.
TEST_F(LineupSave, FirstSaveBattingAnsweredNoCreatesEveryInningAndFillsOnlyTheShownOne) {
    LineupBoard& b = open(0);
    b.setSinning(4);
    benchToSlot(3, 1);
    benchToPosition(1, 0); // a fielding change is not the batting save's business
    fakes.prompts->expect(kSaveGame, battingQuestion("innings 5 through 9", 4), Answer::No);
    ASSERT_TRUE(b.Command6_Click());
    const auto recs = onFile(1);
    ASSERT_EQ(recs.size(), 9u);
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const LineupRecord& r = recs[std::size_t(i - 1)];
        EXPECT_EQ(r.Inning, i);
        EXPECT_EQ(r.BattingName[1].trimmed(), i == 4 ? name(3) : QString());
        EXPECT_TRUE(zeroBytes(r.PositionCode[1]));
        EXPECT_TRUE(zeroBytes(r.PositionPlayer[0]));
        EXPECT_EQ(r.PlayerId[1], 0);
    }
    EXPECT_EQ(b.BattingChangesPending, 0);
    // The batting flag is cleared while the session flag stays set for the unsaved fielding edit.
    EXPECT_EQ(context.session.ChangesPending, 1);
}

// At inning 9 neither save asks a copy-forward question.
TEST_F(LineupSave, TheLastInningSavesWithoutAQuestion) {
    LineupBoard& b = open(0);
    b.setSinning(9);
    benchToPosition(4, 3);
    ASSERT_TRUE(b.Command2_Click());
    EXPECT_EQ(onFile(1).at(8).PlayerId[4], id(4));
    EXPECT_EQ(column(9), QStringLiteral("- - - 3B - - - - - -"));

    benchToSlot(4, 1);
    // Combo2 is still empty after the fielding save created the file, and it lists the game only
    // after the batting save.
    EXPECT_TRUE(b.Combo2().empty());
    ASSERT_TRUE(b.Command6_Click());
    EXPECT_EQ(onFile(1).at(8).BattingName[1].trimmed(), name(4));
    // The copy list now offers the game, without its date.
    ASSERT_EQ(b.Combo2().size(), 1u);
    EXPECT_EQ(b.Combo2()[0].text, QStringLiteral("Eagles at Hawks"));
}

// Each save keeps the stored fields of the other kind in the same record.
TEST_F(LineupSave, EachSaveWritesOnlyItsOwnFields) {
    writeFile(1, {inning(1, {name(5)}, {{id(6), "LF"}})});
    LineupBoard& b = open(0);
    benchToPosition(1, 0);
    benchToSlot(2, 1);
    fakes.prompts->expect(kSaveGame, fieldQuestion("innings 2 through 9", 1), Answer::No);
    ASSERT_TRUE(b.Command2_Click());
    LineupRecord r = onFile(1).at(0);
    // The fielding save keeps the stored name(5), even though slot 1 was just edited, and leaves
    // the batting flag set.
    EXPECT_EQ(r.BattingName[1].trimmed(), name(5));
    EXPECT_EQ(r.PositionCode[1].trimmed(), QStringLiteral("Pi"));
    EXPECT_EQ(b.BattingChangesPending, 1);

    benchToPosition(3, 1);
    fakes.prompts->expect(kSaveGame, battingQuestion("innings 2 through 9", 1), Answer::No);
    ASSERT_TRUE(b.Command6_Click());
    r = onFile(1).at(0);
    EXPECT_EQ(r.BattingName[1].trimmed(), name(2));
    // The batting save wrote name(2) into slot 1 but not the new code of row 3.
    EXPECT_EQ(r.PositionCode[3].trimmed(), QString());
    EXPECT_EQ(context.session.ChangesPending, 1);
}

// Copying forward from inning 5 rewrites innings 6 and 7, appends 8 and 9, and leaves earlier
// innings and the batting names alone.
TEST_F(LineupSave, CopyForwardGrowsASevenInningFileToTheInningsPerGame) {
    std::vector<LineupRecord> seven;
    for (qint16 i = 1; i <= 7; ++i)
        seven.push_back(inning(i, {name(1)}));
    writeFile(1, seven);
    LineupBoard& b = open(0);
    b.setSinning(5);
    benchToPosition(2, 6);
    fakes.prompts->expect(kSaveGame, fieldQuestion("innings 6 through 9", 5), Answer::Yes);
    ASSERT_TRUE(b.Command2_Click());
    const auto recs = onFile(1);
    ASSERT_EQ(recs.size(), 9u);
    EXPECT_EQ(recs[7].Inning, 8);
    // The appended record carries game number 0, unlike the records a first save creates.
    EXPECT_EQ(recs[7].GameNumber, 0);
    EXPECT_EQ(recs[8].Inning, 9);
    EXPECT_EQ(recs[8].PositionCode[2].trimmed(), QStringLiteral("RF"));
    EXPECT_EQ(recs[3].PositionCode[2].str(), seven[3].PositionCode[2].str());
    EXPECT_EQ(recs[6].BattingName[1].trimmed(), name(1));
}

// The cases run in turn on the same file: inning 9 by a batting save with no question, then inning
// 8 by a fielding save answered No. Each time, the original seven records must remain a
// byte-for-byte prefix.
TEST_F(LineupSave, ASingleStoreIntoAMissingInningExtendsTheRecordsAndOverwritesNoOther) {
    std::vector<LineupRecord> seven;
    for (qint16 i = 1; i <= 7; ++i)
        seven.push_back(inning(i, {name(i)}));
    writeFile(1, seven);
    const QByteArray before = hawks.bytes(dv::GameLineupFile(1));
    struct Case {
        int inning;
        bool field;
    };
    for (const Case c : {Case{9, false}, Case{8, true}}) {
        SCOPED_TRACE(c.inning);
        LineupBoard& b = open(0);
        b.setSinning(c.inning);
        if (c.field) {
            benchToPosition(9, 0);
            fakes.prompts->expect(kSaveGame, fieldQuestion("inning 9", 8), Answer::No);
            ASSERT_TRUE(b.Command2_Click());
        } else {
            benchToSlot(9, 1);
            ASSERT_TRUE(b.Command6_Click());
        }
        const auto recs = onFile(1);
        ASSERT_EQ(recs.size(), 9u);
        EXPECT_EQ(hawks.bytes(dv::GameLineupFile(1)).left(before.size()), before);
        EXPECT_EQ(recs[std::size_t(c.inning - 1)].Inning, c.inning);
    }
    const auto recs = onFile(1);
    EXPECT_EQ(recs[8].BattingName[1].trimmed(), name(9));
    EXPECT_EQ(recs[7].PositionCode[9].trimmed(), QStringLiteral("Pi"));
}

// The expected text rebuilds the game's list entry from its fixed teams plus whatever follows the
// double space.
TEST_F(LineupSave, AFailedSaveNamesTheGameKeepsItsFlagAndTheFile) {
    writeFile(1, {inning(1, {name(1)})});
    const QByteArray before = hawks.bytes(dv::GameLineupFile(1));
    LineupBoard& b = open(0);
    b.setSinning(9);
    benchToPosition(1, 0);
    benchToSlot(2, 1);
    fakes.prompts->expect(kSaveGame,
                          QStringLiteral("The fielding positions of Eagles at Hawks  ") +
                              b.Combo1()[0].text.section(QStringLiteral("  "), 1) +
                              QStringLiteral(" could not be saved; the lineup file keeps what it held.\n") +
                              QStringLiteral("Cannot write ") + path(1) + QStringLiteral(": File too large"));
    {
        dv::test::DiskFull full;
        EXPECT_FALSE(b.Command2_Click());
    }
    EXPECT_EQ(context.session.ChangesPending, 1);
    EXPECT_EQ(hawks.bytes(dv::GameLineupFile(1)), before);
    // The board's records are not extended by a save that failed.
    EXPECT_EQ(b.LineupRecs().size(), 1u);
}

// The hook makes only the chosen file call fail with ENOSPC; write and fsync failures report
// "write", and a rename failure reports "replace".
TEST_F(LineupSave, EverySystemCallThatFailsLeavesTheOldFileAndTheFlag) {
    writeFile(1, {inning(1, {name(1)})});
    const QByteArray before = hawks.bytes(dv::GameLineupFile(1));
    struct Case {
        dv::FileCall failing;
        const char* verb;
    };
    for (const Case c : {Case{dv::FileCall::Write, "write"}, Case{dv::FileCall::Fsync, "write"},
                         Case{dv::FileCall::Rename, "replace"}}) {
        SCOPED_TRACE(c.verb);
        const dv::FileCall failing = c.failing;
        LineupBoard& b = open(0);
        b.setSinning(9);
        benchToPosition(1, 0);
        dv::setFileFaultHook(
            [failing](dv::FileCall call, const QString&) { return call == failing ? ENOSPC : 0; });
        fakes.prompts->expect(kSaveGame,
                              QStringLiteral("The fielding positions of %1 could not be saved; the lineup "
                                             "file keeps what it held.\nCannot %3 %2: ")
                                      .arg(b.Combo1()[0].text, path(1), QLatin1String(c.verb)) +
                                  dv::files::reason(ENOSPC));
        const bool saved = b.Command2_Click();
        // The hook is cleared before the checks so that reading the file back does not fail too.
        dv::setFileFaultHook(nullptr);
        EXPECT_FALSE(saved);
        EXPECT_EQ(context.session.ChangesPending, 1);
        EXPECT_EQ(hawks.bytes(dv::GameLineupFile(1)), before);
        // Every file name left in the folder contains ".dax", so the failed save left no other
        // file behind.
        EXPECT_EQ(QDir(hawks.folder()).entryList(QDir::Files | QDir::Hidden).size(),
                  QDir(hawks.folder()).entryList(QDir::Files | QDir::Hidden).filter(".dax").size());
        EXPECT_EQ(b.LineupRecs().size(), 1u);
    }
}

// The copy-forward question is a dialog that lets events in. The save reads
// the file only once it has been answered, so what another save wrote
// meanwhile (here two more records) is kept, not written over with the
// bytes that stood before the question.
TEST_F(LineupSave, TheCopyForwardQuestionIsAnsweredBeforeTheSaveReadsTheFile) {
    class Meanwhile : public dv::Prompts {
    public:
        std::function<void()> during;
        int asked = 0;
        Answer ask(const dv::Asker&, Icon, const QString&, const QString&, Buttons) override {
            ++asked;
            during();
            return Answer::No;
        }
        void beep() override {}
    };
    std::vector<LineupRecord> nine;
    for (qint16 i = 1; i <= 9; ++i)
        nine.push_back(inning(i));
    writeFile(1, nine);
    LineupBoard& b = open(0);
    benchToSlot(1, 1);

    auto meanwhile = std::make_unique<Meanwhile>();
    Meanwhile& m = *meanwhile;
    // While the question is open, another writer grows the file to eleven records, and the last
    // two carry game number 77.
    m.during = [&] {
        std::vector<LineupRecord> eleven = nine;
        for (qint16 i = 10; i <= 11; ++i) {
            eleven.push_back(inning(i));
            eleven.back().GameNumber = 77;
        }
        writeFile(1, eleven);
    };
    // The fixture's scripted prompts are swapped out for the duration of the save and must be put
    // back afterwards.
    std::unique_ptr<dv::Prompts> scripted = std::exchange(context.platform.prompts, std::move(meanwhile));
    const bool saved = b.Command6_Click();
    const int asked = m.asked; // the scripted prompts go with the swap back
    context.platform.prompts = std::move(scripted);

    ASSERT_TRUE(saved);
    EXPECT_EQ(asked, 1);
    const auto recs = onFile(1);
    // Eleven records on file show that the save read the file after the question and kept what was
    // written meanwhile.
    ASSERT_EQ(recs.size(), 11u);
    EXPECT_EQ(recs[0].BattingName[1].trimmed(), name(1));
    EXPECT_EQ(recs[10].GameNumber, 77);
}
