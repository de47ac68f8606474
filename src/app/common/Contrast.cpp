// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/common/Contrast.h"

#include <algorithm>
#include <cmath>

#include "app/common/ScreenUnits.h"
#include "common/ColorNumber.h"

namespace zvk {
namespace {

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1. The straight part covers channels
// 0 to 10, as 10 / 255 is 0.039; from 11 on the power curve applies.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1.
double Luminance(const QColor& color) {
  return 0.2126 * Linear(color.red()) + 0.7152 * Linear(color.green()) +
         0.0722 * Linear(color.blue());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The lighter colour is on top, so the order of the arguments does not matter. The result runs
  // from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableAgainst(const QColor& fixed, const QColor& preferred) {
  if (ContrastRatio(fixed, preferred) >= kReadableContrast) return preferred;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  // Grey 128 has a luminance of about 0.216: black reaches 5.3 against it, white 3.9, so black is
  // returned. A tie also gives black.
  return ContrastRatio(fixed, black) >= ContrastRatio(fixed, white) ? black : white;
}

TextColours StoredTextColours(std::int64_t text, std::optional<std::int64_t> background,
                              const QPalette& palette) {
  const bool text_fixed = !DecodeColorNumber(text).is_system;
  // A missing background counts as not fixed and starts as the palette's Base, so it may be
  // replaced.
  const bool background_fixed = background && !DecodeColorNumber(*background).is_system;
  TextColours colours{ColorFromNumber(text, palette), background
                                                          ? ColorFromNumber(*background, palette)
                                                          : palette.color(QPalette::Base)};
  // Both fixed is the user's own choice; neither is the palette's.
  if (text_fixed && !background_fixed) {
    colours.background = ReadableAgainst(colours.text, colours.background);
  } else if (background_fixed && !text_fixed) {
    colours.text = ReadableAgainst(colours.background, colours.text);
  }
  return colours;
}

QPalette GreyWindowPalette(QPalette palette) {
  const QColor grey(kWindowGrey.red, kWindowGrey.green, kWindowGrey.blue);
  // Chosen once for labels and buttons alike, since both lie on the same grey.
  const QColor text = ReadableAgainst(grey, palette.color(QPalette::Active, QPalette::WindowText));
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::ButtonText, text);
  }
  // The shades of 3-D frames and buttons, as a grey of the light desktops
  // has them.
  palette.setColor(QPalette::Window, grey);
  palette.setColor(QPalette::Button, grey);
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Midlight, grey.lighter(115));
  palette.setColor(QPalette::Mid, grey.darker(150));
  palette.setColor(QPalette::Dark, grey.darker(200));
  palette.setColor(QPalette::Shadow, Qt::black);
  // The loop above leaves the Disabled group out, so its text colours are set here.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, grey.darker(200));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey.darker(200));
  return palette;
}

}  // namespace zvk
