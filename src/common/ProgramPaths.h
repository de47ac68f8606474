#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace zvk {

// The directory of the running executable: "the program's directory".
std::filesystem::path ProgramDirectory();

// directory + "/" + name, without doubling a "/" at the end of directory.
std::filesystem::path JoinPath(const std::filesystem::path& dir, std::u16string_view name);

}  // namespace zvk
