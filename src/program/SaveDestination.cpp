// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/SaveDestination.h"

#include <system_error>
#include <vector>

#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/HistoryFile.h"
#include "history/SaveDirectory.h"
#include "history/SavedHistory.h"
#include "program/ProgramTexts.h"
#include "scan/SearchedLogs.h"

namespace zvk {
namespace {

// Translates between the SaveDir setting and real directories, and copies an old history into a
// new data directory. InitialSaveDirectory goes from setting to directory and
// SaveDirSettingFromChoice goes back, storing a fixed word for the original directory.
// CarryOverOldHistory first decides whether to act, then collects names, then copies them in that
// order, stopping at the first failure.
std::u16string_view WithoutTrailingSlash(std::u16string_view path) {
  while (path.size() > 1 && path.back() == u'/') path.remove_suffix(1);
  return path;
}

// Does not follow a symbolic link, so a dangling link counts as there and its name is not written
// over.
bool IsThere(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Copies `name` from one directory to the other; a file missing in `from`
// is no failure when `optional`.
FileStatus CopyFile(const std::filesystem::path& from, const std::filesystem::path& to,
                    std::u16string_view name, bool optional) {
  const ReadResult read = ReadWholeFile(JoinPath(from, name));
  if (!read.status.ok()) {
    return optional && read.status.IsNotFound() ? FileStatus::Ok() : read.status;
  }
  return WriteFileAtomically(JoinPath(to, name), read.bytes);
}

}  // namespace

std::filesystem::path InitialSaveDirectory(std::u16string_view save_dir_setting,
                                           const std::filesystem::path& original_dir) {
  std::filesystem::path dir = ResolveSaveDirectory(save_dir_setting, original_dir);
  // A relative result is anchored at the root: "data/logs" becomes "/data/logs".
  if (dir.is_relative()) dir = std::filesystem::path("/") / dir;
  std::error_code ec;
  // With only "/a" existing, "/a/b/c" climbs to "/a". The root has no relative path, which ends
  // the loop even if the root cannot be examined.
  while (!std::filesystem::is_directory(dir, ec) && dir.has_relative_path()) {
    dir = dir.parent_path();
  }
  return dir;
}

std::optional<std::u16string> SaveDirSettingFromChoice(std::u16string_view chosen,
                                                       const std::filesystem::path& original_dir) {
  if (chosen.empty()) return std::nullopt;
  const std::u16string original = FromPath(original_dir);
  std::u16string_view path = WithoutTrailingSlash(chosen);
  // Both sides lose their trailing slashes first, so "/Home/Data/" matches an original directory
  // of "/home/data" and is stored as the word.
  if (EqualsIgnoringAsciiCase(path, WithoutTrailingSlash(original))) {
    return std::u16string(kProgramDirectoryWord);
  }
  return std::u16string(path);
}

bool CarryOverOldHistory(const std::filesystem::path& program_dir,
                         const std::filesystem::path& original_dir, UserInterface& ui) {
  // The main history in the new directory marks the carry-over as done, so later starts leave
  // here.
  if (original_dir == program_dir || IsThere(JoinPath(original_dir, kMainHistoryFile))) {
    return false;
  }
  // Only the user's own history, from a directory of the user's own, is
  // carried over: one another user (root running the programs, say) left
  // there is not this user's to take.
  const std::filesystem::path old_history = JoinPath(program_dir, kMainHistoryFile);
  if (!OwnedByThisUser(program_dir) || !OwnedByThisUser(old_history)) return false;
  // A trial read: a history that cannot be read ends the matter silently here, before anything is
  // copied, while a failure in the loop below is shown to the user.
  if (!ReadWholeFile(old_history).status.ok()) return false;

  // Nothing already in the data directory is replaced.
  std::vector<std::u16string> names;
  for (const std::u16string& split : ListSplitFiles(program_dir)) {
    // After a copy that stopped midway, the split files that already arrived are skipped here and
    // only the rest are tried again.
    if (!IsThere(JoinPath(original_dir, split)) && OwnedByThisUser(JoinPath(program_dir, split))) {
      names.push_back(split);
    }
  }
  if (!IsThere(JoinPath(original_dir, kSearchedLogFile)) &&
      OwnedByThisUser(JoinPath(program_dir, kSearchedLogFile))) {
    names.emplace_back(kSearchedLogFile);
  }
  // Must stay the last name added, because its arrival stops any further attempt.
  names.emplace_back(kMainHistoryFile);
  for (const std::u16string& name : names) {
    // A split file or log list that has vanished since it was listed is passed over; a vanished
    // main history is a failure.
    const bool optional = name != kMainHistoryFile;
    if (FileStatus copied = CopyFile(program_dir, original_dir, name, optional); !copied.ok()) {
      ui.ShowMessage(msg::FileFailure(msg::kHistoryNotCarriedOver, copied), msg::kTitleError,
                     MessageIcon::kStop, MessageButtons::kOk);
      return false;
    }
  }
  ui.ShowMessage(msg::HistoryCarriedOver(FromPath(original_dir)), msg::kTitleMessage,
                 MessageIcon::kNone, MessageButtons::kOk);
  return true;
}

// Only builds the caption; the directory is shown as given, with no check that it exists.
std::u16string SaveDirPanelText(std::u16string_view directory) {
  std::u16string text(msg::kSaveDirPanelPrefix);
  text += directory;
  return text;
}

}  // namespace zvk
