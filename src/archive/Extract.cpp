// SPDX-License-Identifier: GPL-3.0-or-later
// Extracting an archive's members into a directory. Listing is
// ListArchive.cpp, reading members into memory ReadMembers.cpp, the
// read-back before deletion CheckArchive.cpp.
#include "archive/Extract.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "archive/ArchiveWriter.h"
#include "archive/LzhHeader.h"
#include "archive/ReplacingFile.h"
#include "common/Text.h"
#include "common/UniqueFd.h"

namespace zvk::lzh {

namespace {

// What becomes of the members whose names are taken in the destination.
class TakenNames {
 public:
  TakenNames(int dir_fd, const std::filesystem::path& dir, const ExistingFileFn& ask)
      : dir_fd_(dir_fd), dir_(dir), ask_(ask) {}

  // Nothing while `name` is free; otherwise kReplace, kKeep or kStop. A
  // directory there is no file to replace: `error` says so.
  std::optional<ExistingFileChoice> Decide(const std::u16string& name, const MemberInfo& member,
                                           ArchiveError* error) {
    struct stat st {};
    if (::fstatat(dir_fd_, ToUtf8(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
      *error = FileError(FileStatus::NotRegularFile(dir_ / ToPath(name), true), member.path);
      return std::nullopt;
    }
    if (replace_all_) return ExistingFileChoice::kReplace;
    if (!ask_) return ExistingFileChoice::kKeep;
    const ExistingFile existing{name, static_cast<std::uint64_t>(st.st_size),
                                static_cast<std::int64_t>(st.st_mtim.tv_sec)};
    const ExistingFileChoice choice = ask_(existing, member);
    if (choice != ExistingFileChoice::kReplaceAll) return choice;
    replace_all_ = true;
    return ExistingFileChoice::kReplace;
  }

 private:
  int dir_fd_;
  const std::filesystem::path& dir_;
  const ExistingFileFn& ask_;
  bool replace_all_ = false;
};

// The destination of one extraction and what it has decided so far.
struct Destination {
  int dir_fd = -1;
  const std::filesystem::path& dir;
  TakenNames taken;
};

// The member's data unpacked into `file`, a temporary in the destination;
// `progress` hears each piece.
ArchiveError UnpackToTemporary(ArchiveReader& reader, ReplacingFile& file, const Destination& dest,
                               const MemberInfo& member, std::size_t index,
                               const std::u16string& name, const ProgressFn& progress) {
  FileStatus status = file.Open(dest.dir_fd, dest.dir);
  if (!status.ok()) return FileError(status, member.path);
  std::uint64_t done = 0;
  auto report = [&] {
    if (progress) progress({index, 0, name, done, member.size});
  };
  report();
  ArchiveError error = reader.ReadData([&](std::string_view piece) {
    status = file.Write(piece);
    done += piece.size();
    report();
    return status.ok();
  });
  if (error.kind == ArchiveErrorKind::kStopped) error = FileError(status, member.path);
  return error;
}

// Extracts the member the reader stands at, its outcome and error set
// once: skipped (no file, or a bomb declined), failed, kept (its name
// taken, or a stop asked at the question; `stop` then set) or extracted.
ExtractedMember ExtractMember(ArchiveReader& reader, const MemberInfo& member, std::size_t index,
                              Destination& dest, const ExtractOptions& options, bool* stop) {
  ExtractedMember out;
  out.info = member;
  auto ended = [&out](MemberOutcome outcome, ArchiveError error = {}) {
    out.outcome = outcome;
    out.error = std::move(error);
    return out;
  };
  if (member.kind != MemberKind::kFile) return ended(MemberOutcome::kSkipped);
  const std::optional<std::u16string> name = ExtractionName(member.path);
  if (!name)
    return ended(MemberOutcome::kFailed, MakeError(ArchiveErrorKind::kUnsafeName, member.path));
  if (ExceedsUnpackRatio(member)) {
    const bool asked = static_cast<bool>(options.on_large);
    if (!asked || !options.on_large(member)) {
      return ended(asked ? MemberOutcome::kSkipped : MemberOutcome::kFailed,
                   MakeError(ArchiveErrorKind::kImplausibleSize, member.path));
    }
  }
  ReplacingFile file;
  ArchiveError error =
      UnpackToTemporary(reader, file, dest, member, index, *name, options.progress);
  // Asked only now, when the member is known to be good: a file is never
  // given up for a member that fails.
  std::optional<ExistingFileChoice> choice;
  if (error.ok()) choice = dest.taken.Decide(*name, member, &error);
  if (!error.ok()) {
    file.Abandon();
    return ended(MemberOutcome::kFailed, error);
  }
  out.written_as = *name;
  if (choice == ExistingFileChoice::kKeep || choice == ExistingFileChoice::kStop) {
    file.Abandon();
    *stop = choice == ExistingFileChoice::kStop;
    return ended(MemberOutcome::kKept);
  }
  const FileStatus status = file.Commit(
      ToUtf8(*name), member.mtime != 0 ? std::optional<time_t>(member.mtime) : std::nullopt,
      choice.has_value());
  // Its name was taken after the question would have been asked: what is
  // there stays.
  if (status.sys_errno == EEXIST && !choice) return ended(MemberOutcome::kKept);
  if (!status.ok()) {
    out.written_as.clear();
    file.Abandon();
    return ended(MemberOutcome::kFailed, FileError(status, member.path));
  }
  return ended(MemberOutcome::kExtracted);
}

}  // namespace

ExtractResult ExtractArchive(const std::filesystem::path& archive,
                             const std::filesystem::path& dest_dir, const ExtractOptions& options) {
  ExtractResult result;
  ArchiveReader reader(archive);
  if (!reader.error().ok()) {  // not even opened: no destination made
    result.error = result.archive = reader.error();
    return result;
  }
  std::error_code ec;
  std::filesystem::create_directories(dest_dir, ec);
  UniqueFd dir_fd(OpenDirectory(dest_dir));
  if (dir_fd.get() < 0) {
    result.error = result.archive = FileError(FileStatus::FromErrno(errno, dest_dir));
    return result;
  }
  RemoveStaleTemporaryFiles(dest_dir);
  Destination dest{dir_fd.get(), dest_dir, TakenNames(dir_fd.get(), dest_dir, options.on_existing)};
  MemberInfo member;
  for (std::size_t index = 0; reader.Next(&member); ++index) {
    bool stop = false;
    const ExtractedMember& out =
        result.members.emplace_back(ExtractMember(reader, member, index, dest, options, &stop));
    if (stop) {
      result.cancelled = true;
      KeepFirst(result.error, MakeError(ArchiveErrorKind::kCancelled, member.path));
      return result;
    }
    if (out.outcome == MemberOutcome::kFailed) KeepFirst(result.error, out.error);
  }
  result.archive = NamedAfterArchive(reader.error(), archive);
  KeepFirst(result.error, result.archive);
  return result;
}

}  // namespace zvk::lzh
