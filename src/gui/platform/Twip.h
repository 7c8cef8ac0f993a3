#pragma once
// Positions and sizes given in twips, to pixels at 15 twips a pixel, cut down: one rule for every
// window, so that two layouts that place a control at the same twips put it at the same pixel.
#include <QRect>

namespace zef {

inline constexpr int kTwipPerPixel = 15;
constexpr int Pixel(int twips) { return twips / kTwipPerPixel; }
inline QRect Twip(int x, int y, int w, int h) {
  return QRect(Pixel(x), Pixel(y), Pixel(w), Pixel(h));
}

// The exceptions, each for a window whose fit depends on it:
// the editors' statistics panel rounds up, so its grids' last column is never cut.
constexpr int PixelPerEccesso(int twips) { return (twips + kTwipPerPixel - 1) / kTwipPerPixel; }

}  // namespace zef
