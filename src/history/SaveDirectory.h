// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save directory: where the history files live. [File] SaveDir holds a
// directory path, or the word "Original": the program's own directory, or
// the user's data directory where the program's directory is not the
// user's to write (an installed program).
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

// The directory "Original" stands for: the program's directory where this
// process may write there (a build tree, a copy of the programs in the
// user's own directories) and the programs are not installed ones
// (IsInstalledProgramDirectory), otherwise the user's data directory
// (UserDataDirectory), made with mode 0700 when it is missing. ZOVEKA and
// zvk both take it from here, so they agree on where the history is.
std::filesystem::path OriginalSaveDirectory(const std::filesystem::path& program_dir);

// The directory the history files live in: `original_dir` (see
// OriginalSaveDirectory) when the stored [File] SaveDir means "Original",
// otherwise the stored directory.
std::filesystem::path ResolveSaveDirectory(std::u16string_view save_dir_setting,
                                           const std::filesystem::path& original_dir);

// The stored [File] SaveDir: "Original" when it means the program's
// directory, otherwise the stored path. Storing writes the setting as given.
std::u16string ReadSaveDirSetting(const Settings& settings);
FileStatus WriteSaveDirSetting(Settings& settings, std::u16string_view save_dir_setting);

}  // namespace zvk
