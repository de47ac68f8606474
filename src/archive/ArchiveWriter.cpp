// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ArchiveWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <set>

#include "archive/ArchiveReader.h"
#include "archive/PackQueue.h"
#include "archive/ReplacingFile.h"
#include "common/FileIo.h"
#include "common/Text.h"
#include "common/UniqueFd.h"

namespace zvk::lzh {

namespace {

struct Input {
  std::filesystem::path path;
  std::u16string name;
  std::string stored_name;  // CP932
};

// The file a symbolic link at `archive` leads to (the archive is written
// there, the link stays); `archive` itself otherwise, and when its links
// cannot be followed (a loop), so that the writing tells why.
std::filesystem::path ArchiveTarget(const std::filesystem::path& archive) {
  const WriteTarget target = ResolveWriteTarget(archive);
  return target.status.ok() ? target.path : archive;
}

// Copies bytes of the old archive into the new one; a failed write is
// told as `written`'s.
ArchiveError CopyRange(int from, const std::filesystem::path& from_path, std::uint64_t begin,
                       std::uint64_t end, ReplacingFile& out, const std::u16string& written) {
  std::string buffer(std::size_t{1} << 20, '\0');
  while (begin < end) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(end - begin, buffer.size()));
    const ssize_t n = ::pread(from, buffer.data(), want, static_cast<off_t>(begin));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) return MakeError(ArchiveErrorKind::kDamaged, FromPath(from_path));
      return FileError(FileStatus::FromErrno(errno, from_path));
    }
    if (FileStatus st = out.Write(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        !st.ok()) {
      return FileError(st, written);
    }
    begin += static_cast<std::uint64_t>(n);
  }
  return {};
}

}  // namespace

std::filesystem::path ArchivePathFor(const std::filesystem::path& name) {
  // "logs/may" becomes "logs/may.LZH", but "log.1" already has an extension and stays. The += adds
  // to the file name, where / would add a path component.
  if (name.filename().has_extension()) return name;
  std::filesystem::path path = name;
  path += ".LZH";
  return path;
}

std::u16string MemberNameFor(const std::filesystem::path& file) {
  return ShownPath(FromPath(file.filename()));
}

namespace {

// ".NAME.lock" beside the file the archive's links lead to, so that every
// way to the archive meets the same lock.
std::filesystem::path LockPathFor(const std::filesystem::path& target) {
  std::filesystem::path lock = target;
  lock.replace_filename("." + target.filename().string() + ".lock");
  return lock;
}

}  // namespace

FileLock LockArchive(const std::filesystem::path& archive, const FileLock::Waiting& waiting) {
  return FileLock::Wait(LockPathFor(ArchiveTarget(archive)), waiting);
}

ArchiveError LockFailure(const FileLock& lock, const std::filesystem::path& archive) {
  if (lock.state() == FileLock::State::kBusy) {
    return MakeError(ArchiveErrorKind::kBusy, FromPath(archive));
  }
  return FileError(lock.failure());
}

namespace {

// The files as the members they become; fails on a file that cannot be
// one (no name of its own, no Shift-JIS form) or when nothing is left.
ArchiveError InputsFor(const std::vector<std::filesystem::path>& files,
                       std::vector<Input>& inputs) {
  for (const std::filesystem::path& file : files) {
    Input in{file, MemberNameFor(file), {}};
    if (in.name.empty() || in.name == u"." || in.name == u"..") {
      return MakeError(ArchiveErrorKind::kNotRegularFile, FromPath(file));
    }
    std::optional<std::string> stored = StoredNameFor(file);
    if (!stored) return MakeError(ArchiveErrorKind::kUnencodableName, in.name);
    in.stored_name = std::move(*stored);
    // A later file of the same name wins, as it would replace the member.
    std::erase_if(inputs, [&](const Input& earlier) { return earlier.name == in.name; });
    inputs.push_back(std::move(in));
  }
  if (inputs.empty()) return MakeError(ArchiveErrorKind::kNothingToPack);
  return {};
}

// Where the new archive goes.
struct Destination {
  std::filesystem::path archive;  // as the caller named it
  std::filesystem::path target;   // the file its links lead to
  std::filesystem::path dir;      // target's directory
  int dir_fd = -1;
  std::string base;  // target's file name

