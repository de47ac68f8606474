#include "scan/SearchDisplay.h"

#include "common/SettingRules.h"
#include "scan/ScanTexts.h"

namespace zvk {

std::u16string LogSizeText(std::uintmax_t bytes) {
  return NumberText(static_cast<std::int64_t>(bytes)) + std::u16string(msg::kBytesSuffix);
}

std::u16string LeftOutText(int count) {
  return std::u16string(msg::kLeftOutBefore) + NumberText(count) +
         std::u16string(msg::kLeftOutAfter);
}

}  // namespace zvk
