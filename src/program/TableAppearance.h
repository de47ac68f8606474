#pragma once
// Font and colours of the history table, as [Font] stores them.
#include <cstdint>
#include <string>

#include "program/ColorNumber.h"

namespace zvk {

inline constexpr std::u16string_view kGothicFont = u"ＭＳ Ｐゴシック";
inline constexpr std::u16string_view kMinchoFont = u"ＭＳ Ｐ明朝";

struct TableAppearance {
  std::u16string name{kGothicFont};
  double size = 9.0;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;
  std::int64_t fore_color = ColorNumber({0, 0, 0});
  std::int64_t back_color = ColorNumber({255, 255, 255});
  bool operator==(const TableAppearance&) const = default;
};

}  // namespace zvk
