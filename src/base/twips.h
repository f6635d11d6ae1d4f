#pragma once
// Twips, the unit in which window and grid sizes are given: 1440 make an inch and 96
// device-independent pixels make an inch, so 15 twips are one pixel. No dependencies.

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel;
}
constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}
