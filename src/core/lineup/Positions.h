#pragma once

#include <QString>

#include <array>

namespace dv {

// The ten fielding positions by the index of their label on the field: the
// full name an empty label shows, the code stored for the player placed
// there, where the label's top left corner stands as fractions of the field
// picture, and the label's size in twips.
struct Position {
    const char* name;
    const char* code;
    double leftFraction;
    double topFraction;
    int width;
    int height;
};

inline constexpr int kPositionCount = 10;
inline constexpr int kFloatPosition = 9;

inline constexpr std::array<Position, kPositionCount> kPositions{{
    {"Pitcher", "Pi", 0.39, 0.52, 1260, 615},
    {"First", "1B", 0.55, 0.48, 1488, 276},
    {"Second", "2B", 0.55, 0.37, 1605, 435},
    {"Third", "3B", 0.10, 0.48, 1356, 348},
    {"Short Stop", "SS", 0.15, 0.41, 1572, 348},
    {"Catcher", "Ca", 0.35, 0.93, 1530, 255},
    {"Right Field", "RF", 0.60, 0.22, 1815, 525},
    {"Center Field", "CF", 0.33, 0.15, 1815, 495},
    {"Left Field", "LF", 0.05, 0.22, 1815, 525},
    {"Float", "FL", 0.12, 0.10, 1476, 348},
}};

inline QString positionName(int index) {
    return QString::fromLatin1(kPositions[std::size_t(index)].name);
}
inline QString positionCode(int index) {
    return QString::fromLatin1(kPositions[std::size_t(index)].code);
}

// True when the trimmed text is one of the ten full names: the label shows
// nobody.
bool isPositionName(const QString& text);

// The positions a team may fill: the float only when it is allowed.
inline int usedPositions(bool floatAllowed) {
    return floatAllowed ? kPositionCount : kPositionCount - 1;
}

} // namespace dv
