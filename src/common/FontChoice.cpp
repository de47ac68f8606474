// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FontChoice.h"

#include <array>

#include "common/FontTexts.h"
#include "common/SettingRules.h"

namespace zvk {
namespace {

// Holds the fixed lists of styles, sizes and colours and converts between them and a font's stored
// values. The row order here is tied to FontStyleIndex, which computes a position instead of
// searching. Typed sizes are checked character by character before they are converted, and colour
// numbers are decoded before they are looked up.
constexpr std::array<FontStyle, 4> kStyles{{
    {false, false, msg::kFontStyleRegular},
    {false, true, msg::kFontStyleItalic},
    {true, false, msg::kFontStyleBold},
    {true, true, msg::kFontStyleBoldItalic},
}};

constexpr std::array<double, 16> kSizes{8,  9,  10, 11, 12, 14, 16, 18,
                                        20, 22, 24, 26, 28, 36, 48, 72};

constexpr double kSmallestSize = 1;
constexpr double kLargestSize = 1638;

constexpr std::array<NamedColor, 16> kColors{{
    {{0, 0, 0}, msg::kColorBlack},
    {{128, 0, 0}, msg::kColorMaroon},
    {{0, 128, 0}, msg::kColorGreen},
    {{128, 128, 0}, msg::kColorOlive},
    {{0, 0, 128}, msg::kColorNavy},
    {{128, 0, 128}, msg::kColorPurple},
    {{0, 128, 128}, msg::kColorTeal},
    {{128, 128, 128}, msg::kColorGray},
    {{192, 192, 192}, msg::kColorSilver},
    {{255, 0, 0}, msg::kColorRed},
    {{0, 255, 0}, msg::kColorLime},
    {{255, 255, 0}, msg::kColorYellow},
    {{0, 0, 255}, msg::kColorBlue},
    {{255, 0, 255}, msg::kColorFuchsia},
    {{0, 255, 255}, msg::kColorAqua},
    {{255, 255, 255}, msg::kColorWhite},
}};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::span<const FontStyle> FontStyles() { return kStyles; }

// Bold counts 2 and italic 1, so both together give 3, the last row of kStyles; reordering that
// table means changing this sum too.
int FontStyleIndex(bool bold, bool italic) { return (bold ? 2 : 0) + (italic ? 1 : 0); }

std::span<const double> FontSizes() { return kSizes; }

std::u16string FontSizeText(double size) {
  std::u16string text = NumberText(size);
  // The list shows 9 as "9", so a blank that NumberText puts in front is dropped.
  if (!text.empty() && text.front() == u' ') text.erase(0, 1);
  return text;
}

std::optional<double> FontSizeFromText(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  // Digits with at most one point among or after them.
  bool digit_seen = false;
  // "10.5" passes, while "1.2.3" fails at its second point; signs, exponents and inner blanks are
  // refused as well, so LeadingNumber sees only plain decimals.
  bool point_seen = false;
  for (const char16_t c : text) {
    if (IsDigit(c)) {
      digit_seen = true;
    } else if (c == u'.' && !point_seen) {
      point_seen = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit_seen || text.size() > 16) return std::nullopt;
  const double size = LeadingNumber(text);
  if (size < kSmallestSize || size > kLargestSize) return std::nullopt;
  return size;
}

std::span<const NamedColor> NamedColors() { return kColors; }

std::optional<int> NamedColorIndex(std::int64_t number) {
  const ColorValue value = DecodeColorNumber(number);
  // A system colour is turned away before the comparison, whatever its rgb holds, so it never
  // matches a fixed colour.
  if (value.is_system) return std::nullopt;
  for (std::size_t i = 0; i < kColors.size(); ++i) {
    if (kColors[i].rgb == value.rgb) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace zvk
