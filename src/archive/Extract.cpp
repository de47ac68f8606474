#include "archive/Extract.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>

#include "archive/ArchiveWriter.h"
#include "archive/LzhHeader.h"
#include "archive/ReplacingFile.h"
#include "common/Text.h"
#include "common/UniqueFd.h"

namespace zvk::lzh {

namespace {

// Room made at once for a member read into memory.
constexpr std::uint64_t kReserveAtOnce = std::uint64_t{64} << 20;

void KeepFirst(ArchiveError& first, const ArchiveError& e) {
  if (first.ok() && !e.ok()) first = e;
}

// Reads exactly `n` bytes unless the file ends first; how many it got.
std::size_t ReadUpTo(int fd, char* buf, std::size_t n, int* err) {
  std::size_t done = 0;
  while (done < n) {
    const ssize_t r = ::read(fd, buf + done, n - done);
    if (r < 0) {
      if (errno == EINTR) continue;
      *err = errno;
      break;
    }
    if (r == 0) break;
    done += static_cast<std::size_t>(r);
  }
  return done;
}

// Compares the current member's data with a file's bytes; `version` gets
// the file as it was before they were read.
ArchiveError CompareMember(ArchiveReader& reader, const std::filesystem::path& file,
                           const std::u16string& name, FileVersion* version) {
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
    return FileError(FileStatus::FromErrno(errno, file), name);
  }
  if (!S_ISREG(st.st_mode)) return MakeError(ArchiveErrorKind::kNotRegularFile, name);
  *version = VersionOf(st);
  std::string buffer;
  int err = 0;
  bool differs = false;
  ArchiveError e = reader.ReadData([&](std::string_view piece) {
    buffer.resize(piece.size());
    if (ReadUpTo(fd.get(), buffer.data(), piece.size(), &err) != piece.size() || buffer != piece) {
      differs = true;
      return false;
    }
    return true;
  });
  if (err != 0) return FileError(FileStatus::FromErrno(err, file), name);
  if (e.kind == ArchiveErrorKind::kStopped || differs) {
    return MakeError(ArchiveErrorKind::kMemberDiffers, name);
  }
  if (!e.ok()) return e;
  char extra = 0;
  if (ReadUpTo(fd.get(), &extra, 1, &err) != 0)
    return MakeError(ArchiveErrorKind::kMemberDiffers, name);
  if (err != 0) return FileError(FileStatus::FromErrno(err, file), name);
  return {};
}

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

}  // namespace

ListResult ListArchive(const std::filesystem::path& archive) {
  ListResult result;
  ArchiveReader reader(archive);
  MemberInfo member;
  while (reader.Next(&member)) result.members.push_back(member);
  result.error = reader.error();
  if (!result.error.ok() && result.error.name.empty()) result.error.name = FromPath(archive);
  return result;
}

bool ExceedsUnpackRatio(const MemberInfo& member) {
  return member.size > member.packed_size * kMaxUnpackRatio;
}

ExtractResult ExtractArchive(const std::filesystem::path& archive,
                             const std::filesystem::path& dest_dir, const ExtractOptions& options) {
  const ProgressFn& progress = options.progress;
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
  TakenNames taken(dir_fd.get(), dest_dir, options.on_existing);
  bool stopped = false;
  MemberInfo member;
  for (std::size_t index = 0; !stopped && reader.Next(&member); ++index) {
    ExtractedMember& out = result.members.emplace_back();
    out.info = member;
    if (member.kind != MemberKind::kFile) {
      out.outcome = MemberOutcome::kSkipped;
      continue;
    }
    const std::optional<std::u16string> name = ExtractionName(member.path);
    if (!name) {
      out.error = MakeError(ArchiveErrorKind::kUnsafeName, member.path);
      KeepFirst(result.error, out.error);
      continue;
    }
    if (ExceedsUnpackRatio(member)) {
      const bool asked = static_cast<bool>(options.on_large);
      if (!asked || !options.on_large(member)) {
        out.error = MakeError(ArchiveErrorKind::kImplausibleSize, member.path);
        if (asked) {
          out.outcome = MemberOutcome::kSkipped;
        } else {
          KeepFirst(result.error, out.error);
        }
        continue;
      }
    }
    ReplacingFile file;
    FileStatus status = file.Open(dir_fd.get(), dest_dir);
    std::uint64_t done = 0;
    auto report = [&] {
      if (progress) progress({index, 0, *name, done, member.size});
    };
    if (status.ok()) {
      report();
      out.error = reader.ReadData([&](std::string_view piece) {
        status = file.Write(piece);
        done += piece.size();
        report();
        return status.ok();
      });
      if (out.error.kind == ArchiveErrorKind::kStopped) out.error = FileError(status, member.path);
    } else {
      out.error = FileError(status, member.path);
    }
    // Asked only now, when the member is known to be good: a file is never
    // given up for a member that fails.
    std::optional<ExistingFileChoice> choice;
    if (out.error.ok()) choice = taken.Decide(*name, member, &out.error);
    if (out.error.ok() &&
        (choice == ExistingFileChoice::kKeep || choice == ExistingFileChoice::kStop)) {
      file.Abandon();
      out.outcome = MemberOutcome::kKept;
      out.written_as = *name;
      if (choice == ExistingFileChoice::kStop) {
        stopped = result.cancelled = true;
        KeepFirst(result.error, MakeError(ArchiveErrorKind::kCancelled, member.path));
      }
      continue;
    }
    if (out.error.ok()) {
      status = file.Commit(ToUtf8(*name),
                           member.mtime != 0 ? std::optional<time_t>(member.mtime) : std::nullopt,
                           choice.has_value());
      if (status.sys_errno == EEXIST && !choice) {
        // Its name was taken after the question would have been asked:
        // what is there stays.
        out.outcome = MemberOutcome::kKept;
        out.written_as = *name;
        continue;
      }
      if (!status.ok()) out.error = FileError(status, member.path);
    }
    if (out.error.ok()) {
      out.outcome = MemberOutcome::kExtracted;
      out.written_as = *name;
    } else {
      file.Abandon();
      KeepFirst(result.error, out.error);
    }
  }
  if (stopped) return result;
  result.archive = reader.error();
  if (!result.archive.ok() && result.archive.name.empty()) result.archive.name = FromPath(archive);
  KeepFirst(result.error, result.archive);
  return result;
}

