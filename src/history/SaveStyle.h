// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two layouts a history file can be written in, and their word in
// [File] SaveStyle.
#include <string_view>

#include "common/FileStatus.h"

namespace zvk {

class Settings;

enum class SaveStyle { kTab, kCsv };

// [File] SaveStyle: contains "csv" -> CSV, otherwise TAB.
SaveStyle ReadSaveStyle(std::u16string_view value);
std::u16string_view SaveStyleText(SaveStyle style);  // "original" / "csv"

// The stored [File] SaveStyle, and storing it.
SaveStyle ReadSaveStyleSetting(const Settings& settings);
FileStatus WriteSaveStyleSetting(Settings& settings, SaveStyle style);

}  // namespace zvk
