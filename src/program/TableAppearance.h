#pragma once
// Font and colours of the history table, as [Font] stores them.
#include <cstdint>
#include <string>

#include "common/FileStatus.h"
#include "program/ColorNumber.h"

namespace zvk {

class Settings;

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

// The stored [Font] entries over `appearance`. They are written together:
// without a stored name none applies and false comes back. A missing BkColor
// keeps the background colour; any other missing entry reads as 0 or false.
bool ReadTableAppearance(const Settings& settings, TableAppearance& appearance);
// Stores every [Font] entry; all are written, the first failure returned.
FileStatus WriteTableAppearance(Settings& settings, const TableAppearance& appearance);

}  // namespace zvk
