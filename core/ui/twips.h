#pragma once
// Positions and sizes of windows and controls are given in twips (1/1440 inch); the screen
// works in logical pixels of 1/96 inch (Qt scales those for high-density screens), so one
// pixel is 15 twips. Every conversion between the two goes through here.
#include <cmath>

namespace tq {

inline constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel, halves away from zero (7.5 px gives 8).
inline int TwipsToPixels(double rTwips) { return static_cast<int>(std::lround(rTwips / kTwipsPerPixel)); }
inline double PixelsToTwips(int rPixels) { return static_cast<double>(rPixels) * kTwipsPerPixel; }

}  // namespace tq
