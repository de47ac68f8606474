// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file dropped onto the main window does, by what it is: a directory
// becomes the search directory, a split file (.DLO) is read as 履歴の読込み
// reads it, an archive (.LZH) opens the extract dialog on it, and any other
// file opens as a log. Names are compared without regard to case.
#include <filesystem>
#include <optional>
#include <string>

namespace zvk {

enum class DropKind { kDirectory, kSplitFile, kArchive, kLog };

struct DroppedFile {
  DropKind kind;
  std::filesystem::path path;
};

// Nothing for what cannot be told (gone, unreadable) or is neither a
// directory nor a regular file (a FIFO, a device). Links are followed.
std::optional<DroppedFile> ClassifyDrop(const std::filesystem::path& path);

// A split file is read by its name in the save directory; the name when
// `file` is one there, nothing when it lies elsewhere.
std::optional<std::u16string> SplitFileNameIn(const std::filesystem::path& file,
                                              const std::filesystem::path& save_dir);

}  // namespace zvk
