// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Twips.h"

#include <algorithm>
#include <cmath>

namespace zvk {
namespace {

// One dimension of KeepInsideArea: the edge and the inner length.
void KeepInside(int& edge, int& length, int frame, int area_edge, int area_length) {
  // The length shrinks before the edge moves, so the edge is fitted to the final length. With an
  // area of 1000 at 0, a frame of 100, an edge of 300 and a length of 1200, the length becomes 900
  // and the edge 0.
  if (length + frame > area_length) length = std::max(area_length - frame, 0);
  const double beyond = static_cast<double>(edge) + length + frame - area_edge - area_length;
  if (beyond > 0) edge = static_cast<int>(std::lround(edge - beyond));
  // Applied last, so the near edge wins when even the frame alone is too large for the area.
  edge = std::max(edge, area_edge);
}

// Compares with what was placed: 9000 stored and 6000 placed gives 9000 while it is still 6000,
// but 6500 once it is 6500.
int Kept(int stored, int placed, int now) { return now == placed ? stored : now; }

}  // namespace

TwipsRect KeepInsideArea(const TwipsRect& window, const FrameSize& frame, const TwipsRect& area) {
  TwipsRect r = window;
  KeepInside(r.left, r.width, frame.width, area.left, area.width);
  KeepInside(r.top, r.height, frame.height, area.top, area.height);
  return r;
}

TwipsRect PlacementToKeep(const FittedPlacement& fitted, const TwipsRect& now) {
  return {Kept(fitted.stored.left, fitted.placed.left, now.left),
          Kept(fitted.stored.top, fitted.placed.top, now.top),
          Kept(fitted.stored.width, fitted.placed.width, now.width),
          Kept(fitted.stored.height, fitted.placed.height, now.height)};
}

// A dpi that is zero, negative or not a number counts as 96, which is 15 twips a pixel.
double TwipsPerPixel(double dpi) { return dpi > 0 ? kTwipsPerInch / dpi : 15.0; }

int PixelsToTwips(int pixels, double dpi) {
  return static_cast<int>(std::lround(pixels * TwipsPerPixel(dpi)));
}

int TwipsToPixels(int twips, double dpi) {
  return static_cast<int>(std::lround(twips / TwipsPerPixel(dpi)));
}

int TwipsToPixelsAtLeast(int twips, double dpi) {
  // The result is checked through the same rounding that will read it back. At 100 dpi a pixel is
  // 14.4 twips, so 100 twips give 7 pixels, which read back as 101.
  int pixels = static_cast<int>(std::ceil(twips / TwipsPerPixel(dpi)));
  while (PixelsToTwips(pixels, dpi) < twips) ++pixels;
  return pixels;
}

}  // namespace zvk
