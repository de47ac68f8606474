#include "scan/SearchDisplay.h"

#include "common/SettingRules.h"

namespace zvk {

std::u16string LogSizeText(std::uintmax_t bytes) {
  return NumberText(static_cast<std::int64_t>(bytes)) + u" バイト";
}

}  // namespace zvk
