// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which file a path named, and how it was, when it was read: a packed log
// may be deleted only while it is still so.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace zvk::lzh {

struct FileVersion {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t mtime_sec = 0;
  std::int64_t mtime_nsec = 0;
  bool operator==(const FileVersion&) const = default;
};

FileVersion VersionOf(const struct stat& st);

// The file `path` names now (links followed); nothing when it cannot be
// looked at.
std::optional<FileVersion> CurrentVersion(const std::filesystem::path& path);

}  // namespace zvk::lzh
