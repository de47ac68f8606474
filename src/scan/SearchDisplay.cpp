// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/SearchDisplay.h"

#include "common/SettingRules.h"
#include "scan/ScanTexts.h"

namespace zvk {

// ReadOneLog passes 0 when the file's size cannot be read.
std::u16string LogSizeText(std::uintmax_t bytes) {
  return Format(msg::kLogSize, {NumberText(static_cast<std::int64_t>(bytes))});
}

// NumberText brings its own leading blank, so kLeftOut has none before %1.
std::u16string LeftOutText(int count) { return Format(msg::kLeftOut, {NumberText(count)}); }

}  // namespace zvk
