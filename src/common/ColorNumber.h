// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the settings store them: red + 256 * green + 65536 * blue.
// Negative numbers name a system colour (0x80000000 | index, read as a
// signed 32-bit number); those follow the desktop's palette.
#include <cstdint>

namespace zvk {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

enum class SystemColor { kWindow, kText };

struct ColorValue {
  bool is_system = false;
  Rgb rgb;                                    // when !is_system
  SystemColor system = SystemColor::kWindow;  // when is_system
};

std::int64_t ColorNumber(const Rgb& rgb);
// Bits above the 24 colour bits of a non-negative number are ignored.
ColorValue DecodeColorNumber(std::int64_t number);

// Light grey of the main window and the splash frame.
inline constexpr Rgb kWindowGrey{192, 192, 192};

// The lamps of the search's progress frame: lit light cyan, otherwise grey
// (colours 11 and 8 of the standard 16-colour palette).
inline constexpr Rgb kLampLit{0, 255, 255};
inline constexpr Rgb kLampUnlit{128, 128, 128};

}  // namespace zvk
