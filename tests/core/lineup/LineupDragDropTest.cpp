/*
 * Table-driven checks of the LineupBoard's mouse handlers for presses, drops and double-clicks
 * between the bench, the field positions and the batting slots. Each case reopens game 0, runs a
 * setup and an action, then compares the players on the field, the position codes, the grid column
 * of the shown inning and the batting order, and checks that a bench row is bold exactly when its
 * player bats nowhere. The other tests cover beeps and the two change flags, columns of other
 * innings, the float position, and swaps between players with a blank first name or a shared name.
 */
#include "LineupTestTeam.h"

#include <functional>

using dv::LineupBoard;
using dv::test::LineupTeam;

namespace {

struct LineupDragDrop : LineupTeam {
    // The players on the field as "position:first name", in position order.
    QString field() const {
        QStringList f;
        for (int k = 0; k < dv::kPositionCount; ++k) {
            const QString& t = board->lbl1(k);
            if (dv::isPositionName(t)) {
                EXPECT_EQ(t, dv::positionName(k));
                EXPECT_EQ(board->lbl1FontSize(k), 12);
            } else {
                // trimBlanks drops leading blanks first, so a name with no first name still lists
                // its last name.
                f << QStringLiteral("%1:%2").arg(k).arg(dv::trimBlanks(t).section(QLatin1Char(' '), 0, 0));
                EXPECT_EQ(board->lbl1FontSize(k), 8);
            }
        }
        return f.join(QLatin1Char(' '));
    }
};

// Expected strings list one entry per roster row or slot, with "-" for empty.
struct Case {
    const char* what;
    std::function<void(LineupDragDrop&)> before;
    std::function<void(LineupDragDrop&)> action;
    const char* field;
    const char* codes;
    const char* batting;
};

} // namespace

