#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace zvk {

// The directory of the running executable: "the program's directory".
std::filesystem::path ProgramDirectory();

// The directory the history files live in: the program's directory when the
// stored [File] SaveDir means it, otherwise the stored directory.
std::filesystem::path ResolveSaveDirectory(std::u16string_view save_dir_setting,
                                           const std::filesystem::path& program_dir);

// directory + "/" + name, without doubling a "/" at the end of directory.
std::filesystem::path JoinPath(const std::filesystem::path& dir, std::u16string_view name);

}  // namespace zvk
