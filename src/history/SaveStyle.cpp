// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/SaveStyle.h"

#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"

namespace zvk {

SaveStyle ReadSaveStyle(std::u16string_view value) {
  return ContainsWord(value, u"csv") ? SaveStyle::kCsv : SaveStyle::kTab;
}

std::u16string_view SaveStyleText(SaveStyle style) {
  return style == SaveStyle::kCsv ? u"csv" : u"original";
}

SaveStyle ReadSaveStyleSetting(const Settings& settings) {
  return ReadSaveStyle(settings.Read(setting::kSaveStyle));
}

FileStatus WriteSaveStyleSetting(Settings& settings, SaveStyle style) {
  return settings.Write(setting::kSaveStyle, SaveStyleText(style));
}

}  // namespace zvk
