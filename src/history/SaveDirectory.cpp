// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/SaveDirectory.h"

#include "common/ProgramPaths.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"

namespace zvk {

bool IsProgramDirectorySetting(std::u16string_view save_dir) {
  // The word is compared with regard to case, so "original" counts as a directory name.
  std::u16string_view t = TrimSpaces(save_dir);
  return t.empty() || t == kProgramDirectoryWord;
}

std::filesystem::path OriginalSaveDirectory(const std::filesystem::path& program_dir) {
  // Installed programs keep no one's history in their own directory, not
  // even root's: another user would find it there.
  if (!IsInstalledProgramDirectory(program_dir) && MayWriteIn(program_dir)) return program_dir;
  std::filesystem::path data_dir = UserDataDirectory();
  // A directory that cannot be made shows when the history is written.
  MakePrivateDirectories(data_dir);
  return data_dir;
}

std::filesystem::path ResolveSaveDirectory(std::u16string_view save_dir_setting,
                                           const std::filesystem::path& original_dir) {
  if (IsProgramDirectorySetting(save_dir_setting)) return original_dir;
  return ToPath(TrimSpaces(save_dir_setting));
}

std::u16string ReadSaveDirSetting(const Settings& settings) {
  std::u16string stored = settings.Read(setting::kSaveDir);
  // Empty or blank-padded values become the plain word here, while a path keeps its blanks until
  // ResolveSaveDirectory trims them.
  if (IsProgramDirectorySetting(stored)) return std::u16string(kProgramDirectoryWord);
  return stored;
}

FileStatus WriteSaveDirSetting(Settings& settings, std::u16string_view save_dir_setting) {
  return settings.Write(setting::kSaveDir, save_dir_setting);
}

}  // namespace zvk