  // The new archive could not be written (a full disk): the archive is
  // named, which the user knows, not the directory of its temporary.
  [[nodiscard]] ArchiveError WriteFailure(const FileStatus& status) const {
    return FileError(status, FromPath(archive));
  }
};

// The archive as it is: the members kept, and the names the files replace.
struct OldArchive {
  ArchiveError error;
  std::vector<MemberSpan> kept;
  std::set<std::u16string> replaced;
};

OldArchive ReadOldArchive(const Destination& to, const std::vector<Input>& inputs) {
  OldArchive old;
  struct stat st {};
  if (::fstatat(to.dir_fd, to.base.c_str(), &st, 0) != 0) {
    if (errno != ENOENT) old.error = FileError(FileStatus::FromErrno(errno, to.target));
    return old;
  }
  std::set<std::u16string> new_names;
  for (const Input& in : inputs) new_names.insert(in.name);
  ArchiveReader reader(to.target);
  MemberInfo member;
  while (reader.Next(&member)) {
    if (old.kept.empty() && old.replaced.empty() && reader.span().header != 0) {
      old.error = MakeError(ArchiveErrorKind::kNotAnArchive, FromPath(to.target));
      return old;
    }
    if (new_names.contains(member.path)) {
      old.replaced.insert(member.path);
    } else {
      old.kept.push_back(reader.span());
    }
  }
  if (!reader.error().ok()) old.error = NamedAfterArchive(reader.error(), to.target);
  return old;
}

// Copies the kept members from the old archive into `out`, as they are.
ArchiveError CopyKept(const Destination& to, const OldArchive& old, ReplacingFile& out) {
  if (old.kept.empty()) return {};
  const OpenedFile file = OpenRegularFile(to.target);
  if (!file.status.ok()) return FileError(file.status);
  for (const MemberSpan& span : old.kept) {
    ArchiveError e =
        CopyRange(file.fd.get(), to.target, span.header, span.end, out, FromPath(to.archive));
    if (!e.ok()) return e;
  }
  return {};
}

// Packs the files into `out`, one member after the other, telling
// `progress`; `members` gets each member written.
ArchiveError PackMembers(const Destination& to, const std::vector<Input>& inputs,
                         const OldArchive& old, const ProgressFn& progress, ReplacingFile& out,
                         std::vector<AddedMember>& members) {
  std::vector<PackJob> jobs;
  jobs.reserve(inputs.size());
  for (const Input& in : inputs) jobs.push_back({in.path, in.stored_name});
  PackQueue queue(std::move(jobs));
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = inputs[i];
    auto report = [&](std::uint64_t done, std::uint64_t total) {
      if (progress) progress({i, inputs.size(), in.name, done, total});
    };
    report(0, 0);
    PackedMember member = queue.Take(i, [&](std::uint64_t done) { report(done, 0); });
    if (!member.error.ok()) return std::move(member.error);
    FileStatus s = out.Write(member.header);
    if (s.ok()) s = out.Write(member.payload);
    if (!s.ok()) return to.WriteFailure(s);
    report(member.size, member.size);
    members.push_back({in.name, member.method, member.size, member.payload.size(),
                       old.replaced.contains(in.name), member.source});
  }
  return {};
}

// Writes the new archive beside the old one, the kept members first, and
// renames it over the old one.
AddResult WriteAndRename(const Destination& to, const std::vector<Input>& inputs,
                         const OldArchive& old, const ProgressFn& progress) {
  AddResult result;
  RemoveStaleTemporaryFiles(to.dir);
  ReplacingFile out;
  if (FileStatus s = out.Open(to.dir_fd, to.dir); !s.ok()) {
    result.error = to.WriteFailure(s);
    return result;
  }
  result.error = CopyKept(to, old, out);
  if (result.ok()) result.error = PackMembers(to, inputs, old, progress, out, result.members);
  if (!result.ok()) return result;
  FileStatus s = out.Write(std::string_view("\0", 1));
  if (s.ok()) s = out.Commit(to.base);
  if (!s.ok()) {
    result.error = to.WriteFailure(s);
    result.members.clear();
  }
  return result;
}

}  // namespace

AddResult AddToArchive(const std::filesystem::path& archive,
                       const std::vector<std::filesystem::path>& files, const ProgressFn& progress,
                       const ArchiveLocking& locking) {
  AddResult result;
  std::vector<Input> inputs;
  result.error = InputsFor(files, inputs);
  if (!result.ok()) return result;

  Destination to;
  to.archive = archive;
  to.target = ArchiveTarget(archive);
  to.dir = to.target.has_parent_path() ? to.target.parent_path() : ".";
  to.base = to.target.filename().string();
  // Held from reading the old archive to the rename of the new one.
  FileLock lock;
  if (!locking.held) {
    lock = FileLock::Wait(LockPathFor(to.target), locking.waiting);
    if (!lock.Held()) {
      result.error = LockFailure(lock, archive);
      return result;
    }
  }
  UniqueFd dir_fd(OpenDirectory(to.dir));
  if (dir_fd.get() < 0) {
    result.error = FileError(FileStatus::FromErrno(errno, to.target));
    return result;
  }
  to.dir_fd = dir_fd.get();

  const OldArchive old = ReadOldArchive(to, inputs);
  if (!old.error.ok()) {
    result.error = old.error;
    return result;
  }
  return WriteAndRename(to, inputs, old, progress);
}

}  // namespace zvk::lzh
