#pragma once
// Twips, the unit in which window sizes and placements are given, and the placement of a
// modal dialog relative to the main window. Widgets only; no program state.

#include <QPoint>
#include <QSize>

class QWidget;

// 1440 twips make an inch, 96 device-independent pixels make an inch: 15 twips a pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel;
}
constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// Moves `window` so that its outer top-left corner lies `topTwips` below and `leftTwips`
// to the right of the outer top-left corner of the main window that holds `anchor`, and
// sizes it to `widthTwips` by `heightTwips` (never smaller than its layout needs). Without
// an anchor only the size is set.
void PlaceWindow(QWidget* window, const QWidget* anchor, int topTwips, int leftTwips,
                 int widthTwips, int heightTwips);
