// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ArchiveError.h"

#include "archive/ArchiveTexts.h"
#include "common/CommonTexts.h"
#include "common/Text.h"

namespace zvk::lzh {

// Turns an archive error into a one-line message by choosing a reason for its kind and putting the
// name concerned before it. kNone and kStopped give an empty string, whatever name they carry. A
// file access error takes its reason from the FileStatus, and damage may include an offset.
std::u16string Describe(const ArchiveError& error) {
  std::u16string_view reason;
  std::u16string text;
  switch (error.kind) {
    case ArchiveErrorKind::kNone:
    case ArchiveErrorKind::kStopped:
      return {};
    case ArchiveErrorKind::kNothingToPack:
      reason = msg::kArchiveNothingToPack;
      break;
    case ArchiveErrorKind::kFileAccess:
      reason = msg::ForError(error.file.kind);
      break;
    case ArchiveErrorKind::kNotRegularFile:
      reason = msg::kNotRegularFile;
      break;
    case ArchiveErrorKind::kUnencodableName:
      reason = msg::kUnencodable;
      break;
    case ArchiveErrorKind::kFileTooLarge:
      reason = msg::kArchiveFileTooLarge;
      break;
    case ArchiveErrorKind::kNotAnArchive:
      reason = msg::kArchiveNotLzh;
      break;
    case ArchiveErrorKind::kDamaged:
      // reason is only a view, so the built message is kept in text, which lives until the return
      // copies it. An offset of 0 still counts as known, because the optional is tested and not
      // its value.
      if (error.offset) text = msg::ArchiveDamagedAt(*error.offset);
      reason = error.offset ? std::u16string_view(text) : msg::kArchiveDamaged;
      break;
    case ArchiveErrorKind::kCrcMismatch:
      reason = msg::kArchiveCrcMismatch;
      break;
    case ArchiveErrorKind::kUnsupportedMethod:
      reason = msg::kArchiveUnsupportedMethod;
      break;
    case ArchiveErrorKind::kUnsafeName:
      reason = msg::kArchiveUnsafeName;
      break;
    case ArchiveErrorKind::kMemberMissing:
      reason = msg::kArchiveMemberMissing;
      break;
    case ArchiveErrorKind::kMemberDiffers:
      reason = msg::kArchiveMemberDiffers;
      break;
    case ArchiveErrorKind::kCancelled:
      reason = msg::kExtractionCancelled;
      break;
    case ArchiveErrorKind::kImplausibleSize:
      reason = msg::kArchiveImplausibleSize;
      break;
    case ArchiveErrorKind::kBusy:
      reason = msg::kArchiveBusy;
      break;
  }
  std::u16string name = error.name;
  // The error's own name wins; the path stands in only when that is empty. With no name and the
  // path /logs/a.lzh, the result is 「/logs/a.lzh」 followed by the reason.
  if (name.empty() && !error.file.path.empty()) name = FromPath(error.file.path);
  if (name.empty()) return std::u16string(reason);
  return u"「" + name + u"」" + std::u16string(reason);
}

}  // namespace zvk::lzh
