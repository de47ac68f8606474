// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ColorNumber.h"

namespace zvk {

std::int64_t ColorNumber(const Rgb& rgb) {
  return rgb.red + 256 * static_cast<std::int64_t>(rgb.green) +
         65536 * static_cast<std::int64_t>(rgb.blue);
}

ColorValue DecodeColorNumber(std::int64_t number) {
  ColorValue value;
  if (number < 0) {
    value.is_system = true;
    // The system colour indexes whose colour is a text colour: menu text 7,
    // window text 8, caption text 9, highlight text 14, grey text 17,
    // button text 18, inactive caption text 19, tooltip text 23.
    switch (number & 0xFF) {
      case 7:
      case 8:
      case 9:
      case 14:
      case 17:
      case 18:
      case 19:
      case 23:
        value.system = SystemColor::kText;
        break;
      default:
        value.system = SystemColor::kWindow;
    }
    return value;
  }
  value.rgb = {static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
               static_cast<int>((number >> 16) & 0xFF)};
  return value;
}

}  // namespace zvk
