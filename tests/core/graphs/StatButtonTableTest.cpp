/*
 * Tests StatButtonTable, which gives the visibility and optional caption of each statistic button
 * for a mode and an occasion. It also tests statButtonCaption, which looks up a single caption.
 */
#include "core/graphs/StatButtonTable.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace dv {
namespace {

// Caption per button, "-" when hidden, "=" when it keeps its caption.
QStringList describe(const std::array<StatButtonState, kStatButtons>& states) {
    QStringList out;
    for (const StatButtonState& s : states)
        out << (!s.visible ? QStringLiteral("-") : s.caption ? *s.caption : QStringLiteral("="));
    return out;
}

// Loading and toggling give the same defensive table. Toggling to offensive leaves button 19
// visible but sends no caption for it, so it keeps the one it had.
TEST(StatButtonTable, CaptionsAndVisibilityByModeAndOccasion) {
    const QStringList offensive = {"Bavg", "ab", "hit", "so", "oo",   "sac", "bb",  "bo",  "1b", "2b",
                                   "3b",   "hr", "sb",  "-",  "runs", "rbi", "slg", "oba", "hp", "pa"};
    const QStringList defensive = {"-",  "-",  "po", "asi", "err", "chs", "flda", "-", "Ip", "hits",
                                   "bb", "so", "er", "-",   "era", "W",   "L",    "S", "-",  "-"};
    QStringList toggledToOffensive = offensive;
    toggledToOffensive[19] = "=";

    EXPECT_EQ(describe(StatButtonTable(false, StatButtonOccasion::Load)), offensive);
    EXPECT_EQ(describe(StatButtonTable(true, StatButtonOccasion::Load)), defensive);
    EXPECT_EQ(describe(StatButtonTable(true, StatButtonOccasion::ModeToggle)), defensive);
    EXPECT_EQ(describe(StatButtonTable(false, StatButtonOccasion::ModeToggle)), toggledToOffensive);
}

// Button 13 has no offensive caption, and 20 and -1 fall outside the table in either mode.
TEST(StatButtonTable, CaptionOutsideTheTableIsNothing) {
    EXPECT_FALSE(statButtonCaption(13, false));
    EXPECT_FALSE(statButtonCaption(20, false));
    EXPECT_FALSE(statButtonCaption(-1, true));
    EXPECT_EQ(statButtonCaption(8, true), "Ip");
}

} // namespace
} // namespace dv
