// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Twips (1/1440 inch), the unit the window rules and the settings use.
// One pixel is 1440 / dpi twips; the UI side passes the screen's logical DPI.

namespace zvk {

inline constexpr int kTwipsPerInch = 1440;

double TwipsPerPixel(double dpi);
// Both round to the nearest whole unit.
int PixelsToTwips(int pixels, double dpi);
int TwipsToPixels(int twips, double dpi);
// The fewest pixels that hold `twips`: a size in pixels made from a minimum
// in twips must not read back below that minimum.
int TwipsToPixelsAtLeast(int twips, double dpi);

// A window rectangle in twips.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TwipsRect&) const = default;
};

// What the window manager's frame adds to a window's inner size.
struct FrameSize {
  int width = 0;
  int height = 0;
};

// `window` (its outer top left, its inner size) moved, and made smaller
// where `area` is too small for it, so that the window with its frame lies
// inside `area`.
TwipsRect KeepInsideArea(const TwipsRect& window, const FrameSize& frame, const TwipsRect& area);

// A stored placement as it was fitted to the screen. What is saved at the
// end is what the user made of it: an edge or a length the user left as it
// was placed keeps the stored value, so a window fitted to a small (or
// scaled) screen goes back to its size on a larger one.
struct FittedPlacement {
  TwipsRect stored;
  TwipsRect placed;
};
TwipsRect PlacementToKeep(const FittedPlacement& fitted, const TwipsRect& now);

}  // namespace zvk