TEST_F(LineupDragDrop, OperationsOnTheBoard) {
    const auto none = [](LineupDragDrop&) {};
    const auto p1Pitches = [](LineupDragDrop& t) { t.benchToPosition(1, 0); };
    const auto p1PitchesP2Catches = [](LineupDragDrop& t) {
        t.benchToPosition(1, 0);
        t.benchToPosition(2, 5);
    };
    const auto twoBatters = [](LineupDragDrop& t) {
        t.benchToSlot(1, 1);
        t.benchToSlot(2, 2);
    };
    // Dropping a bench player on a held position sends the holder off the field rather than
    // swapping; two fielders dropped on each other do swap, and a double-click clears a position
    // or a slot.
    const Case cases[] = {
        {"bench onto an empty position", none, p1Pitches, "0:P1", "Pi - - - - - - - - -",
         "- - - - - - - - - -"},
        {"a fielder from the bench onto another position", p1Pitches,
         [](LineupDragDrop& t) { t.benchToPosition(1, 5); }, "5:P1", "Ca - - - - - - - - -",
         "- - - - - - - - - -"},
        {"bench onto a held position: the holder leaves the field", p1Pitches,
         [](LineupDragDrop& t) { t.benchToPosition(2, 0); }, "0:P2", "- Pi - - - - - - - -",
         "- - - - - - - - - -"},
        {"two fielders swap", p1PitchesP2Catches, [](LineupDragDrop& t) { t.positionToPosition(0, 5); },
         "0:P2 5:P1", "Ca Pi - - - - - - - -", "- - - - - - - - - -"},
        {"a fielder onto an empty position", p1Pitches, [](LineupDragDrop& t) { t.positionToPosition(0, 4); },
         "4:P1", "SS - - - - - - - - -", "- - - - - - - - - -"},
        {"a fielder onto himself", p1PitchesP2Catches, [](LineupDragDrop& t) { t.positionToPosition(5, 5); },
         "0:P1 5:P2", "Pi Ca - - - - - - - -", "- - - - - - - - - -"},
        {"a fielder onto a slot is ignored", p1Pitches,
         [](LineupDragDrop& t) {
             t.board->lbl1_MouseDown(0);
             t.board->t1_DragDrop(1);
         },
         "0:P1", "Pi - - - - - - - - -", "- - - - - - - - - -"},
        {"a slot onto a position is ignored", twoBatters,
         [](LineupDragDrop& t) {
             t.board->t1_MouseDown(1);
             t.board->lbl1_DragDrop(0);
         },
         "", "- - - - - - - - - -", "P1 P2 - - - - - - - -"},
        {"a press on an empty position starts nothing", p1Pitches,
         [](LineupDragDrop& t) {
             EXPECT_FALSE(t.board->lbl1_MouseDown(3));
             t.board->lbl1_DblClick(3);
         },
         "0:P1", "Pi - - - - - - - - -", "- - - - - - - - - -"},
        {"the hidden float takes no drop", none, [](LineupDragDrop& t) { t.benchToPosition(1, 9); }, "",
         "- - - - - - - - - -", "- - - - - - - - - -"},
        {"a fielder ignored over a slot, then a bench player onto a held position: no swap",
         [](LineupDragDrop& t) {
             t.benchToPosition(3, 3);
             t.benchToPosition(4, 1);
         },
         [](LineupDragDrop& t) {
             // The press on position 3 is dropped onto a slot and ignored; the next bench drop
             // onto held position 1 must replace its holder, not swap him with position 3, so P4
             // leaves the field.
             t.board->lbl1_MouseDown(3);
             t.board->t1_DragDrop(2);
             t.benchToPosition(5, 1);
         },
         "1:P5 3:P3", "- - 3B - 1B - - - - -", "- - - - - - - - - -"},
        {"bench into a slot", none, [](LineupDragDrop& t) { t.benchToSlot(3, 2); }, "", "- - - - - - - - - -",
         "- P3 - - - - - - - -"},
        {"bench onto a filled slot replaces the name", twoBatters,
         [](LineupDragDrop& t) { t.benchToSlot(3, 1); }, "", "- - - - - - - - - -", "P3 P2 - - - - - - - -"},
        {"a batter from the bench moves from his old slot", twoBatters,
         [](LineupDragDrop& t) { t.benchToSlot(1, 5); }, "", "- - - - - - - - - -", "- P2 - - P1 - - - - -"},
        {"slot onto a filled slot moves the name", twoBatters, [](LineupDragDrop& t) { t.slotToSlot(1, 2); },
         "", "- - - - - - - - - -", "- P1 - - - - - - - -"},
        {"slot onto itself", twoBatters, [](LineupDragDrop& t) { t.slotToSlot(2, 2); }, "",
         "- - - - - - - - - -", "P1 P2 - - - - - - - -"},
        {"an empty slot onto a filled one empties it", twoBatters,
         [](LineupDragDrop& t) { t.slotToSlot(4, 1); }, "", "- - - - - - - - - -", "- P2 - - - - - - - -"},
        {"double-click on a fielder", p1PitchesP2Catches,
         [](LineupDragDrop& t) { t.board->lbl1_DblClick(0); }, "5:P2", "- Ca - - - - - - - -",
         "- - - - - - - - - -"},
        {"double-click on a slot", twoBatters, [](LineupDragDrop& t) { t.board->t1_DblClick(1); }, "",
         "- - - - - - - - - -", "- P2 - - - - - - - -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reopening resets the board, so each case starts from an empty lineup.
        open(0);
        c.before(*this);
        c.action(*this);
        EXPECT_EQ(field(), QLatin1String(c.field));
        EXPECT_EQ(codes(), QLatin1String(c.codes));
        EXPECT_EQ(column(1), codes()) << "the grid column of the inning shown follows the codes";
        EXPECT_EQ(battingOrder(), QLatin1String(c.batting));
        // Rows 1 to 10 are checked: a bench row is bold only while that player holds no slot.
        for (int row = 1; row <= 10; ++row) {
            const bool bats = battingOrder().split(QLatin1Char(' ')).contains(QStringLiteral("P%1").arg(row));
            EXPECT_EQ(board->l1Bold(row), !bats) << row;
        }
    }
}

TEST_F(LineupDragDrop, EditsRaiseTheirOwnFlagAndBenchAndSlotPressesBeep) {
    LineupBoard& b = open(0);
    // Presses on the bench and on a slot beep and start no drag text; only a press on a fielder is
    // silent.
    EXPECT_TRUE(b.L1_MouseDown(1));
    EXPECT_TRUE(b.t1_MouseDown(4)); // an empty slot too
    EXPECT_EQ(fakes.prompts->beeps, 2);
    EXPECT_EQ(b.DragText, QString());
    benchToSlot(1, 1);
    // A batting edit raises only BattingChangesPending, and a fielding edit only the session's
    // ChangesPending.
    EXPECT_EQ(b.BattingChangesPending, 1);
    EXPECT_EQ(context.session.ChangesPending, 0);
    benchToPosition(1, 0);
    EXPECT_EQ(context.session.ChangesPending, 1);
    // A press on a fielder has no beep.
    const int beeps = fakes.prompts->beeps;
    EXPECT_TRUE(b.lbl1_MouseDown(0));
    EXPECT_EQ(fakes.prompts->beeps, beeps);
}

TEST_F(LineupDragDrop, OnlyTheShownInningsColumnChanges) {
    // Inning 2 holds id(7) in left field; editing inning 1 must leave column 2 as saved.
    writeFile(1, {inning(1), inning(2, {}, {{id(7), "LF"}})});
    LineupBoard& b = open(0);
    benchToPosition(1, 0);
    EXPECT_EQ(column(1), QStringLiteral("Pi - - - - - - - - -"));
    EXPECT_EQ(column(2), QStringLiteral("- - - - - - LF - - -"));
    EXPECT_EQ(b.lf(2, 1), QString());
}

TEST_F(LineupDragDrop, TheFloatTakesPlayersWhenAllowed) {
    // With FloatAllowed set, position 9 shows and takes drops; the float and left field then swap
    // like other positions.
    context.team.FloatAllowed = 1;
    LineupBoard& b = open(0);
    EXPECT_TRUE(b.lbl1Visible(9));
    benchToPosition(1, 9);
    benchToPosition(2, 8);
    positionToPosition(9, 8);
    EXPECT_EQ(field(), QStringLiteral("8:P1 9:P2"));
    EXPECT_EQ(codes(), QStringLiteral("LF FL - - - - - - - -"));
}

TEST_F(LineupDragDrop, ASwapKeepsBothPlayersWhateverTheirNames) {
    // No first name: the display name begins with blanks. Two players share a name.
    context.team.Players[0] = dv::test::aPlayer().named("", "Solo").jersey(1).id(id(1));
    context.team.Players[2] = dv::test::aPlayer().named("P2", "Last2").jersey(3).id(id(3));
    LineupBoard& b = open(0);
    ASSERT_EQ(b.l1(1), QStringLiteral("  Solo"));
    benchToPosition(1, 0);
    benchToPosition(2, 5);
    benchToPosition(3, 3);
    positionToPosition(0, 5);
    EXPECT_EQ(b.lbl1(0), name(2));
    EXPECT_EQ(dv::trimBlanks(b.lbl1(5)), QStringLiteral("Solo"));
    EXPECT_EQ(codes(), QStringLiteral("Ca Pi 3B - - - - - - -"));
    // The swap goes by player id, so namesakes trade places and the ids at positions 0 and 3 are
    // exchanged.
    positionToPosition(0, 3); // the two namesakes trade places
    EXPECT_EQ(codes(), QStringLiteral("Ca 3B Pi - - - - - - -"));
    EXPECT_EQ(b.lbl1PlayerId(0), id(3));
    EXPECT_EQ(b.lbl1PlayerId(3), id(2));
    EXPECT_EQ(column(1), codes());
}
