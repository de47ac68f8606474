// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the font dialog shows and gives back: a font with its effects and
// the text colour. The dialog serves every window whose text has a font and
// a colour; the fixed lists it offers (styles, sizes, the sixteen colours)
// are here.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/ColorNumber.h"
#include "common/Translation.h"

namespace zvk {

inline constexpr std::u16string_view kGothicFont = u"ＭＳ Ｐゴシック";
inline constexpr std::u16string_view kMinchoFont = u"ＭＳ Ｐ明朝";

struct FontChoice {
  std::u16string name{kGothicFont};
  double size = 9.0;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;
  std::int64_t color = ColorNumber({0, 0, 0});  // text colour, a colour number
  bool operator==(const FontChoice&) const = default;
};

// The four styles, in the order the dialog lists them. Every font offers
// all four: a face the font lacks is drawn slanted or thickened.
struct FontStyle {
  bool bold = false;
  bool italic = false;
  Text name;
};
std::span<const FontStyle> FontStyles();
// The position of bold / italic in FontStyles().
int FontStyleIndex(bool bold, bool italic);

// The sizes of the size list, in points.
std::span<const double> FontSizes();
// A size as the dialog shows it: 9 -> "9", 10.5 -> "10.5".
std::u16string FontSizeText(double size);
// A size as typed: a number of points from 1 to 1638, a fraction allowed,
// blanks around it ignored; nothing for anything else.
std::optional<double> FontSizeFromText(std::u16string_view text);

// The sixteen colours of the colour list, in its order.
struct NamedColor {
  Rgb rgb;
  Text name;
};
std::span<const NamedColor> NamedColors();
// The position in NamedColors() of the colour `number` stands for; nothing
// for any other colour and for a system colour.
std::optional<int> NamedColorIndex(std::int64_t number);

}  // namespace zvk
