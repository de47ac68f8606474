// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help file: an HTML page in the program's directory.
#include <filesystem>
#include <optional>
#include <string_view>

namespace zvk {

inline constexpr std::u16string_view kHelpFileName = u"ZOVEKA.html";

std::filesystem::path HelpFilePath(const std::filesystem::path& program_dir);
// The help file's path when the file is there.
std::optional<std::filesystem::path> FindHelpFile(const std::filesystem::path& program_dir);

}  // namespace zvk
