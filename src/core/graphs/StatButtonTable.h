#pragma once

#include <QString>

#include <array>
#include <optional>

namespace dv {

inline constexpr int kStatButtons = 20;
// The team graph's design caption of button 19, which a load in batting
// mode replaces with "pa"; the player graph keeps the table's caption.
inline const QString kPlateAppearancesDesignCaption = QStringLiteral("PA");

// The caption of statistic button k in a mode; nothing when the button is
// not shown in that mode (13 never is).
std::optional<QString> statButtonCaption(int k, bool defensive);

// When the table is applied: a window's load, or its mode toggle (which
// leaves button 19's caption as it is).
enum class StatButtonOccasion { Load, ModeToggle };

// What becomes of one button: shown or not, and its new caption, nothing
// when it keeps the one it has.
struct StatButtonState {
    bool visible = true;
    std::optional<QString> caption;
};

std::array<StatButtonState, kStatButtons> StatButtonTable(bool defensive, StatButtonOccasion occasion);

} // namespace dv
