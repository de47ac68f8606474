// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Font and colours of the history table, as [Font] stores them.
#include <cstdint>

#include "common/ColorNumber.h"
#include "common/FileStatus.h"
#include "common/FontChoice.h"

namespace zvk {

class Settings;

struct TableAppearance {
  FontChoice font;  // its colour is the text colour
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
