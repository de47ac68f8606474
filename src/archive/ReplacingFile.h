// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written under a temporary name in its directory and put in place
// by a rename when complete: whoever looks at the name sees the old file or
// the new one whole, never a part. An existing symbolic link of that name
// is replaced, not followed. Not committed, the temporary file is removed.
//
// The temporary is ".zvk-" and ten letters or digits; its writer holds an
// flock on it until the rename, so one whose lock can be taken was left by
// a writer that was killed (RemoveStaleTemporaryFiles).
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk::lzh {

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Opens a new temporary file in the directory `dir_fd` refers to (the
  // descriptor stays the caller's). `dir` is only for messages.
  FileStatus Open(int dir_fd, const std::filesystem::path& dir);
  FileStatus Write(std::string_view bytes);
  // Flushes the file to the disk and renames it to `name` in the directory.
  // The mode is that of the regular file it replaces, else 0666 less the
  // umask. With `mtime`, that becomes the file's modification time. With
  // `replace` false a name already taken, by anything, stays as it is: the
  // commit fails with EEXIST (checked by the rename itself, so a file that
  // appears meanwhile is not replaced either).
  FileStatus Commit(const std::string& name, std::optional<time_t> mtime = std::nullopt,
                    bool replace = true);
  // Removes the temporary file.
  void Abandon();

 private:
  int dir_fd_ = -1;
  int fd_ = -1;
  std::filesystem::path dir_;
  std::string temp_name_;
};

// Opens a directory for ReplacingFile; -1 and errno on failure.
int OpenDirectory(const std::filesystem::path& dir);

// Removes from `dir` the temporaries of ReplacingFile that no writer holds
// any more (regular files of this user, named exactly so), as the history's
// writer removes its own. Errors are passed over; how many went.
int RemoveStaleTemporaryFiles(const std::filesystem::path& dir);

}  // namespace zvk::lzh
