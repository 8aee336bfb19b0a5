#pragma once

#include <array>

// Where the twenty statistic buttons stand along the bottom band, in twips:
// the team graph and the player graph lay them out alike, so a statistic's
// button is in one place whichever graph is shown.
struct StatButtonPlace {
    int left;
    int width;
};

inline constexpr std::array<StatButtonPlace, 20> kStatButtonPlaces = {{
    {960, 555},  {1560, 465}, {2100, 465}, {2640, 465},  {3180, 465}, {3720, 465}, {4260, 465},
    {5280, 495}, {5820, 495}, {6360, 495}, {6900, 495},  {7440, 495}, {7980, 495}, {9810, 465},
    {8520, 495}, {9060, 495}, {9600, 495}, {10140, 495}, {4770, 465}, {240, 465},
}};
