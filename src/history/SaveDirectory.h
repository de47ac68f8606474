#pragma once
// The save directory: where the history files live. [File] SaveDir holds a
// directory path, or the word "Original" for the program's own directory.
#include <filesystem>
#include <string_view>

namespace zvk {

inline constexpr std::u16string_view kProgramDirectoryWord = u"Original";

// [File] SaveDir: empty or exactly "Original" (blanks around it aside)
// means the program's directory.
bool IsProgramDirectorySetting(std::u16string_view save_dir);

// The directory the history files live in: the program's directory when the
// stored [File] SaveDir means it, otherwise the stored directory.
std::filesystem::path ResolveSaveDirectory(std::u16string_view save_dir_setting,
                                           const std::filesystem::path& program_dir);

}  // namespace zvk
