/*
 * Maps the 20 statistic buttons to their captions in each mode from one constant table, then turns
 * that table into each button's visibility and new caption for a window's load or mode toggle.
 */
#include "core/graphs/StatButtonTable.h"

namespace dv {

namespace {
struct Captions {
    const char* offensive;
    const char* defensive; // nullptr: hidden in that mode
};

// Indexed by k; a null entry hides the button in that mode.
constexpr std::array<Captions, kStatButtons> kCaptions = {{
    {"Bavg", nullptr}, {"ab", nullptr}, {"hit", "po"},   {"so", "asi"},      {"oo", "err"},
    {"sac", "chs"},    {"bb", "flda"},  {"bo", nullptr}, {"1b", "Ip"},       {"2b", "hits"},
    {"3b", "bb"},      {"hr", "so"},    {"sb", "er"},    {nullptr, nullptr}, {"runs", "era"},
    {"rbi", "W"},      {"slg", "L"},    {"oba", "S"},    {"hp", nullptr},    {"pa", nullptr},
}};

constexpr int kHiddenAlways = 13;
constexpr int kPlateAppearances = 19;
} // namespace

std::optional<QString> statButtonCaption(int k, bool defensive) {
    if (k < 0 || k >= kStatButtons)
        return std::nullopt;
    const char* caption =
        defensive ? kCaptions[std::size_t(k)].defensive : kCaptions[std::size_t(k)].offensive;
    if (!caption)
        return std::nullopt;
    return QString::fromLatin1(caption);
}

std::array<StatButtonState, kStatButtons> StatButtonTable(bool defensive, StatButtonOccasion occasion) {
    std::array<StatButtonState, kStatButtons> states;
    for (int k = 0; k < kStatButtons; ++k) {
        StatButtonState& state = states[std::size_t(k)];
        // Visibility is taken from the caption before button 19's caption is dropped, so on a
        // batting-mode toggle it stays visible and keeps its current caption.
        state.caption = statButtonCaption(k, defensive);
        state.visible = state.caption.has_value();
        if (k == kPlateAppearances && !defensive && occasion == StatButtonOccasion::ModeToggle)
            state.caption.reset();
    }
    // Button 13 ends hidden in both modes.
    states[kHiddenAlways].visible = false;
    return states;
}

} // namespace dv
