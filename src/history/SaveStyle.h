#pragma once
// The two layouts a history file can be written in, and their word in
// [File] SaveStyle.
#include <string_view>

namespace zvk {

enum class SaveStyle { kTab, kCsv };

// [File] SaveStyle: contains "csv" -> CSV, otherwise TAB.
SaveStyle ReadSaveStyle(std::u16string_view value);
std::u16string_view SaveStyleText(SaveStyle style);  // "original" / "csv"

}  // namespace zvk
