/*
 * Turns the stored save-directory setting into a directory to open the dialog on, and the dialog's
 * choice back into a setting. Both directions need the program's directory, because the setting
 * stands for it with a word instead of a path.
 */
#include "program/SaveDestination.h"

#include <system_error>

#include "common/Text.h"
#include "history/SaveDirectory.h"
#include "program/ProgramTexts.h"

namespace zvk {
namespace {

// Stops at one character so that the root survives: "/a//" becomes "/a", but "//" becomes "/".
std::u16string_view WithoutTrailingSlash(std::u16string_view path) {
  while (path.size() > 1 && path.back() == u'/') path.remove_suffix(1);
  return path;
}

}  // namespace

std::filesystem::path InitialSaveDirectory(std::u16string_view save_dir_setting,
                                           const std::filesystem::path& program_dir) {
  std::filesystem::path dir = ResolveSaveDirectory(save_dir_setting, program_dir);
  // An empty path counts as relative as well and becomes "/", so the climb below starts from an
  // absolute path.
  if (dir.is_relative()) dir = std::filesystem::path("/") / dir;
  std::error_code ec;
  // The error code overload makes an unreadable directory count as missing instead of throwing.
  // The climb ends at "/", which has no relative part left.
  while (!std::filesystem::is_directory(dir, ec) && dir.has_relative_path()) {
    dir = dir.parent_path();
  }
  return dir;
}

std::optional<std::u16string> SaveDirSettingFromChoice(std::u16string_view chosen,
                                                       const std::filesystem::path& program_dir) {
  if (chosen.empty()) return std::nullopt;
  const std::u16string program = FromPath(program_dir);
  std::u16string_view path = WithoutTrailingSlash(chosen);
  if (EqualsIgnoringAsciiCase(path, WithoutTrailingSlash(program))) {
    return std::u16string(kProgramDirectoryWord);
  }
  return std::u16string(path);
}

std::u16string SaveDirPanelText(std::u16string_view directory) {
  std::u16string text(msg::kSaveDirPanelPrefix);
  text += directory;
  return text;
}

}  // namespace zvk