ArchiveError ReadMembers(const std::filesystem::path& archive, const WantedMemberFn& wanted,
                         const TakeMemberFn& take) {
  ArchiveReader reader(archive);
  std::string bytes;  // kept from member to member
  MemberInfo member;
  for (std::size_t index = 0; reader.Next(&member); ++index) {
    if (member.kind != MemberKind::kFile || !wanted(member, index)) continue;
    bytes.clear();
    ArchiveError error;
    if (ExceedsUnpackRatio(member)) {
      error = MakeError(ArchiveErrorKind::kImplausibleSize, member.path);
    } else {
      // The header's size is the most the member may give (room for it is
      // made as the bytes come, beyond what a large log takes).
      bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(member.size, kReserveAtOnce)));
      bool too_long = false;
      error = reader.ReadData([&](std::string_view piece) {
        if (piece.size() > member.size - bytes.size()) {
          too_long = true;
          return false;
        }
        bytes.append(piece);
        return true;
      });
      if (too_long) {
        error = MakeError(ArchiveErrorKind::kDamaged, member.path);
        error.offset = reader.span().header;
      }
    }
    if (!error.ok()) bytes.clear();
    if (!take(member, index, bytes, error)) return {};
  }
  ArchiveError error = reader.error();
  if (!error.ok() && error.name.empty()) error.name = FromPath(archive);
  return error;
}

MemberBytes ReadMember(const std::filesystem::path& archive, std::size_t index,
                       std::u16string_view stored_path) {
  MemberBytes result;
  const ListResult listed = ListArchive(archive);
  std::optional<std::size_t> chosen;
  for (std::size_t i = 0; i < listed.members.size(); ++i) {
    const MemberInfo& m = listed.members[i];
    if (m.kind != MemberKind::kFile || m.path != stored_path) continue;
    if (i == index || !chosen) chosen = i;
    if (i == index) break;
  }
  if (!chosen) {
    result.error = listed.ok()
                       ? MakeError(ArchiveErrorKind::kMemberMissing, std::u16string(stored_path))
                       : listed.error;
    return result;
  }
  bool found = false;
  const ArchiveError archive_error = ReadMembers(
      archive, [&](const MemberInfo&, std::size_t i) { return i == *chosen; },
      [&](const MemberInfo& m, std::size_t, std::string_view bytes, const ArchiveError& e) {
        found = true;
        result.info = m;
        result.error = e;
        result.bytes.assign(bytes);
        return false;
      });
  if (!found) {
    result.error = archive_error.ok()
                       ? MakeError(ArchiveErrorKind::kMemberMissing, std::u16string(stored_path))
                       : archive_error;
  }
  return result;
}

CheckResult CheckArchiveHolds(const std::filesystem::path& archive,
                              const std::vector<std::filesystem::path>& files,
                              const ProgressFn& progress) {
  CheckResult result;
  // A name given twice is stored once, from the later file; the earlier
  // one counts as missing.
  std::map<std::u16string, std::size_t> by_name;
  for (std::size_t i = 0; i < files.size(); ++i) {
    CheckedFile& f = result.files.emplace_back();
    f.file = files[i];
    f.error = MakeError(ArchiveErrorKind::kMemberMissing, MemberNameFor(files[i]));
    by_name[MemberNameFor(files[i])] = i;
  }
  ArchiveReader reader(archive);
  MemberInfo member;
  std::size_t checked = 0;
  while (reader.Next(&member)) {
    const auto it = by_name.find(member.path);
    if (it == by_name.end()) continue;
    CheckedFile& f = result.files[it->second];
    if (progress) progress({checked++, by_name.size(), member.path, 0, member.size});
    f.error = member.kind == MemberKind::kFile
                  ? CompareMember(reader, f.file, member.path, &f.version)
                  : MakeError(ArchiveErrorKind::kMemberDiffers, member.path);
  }
  if (!reader.error().ok()) {
    result.error = reader.error();
    if (result.error.name.empty()) result.error.name = FromPath(archive);
    result.archive = result.error;
    return result;
  }
  for (const CheckedFile& f : result.files) KeepFirst(result.error, f.error);
  return result;
}

}  // namespace zvk::lzh
