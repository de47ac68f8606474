// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CommonTexts.h"

#include "common/Text.h"

namespace zvk::msg {

std::u16string_view ForError(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::kFileNotFound:
    case ErrorKind::kPathNotFound:
      return kFileNotFound;
    case ErrorKind::kAccessDenied:
      return kFileInUse;
    case ErrorKind::kDeviceIo:
      return kDeviceIo;
    case ErrorKind::kNotReady:
      return kCheckDisk;
    case ErrorKind::kUnencodable:
      return kUnencodable;
    // kNone lands here too, so a status without an error still gives the unexpected-error text.
    // Without a default label, a compiler can warn when a new kind is left out.
    case ErrorKind::kNone:
    case ErrorKind::kOther:
      break;
  }
  return kUnexpected;
}

std::u16string FileFailure(std::u16string_view what, const FileStatus& status) {
  // The arguments fill %1, %2 and %3 in this order.
  return Format(kFileFailure, {what, ShownPath(FromPath(status.path)), ForError(status.kind)});
}

}  // namespace zvk::msg
