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

}  // namespace zvk
