#include "common/Twips.h"

#include <cmath>

namespace zvk {

double TwipsPerPixel(double dpi) { return dpi > 0 ? kTwipsPerInch / dpi : 15.0; }

int PixelsToTwips(int pixels, double dpi) {
  return static_cast<int>(std::lround(pixels * TwipsPerPixel(dpi)));
}

int TwipsToPixels(int twips, double dpi) {
  return static_cast<int>(std::lround(twips / TwipsPerPixel(dpi)));
}

int TwipsToPixelsAtLeast(int twips, double dpi) {
  int pixels = static_cast<int>(std::ceil(twips / TwipsPerPixel(dpi)));
  while (PixelsToTwips(pixels, dpi) < twips) ++pixels;
  return pixels;
}

}  // namespace zvk
