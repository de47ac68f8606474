#pragma once
// The save directory: where the history files live. [File] SaveDir holds a
// directory path, or the word "Original" for the program's own directory.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk {

class Settings;

inline constexpr std::u16string_view kProgramDirectoryWord = u"Original";

// [File] SaveDir: empty or exactly "Original" (blanks around it aside)
// means the program's directory.
bool IsProgramDirectorySetting(std::u16string_view save_dir);

// The directory the history files live in: the program's directory when the
// stored [File] SaveDir means it, otherwise the stored directory.
std::filesystem::path ResolveSaveDirectory(std::u16string_view save_dir_setting,
                                           const std::filesystem::path& program_dir);

// The stored [File] SaveDir: "Original" when it means the program's
// directory, otherwise the stored path. Storing writes the setting as given.
std::u16string ReadSaveDirSetting(const Settings& settings);
FileStatus WriteSaveDirSetting(Settings& settings, std::u16string_view save_dir_setting);

}  // namespace zvk
