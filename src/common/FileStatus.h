// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result of a file operation: a kind the messages are chosen by, the system's
// errno and the path, so a message can say which file and why.
#include <filesystem>
#include <string>

namespace zvk {

enum class ErrorKind {
  kNone,
  kFileNotFound,  // error 53 of the Windows edition
  kPathNotFound,  // error 76: a directory on the way is missing
  kAccessDenied,  // permission denied, file in use, read-only file system
  kDeviceIo,      // input/output error
  kNotReady,      // device or medium not available, disk full
  kUnencodable,   // text holds a character CP932 cannot hold
  kOther,
};

struct FileStatus {
  ErrorKind kind = ErrorKind::kNone;
  int sys_errno = 0;
  std::filesystem::path path;

  bool ok() const { return kind == ErrorKind::kNone; }
  bool IsNotFound() const {
    return kind == ErrorKind::kFileNotFound || kind == ErrorKind::kPathNotFound;
  }
  // 53 / 76 for the not-found kinds, 75 / 57 / 71 / 70 for the others, 0 when ok.
  int ClassicErrorNumber() const;

  static FileStatus Ok() { return {}; }
  // Classifies an errno from an operation on `path`. ENOENT means the file is
  // missing when its parent directory exists, otherwise that the path is.
  static FileStatus FromErrno(int err, const std::filesystem::path& path);
  // `path` is there but is no regular file: a directory (sys_errno EISDIR),
  // a FIFO, a device or a socket (EINVAL). Told as a refused file
  // (kAccessDenied): the programs read and write regular files only.
  static FileStatus NotRegularFile(const std::filesystem::path& path, bool is_directory);
};

}  // namespace zvk
