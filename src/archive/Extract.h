#pragma once
// Reading archives back: listing, extracting (the "e" command) and the
// check that an archive holds given files byte for byte, which must pass
// before packed logs may be deleted.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "archive/ArchiveError.h"
#include "archive/ArchiveReader.h"
#include "archive/Progress.h"

namespace zvk::lzh {

struct ListResult {
  ArchiveError error;
  std::vector<MemberInfo> members;  // those read before any failure
  bool ok() const { return error.ok(); }
};

ListResult ListArchive(const std::filesystem::path& archive);

enum class MemberOutcome {
  kExtracted,
  kSkipped,  // a directory, symbolic link or device: never created; or declined (on_large)
  kFailed,
};

struct ExtractedMember {
  MemberInfo info;
  std::u16string written_as;  // the file name in the destination, when extracted
  MemberOutcome outcome = MemberOutcome::kFailed;
  ArchiveError error;  // kFailed: why
};

struct ExtractResult {
  ArchiveError error;    // the first failure: of a member or of the archive
  ArchiveError archive;  // the archive's own failure (unreadable, damaged), if any
  std::vector<ExtractedMember> members;
  bool ok() const { return error.ok(); }
};

// -lh5- packs a log at most about 2,000 to 1 and a stored member is 1 to
// 1: a member that says it unpacks to more than this many times its packed
// size was made to fill the disk (or its header lies), and is extracted
// only when allowed.
inline constexpr std::uint64_t kMaxUnpackRatio = 10000;
bool ExceedsUnpackRatio(const MemberInfo& member);

// Asked for each member above the ratio before anything of it is written:
// true extracts it, false leaves it out (kSkipped, its error saying why).
using LargeMemberFn = std::function<bool(const MemberInfo& member)>;

struct ExtractOptions {
  ProgressFn progress;
  // Without it every member above the ratio fails (kImplausibleSize).
  LargeMemberFn on_large;
};

// Extracts every file member of `archive` into `dest_dir` (made if
// missing) under the last part of its stored name, without directories; a
// name that gives no safe file name is refused. A file is written under a
// temporary name and renamed into place when its CRC is right: a bad
// member leaves nothing, and an existing file, or a symbolic link, of the
// same name is replaced, never written through. Goes on after a failed
// member. Temporaries a killed extraction left in `dest_dir` go first.
ExtractResult ExtractArchive(const std::filesystem::path& archive,
                             const std::filesystem::path& dest_dir,
                             const ExtractOptions& options = {});

struct CheckedFile {
  std::filesystem::path file;
  ArchiveError error;  // kMemberMissing, kMemberDiffers, a data or file error; ok when equal
};

struct CheckResult {
  ArchiveError error;  // the first failure
  std::vector<CheckedFile> files;
  bool ok() const { return error.ok(); }
};

// Reads `archive` back and compares, for each of `files`, the member
// AddToArchive stores it as (MemberNameFor) with the file's bytes as they
// are now. ok only when every file has its member, equal and with a good
// CRC.
CheckResult CheckArchiveHolds(const std::filesystem::path& archive,
                              const std::vector<std::filesystem::path>& files,
                              const ProgressFn& progress = {});

}  // namespace zvk::lzh
