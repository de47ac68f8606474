// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/FileVersion.h"

namespace zvk::lzh {

// Reduces a stat result to device, inode, size and nanosecond mtime, so two looks at a path can be
// compared with ==.
FileVersion VersionOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
          static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

std::optional<FileVersion> CurrentVersion(const std::filesystem::path& path) {
  struct stat st {};
  // Any failure, not only a missing file, gives nullopt, which equals no FileVersion.
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return VersionOf(st);
}

}  // namespace zvk::lzh
