#pragma once

namespace dv {

// Layouts are given in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Twips onto a device of the given resolution.
double twipsToDevice(double twips, double dotsPerInch);

} // namespace dv
