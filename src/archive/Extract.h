// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading archives back: listing, extracting and the
// check that an archive holds given files byte for byte, which must pass
// before packed logs may be deleted.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ArchiveError.h"
#include "archive/ArchiveReader.h"
#include "archive/FileVersion.h"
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
  kKept,     // its name was taken in the destination, and what was there stays
  kFailed,
};

struct ExtractedMember {
  MemberInfo info;
  std::u16string written_as;  // the file name in the destination, when extracted or kept
  MemberOutcome outcome = MemberOutcome::kFailed;
  ArchiveError error;  // kFailed: why
};

struct ExtractResult {
  ArchiveError error;    // the first failure: of a member, of the archive, kCancelled
  ArchiveError archive;  // the archive's own failure (unreadable, damaged), if any
  std::vector<ExtractedMember> members;  // up to the one stopped at, when cancelled
  bool cancelled = false;                // stopped at an existing file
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

// What is in the destination under a member's name: a file, a symbolic
// link or anything else but a directory, there before or written by an
// earlier member of the same archive.
struct ExistingFile {
  std::u16string name;     // in the destination
  std::uint64_t size = 0;  // a link's own size; it is never followed
  std::int64_t mtime = 0;  // seconds since 1970 UTC
};

enum class ExistingFileChoice {
  kReplace,
  kKeep,
  kReplaceAll,  // this one and every later one, without asking again
  kStop,        // keep it and extract nothing more
};
using ExistingFileFn =
    std::function<ExistingFileChoice(const ExistingFile& existing, const MemberInfo& member)>;

struct ExtractOptions {
  ProgressFn progress;
  // Asked for each member whose name is taken, once its data are read and
  // good; without it every such file is kept.
  ExistingFileFn on_existing;
  // Without it every member above the ratio fails (kImplausibleSize).
  LargeMemberFn on_large;
};

// Extracts every file member of `archive` into `dest_dir` (made if
// missing) under the last part of its stored name, without directories; a
// name that gives no safe file name is refused. A file is written under a
// temporary name and renamed into place when its CRC is right: a bad
// member leaves nothing. A name already taken is replaced only when
// `on_existing` says so, and then by the rename: a symbolic link there is
// replaced, never written through; a directory there fails the member.
// Goes on after a failed or kept member; kStop ends the extraction with
// kCancelled, what was extracted before it staying. Temporaries a killed
// extraction left in `dest_dir` go first.
ExtractResult ExtractArchive(const std::filesystem::path& archive,
                             const std::filesystem::path& dest_dir,
                             const ExtractOptions& options = {});

// Reading members into memory, for searching and showing them without
// writing anything: with the limits of extraction. A member above
// kMaxUnpackRatio is not unpacked (kImplausibleSize), and none gives more
// bytes than its header says (kDamaged); the bytes are checked against the
// CRC before anyone sees them.
//
// `wanted` is asked for each file member (`index` counts every member of
// the archive from 0, directories and links among them); `take` gets each
// wanted one's bytes, or the reason it could not be read and no bytes. The
// bytes are valid during the call. `take` returning false stops the
// reading. The result is the archive's own failure (unreadable, damaged
// from some header on), ok at its proper end or a stop; the members before
// a damage have been taken.
using WantedMemberFn = std::function<bool(const MemberInfo& member, std::size_t index)>;
using TakeMemberFn = std::function<bool(const MemberInfo& member, std::size_t index,
                                        std::string_view bytes, const ArchiveError& error)>;
ArchiveError ReadMembers(const std::filesystem::path& archive, const WantedMemberFn& wanted,
                         const TakeMemberFn& take);

struct MemberBytes {
  ArchiveError error;
  MemberInfo info;
  std::string bytes;
  bool ok() const { return error.ok(); }
};

// One file member into memory: the one at `index` when it is stored as
// `stored_path`, else the first stored so (the archive was packed again
// since the index was taken); kMemberMissing when there is none.
MemberBytes ReadMember(const std::filesystem::path& archive, std::size_t index,
                       std::u16string_view stored_path);

struct CheckedFile {
  std::filesystem::path file;
  ArchiveError error;   // kMemberMissing, kMemberDiffers, a data or file error; ok when equal
  FileVersion version;  // when equal: the file as it was just before it was read back
};

struct CheckResult {
  ArchiveError error;    // the first failure
  ArchiveError archive;  // the archive itself could not be read to its end
  std::vector<CheckedFile> files;
  bool ok() const { return error.ok(); }
};

// Reads `archive` back and compares, for each of `files`, the member
// AddToArchive stores it as (MemberNameFor) with the file's bytes as they
// are now. ok only when every file has its member, equal and with a good
// CRC. The version of each file is taken before its bytes are read, so a
// write after it shows in CurrentVersion.
CheckResult CheckArchiveHolds(const std::filesystem::path& archive,
                              const std::vector<std::filesystem::path>& files,
                              const ProgressFn& progress = {});

}  // namespace zvk::lzh
