// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/FileDrop.h"

#include <system_error>

#include "common/Text.h"
#include "scan/LogFiles.h"

namespace zvk {

std::optional<DroppedFile> ClassifyDrop(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) return std::nullopt;
  // Directories are told before the name is looked at, so a directory called old.LZH becomes the
  // search directory rather than an archive to extract.
  if (std::filesystem::is_directory(status)) return DroppedFile{DropKind::kDirectory, path};
  if (!std::filesystem::is_regular_file(status)) return std::nullopt;
  const std::u16string name = FromPath(path.filename());
  if (MatchesPattern(name, u"*.DLO")) return DroppedFile{DropKind::kSplitFile, path};
  if (MatchesPattern(name, u"*.LZH")) return DroppedFile{DropKind::kArchive, path};
  return DroppedFile{DropKind::kLog, path};
}

std::optional<std::u16string> SplitFileNameIn(const std::filesystem::path& file,
                                              const std::filesystem::path& save_dir) {
  std::error_code error;
  // Compares the directories themselves, not their spelling, so a path through a link still
  // matches. A directory that does not exist, or the empty parent of a bare file name, sets the
  // error and counts as elsewhere.
  const bool same = std::filesystem::equivalent(file.parent_path(), save_dir, error);
  if (error || !same) return std::nullopt;
  return FromPath(file.filename());
}

}  // namespace zvk
