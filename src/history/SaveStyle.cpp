#include "history/SaveStyle.h"

#include "common/SettingRules.h"

namespace zvk {

SaveStyle ReadSaveStyle(std::u16string_view value) {
  return ContainsWord(value, u"csv") ? SaveStyle::kCsv : SaveStyle::kTab;
}

std::u16string_view SaveStyleText(SaveStyle style) {
  return style == SaveStyle::kCsv ? u"csv" : u"original";
}

}  // namespace zvk
