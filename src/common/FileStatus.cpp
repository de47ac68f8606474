// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileStatus.h"

#include <cerrno>
#include <system_error>

namespace zvk {

// Sorts an errno and its path into a FileStatus kind and turns that kind into a classic error
// number. Many errnos share one kind, so sys_errno keeps the exact cause beside it.
int FileStatus::ClassicErrorNumber() const {
  switch (kind) {
    case ErrorKind::kNone:
      return 0;
    case ErrorKind::kFileNotFound:
      return 53;
    case ErrorKind::kPathNotFound:
      return 76;
    case ErrorKind::kAccessDenied:
      return 75;
    case ErrorKind::kDeviceIo:
      return 57;
    case ErrorKind::kNotReady:
      return 71;
    case ErrorKind::kUnencodable:
    case ErrorKind::kOther:
      return 70;
  }
  // Reached only by a value that is no enumerator; without a default case a compiler can warn when
  // a new kind is left out above.
  return 0;
}

FileStatus FileStatus::FromErrno(int err, const std::filesystem::path& path) {
  FileStatus s;
  s.sys_errno = err;
  s.path = path;
  switch (err) {
    case 0:
      s.kind = ErrorKind::kNone;
      break;
    case ENOENT: {
      // With an error_code is_directory does not throw, and a parent that cannot be examined
      // counts as missing. A bare name such as a.txt has an empty parent, the current directory,
      // and gives kFileNotFound.
      std::error_code ec;
      const auto parent = path.parent_path();
      const bool parent_there = parent.empty() || std::filesystem::is_directory(parent, ec);
      s.kind = parent_there ? ErrorKind::kFileNotFound : ErrorKind::kPathNotFound;
      break;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      s.kind = ErrorKind::kPathNotFound;
      break;
    case EACCES:
    case EPERM:
    case EBUSY:
    case ETXTBSY:
    case EROFS:
    case EISDIR:
      s.kind = ErrorKind::kAccessDenied;
      break;
    case EIO:
      s.kind = ErrorKind::kDeviceIo;
      break;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE:
    case ENOSPC:
    case EDQUOT:
      s.kind = ErrorKind::kNotReady;
      break;
    default:
      s.kind = ErrorKind::kOther;
      break;
  }
  return s;
}

FileStatus FileStatus::NotRegularFile(const std::filesystem::path& path, bool is_directory) {
  FileStatus s;
  s.kind = ErrorKind::kAccessDenied;
  s.sys_errno = is_directory ? EISDIR : EINVAL;
  s.path = path;
  return s;
}

}  // namespace zvk
