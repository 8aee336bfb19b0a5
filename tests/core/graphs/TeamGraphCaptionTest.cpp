/*
 * Tests the team graph caption builders, which turn the mode, game, date, time and filter state
 * into caption text.
 */
#include "core/graphs/TeamGraphCaption.h"

#include "core/session/Session.h"
#include "support/QtGtestPrinters.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

// Without the filter flag, the caption is the mode word, the game, the date and, when the time has
// text, " at " with the trimmed time; a time of NULs is dropped. With the flag, the caption is
// "Stats - " plus the filter text, and game, date and time are ignored. Empty parts leave just
// "Batting Stats for".
TEST(TeamGraphCaption, CaptionRule) {
    struct Case {
        TeamGraphCaptionParts parts;
        QString expected;
    };
    const QString game = "Owls at Hawks  Apr. 05, 2004 ";
    const std::vector<Case> cases = {
        {{false, game, "Apr. 05, 2004", "  6:00 PM ", false, "old"},
         "Batting Stats for  Owls at Hawks  Apr. 05, 2004  Apr. 05, 2004 at 6:00 PM"},
        {{true, game, "Apr. 05, 2004", "", false, "old"},
         "Fielding Stats for  Owls at Hawks  Apr. 05, 2004  Apr. 05, 2004"},
        {{false, "Game Filter", "Apr. 05, 2004", "6:00 PM", true, "2 Regular Games with All Teams - a to b"},
         "Batting Stats - 2 Regular Games with All Teams - a to b"},
        {{true, "Game Filter", "", "", true, ""}, "Fielding Stats - "},
        {{false, "", "", "", false, ""}, "Batting Stats for"},
        {{false, "Jays", "Apr. 12, 2004", QString(10, QChar(0)), false, ""},
         "Batting Stats for  Jays  Apr. 12, 2004"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(teamGraphCaption(c.parts), c.expected);
}

// In defensive mode the filter caption says Defensive, not Fielding.
TEST(TeamGraphCaption, FilterApplied) {
    EXPECT_EQ(filterAppliedCaption(false, "3 Games"), "Batting - 3 Games");
    EXPECT_EQ(filterAppliedCaption(true, "3 Games"), "Defensive - 3 Games");
}

} // namespace
} // namespace dv
