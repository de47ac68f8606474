// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What went wrong in an archive operation, for messages and for callers
// that decide by it (nothing is deleted unless the check said kNone).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "common/FileStatus.h"
#include "common/Text.h"

namespace zvk::lzh {

enum class ArchiveErrorKind {
  kNone,
  kNothingToPack,      // packing: no file given
  kFileAccess,         // a file or directory could not be read or written: see `file`
  kNotRegularFile,     // a name to pack is a directory, device or FIFO
  kUnencodableName,    // a name to pack has a character Shift-JIS cannot hold
  kFileTooLarge,       // 4 GiB or more
  kNotAnArchive,       // not an LZH archive (or one behind a self-extractor)
  kDamaged,            // a header is broken, or data is cut short
  kCrcMismatch,        // a member's data does not match its CRC
  kUnsupportedMethod,  // a method the reader does not know
  kUnsafeName,         // a member name that gives no safe file name
  kMemberMissing,      // checking: no member of the file's name
  kMemberDiffers,      // checking: the member's bytes differ from the file's
  kStopped,            // the caller's data sink asked to stop
  kCancelled,          // extracting: stopped at the question about an existing file
  kImplausibleSize,    // extracting: a member far larger than its packed size (Extract.h)
  kBusy,               // packing: another writer held the archive's lock for too long
};

struct ArchiveError {
  ArchiveErrorKind kind = ArchiveErrorKind::kNone;
  FileStatus file;                      // kFileAccess: the path and why
  std::u16string name;                  // the member or file concerned, when there is one
  std::optional<std::uint64_t> offset;  // kDamaged: where in the archive, when known

  bool ok() const { return kind == ArchiveErrorKind::kNone; }
};

inline ArchiveError MakeError(ArchiveErrorKind kind, std::u16string name = {}) {
  ArchiveError e;
  e.kind = kind;
  e.name = std::move(name);
  return e;
}

inline ArchiveError FileError(const FileStatus& status, std::u16string name = {}) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::kFileAccess;
  e.file = status;
  e.name = std::move(name);
  return e;
}

// A reader's error as the caller gets it: named after `archive` unless it
// names a member already.
inline ArchiveError NamedAfterArchive(ArchiveError error, const std::filesystem::path& archive) {
  if (!error.ok() && error.name.empty()) error.name = FromPath(archive);
  return error;
}

// `first` takes `e` unless it holds an error already.
inline void KeepFirst(ArchiveError& first, const ArchiveError& e) {
  if (first.ok() && !e.ok()) first = e;
}

// One line for the user: the name concerned in 「」, then the reason.
std::u16string Describe(const ArchiveError& error);

}  // namespace zvk::lzh
