// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FileFailures.h"

#include <cerrno>

#include "cli/CliTexts.h"
#include "cli/TerminalText.h"
#include "common/CommonTexts.h"
#include "common/Text.h"

namespace zvk::cli {

// The errno is looked at before the kind, being the more exact of the two; an errno with no case
// here falls back to the text for `status.kind`.
std::u16string_view FailureReason(const FileStatus& status) {
  switch (status.sys_errno) {
    case ENOTDIR:
      return msg::kNotDirectoryOnPath;
    case ELOOP:
      return msg::kTooManyLinks;
    case ENAMETOOLONG:
      return msg::kPathTooLong;
    case EISDIR:
      return msg::kIsDirectory;
    case ENOMEM:
      return msg::kTooLargeForMemory;
    default:
      break;
  }
  // A FIFO, a device or a socket (FileStatus::NotRegularFile).
  if (status.kind == ErrorKind::kAccessDenied && status.sys_errno == EINVAL) {
    // Both parts must match: EINVAL with another kind gets that kind's text below.
    return msg::kNotRegularFile;
  }
  return msg::ForError(status.kind);
}

FileStatus OutOfMemory(const std::filesystem::path& path) {
  // ENOMEM is what FailureReason turns into kTooLargeForMemory, so a caught bad_alloc prints like
  // a failed read.
  return FileStatus::FromErrno(ENOMEM, path);
}

std::string PathFailure(const FileStatus& status) {
  return TerminalPath(status.path) + ": " + ToUtf8(FailureReason(status));
}

std::string FileFailure(std::u16string_view what, const FileStatus& status) {
  // Only the path is escaped; `what` goes out as given.
  return ToUtf8(what) + "「" + TerminalPath(status.path) + "」 " + ToUtf8(FailureReason(status));
}

}  // namespace zvk::cli
