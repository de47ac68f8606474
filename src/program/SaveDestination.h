#pragma once
// The save-destination dialog's rules: where it starts and what its OK
// stores in [File] SaveDir ("Original" for the program's own directory).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zvk {

// The directory the dialog opens on: the one the setting means, or its
// nearest existing parent when it has gone ("/" at worst).
std::filesystem::path InitialSaveDirectory(std::u16string_view save_dir_setting,
                                           const std::filesystem::path& program_dir);

// The setting after OK on `chosen`: "Original" when it is the program's
// directory (letter case and a trailing "/" aside), otherwise the path less
// a trailing "/" (the root stays "/"). Nothing when no path was chosen.
std::optional<std::u16string> SaveDirSettingFromChoice(std::u16string_view chosen,
                                                       const std::filesystem::path& program_dir);

// "保存先 " followed by the directory.
std::u16string SaveDirPanelText(std::u16string_view directory);

}  // namespace zvk
