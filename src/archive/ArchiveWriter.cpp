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

// The file a symbolic link at `path` leads to (the archive is written
// there, the link stays); `path` itself otherwise.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) break;
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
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
  return FileLock::Wait(LockPathFor(FollowLinks(archive)), waiting);
}

ArchiveError LockFailure(const FileLock& lock, const std::filesystem::path& archive) {
  if (lock.state() == FileLock::State::kBusy) {
    return MakeError(ArchiveErrorKind::kBusy, FromPath(archive));
  }
  return FileError(lock.failure());
}

AddResult AddToArchive(const std::filesystem::path& archive,
                       const std::vector<std::filesystem::path>& files, const ProgressFn& progress,
                       const ArchiveLocking& locking) {
  AddResult result;
  std::vector<Input> inputs;
  for (const std::filesystem::path& file : files) {
    Input in{file, MemberNameFor(file), {}};
    if (in.name.empty() || in.name == u"." || in.name == u"..") {
      result.error = MakeError(ArchiveErrorKind::kNotRegularFile, FromPath(file));
      return result;
    }
    std::optional<std::string> stored = StoredNameFor(file);
    if (!stored) {
      result.error = MakeError(ArchiveErrorKind::kUnencodableName, in.name);
      return result;
    }
    in.stored_name = std::move(*stored);
    // A later file of the same name wins, as it would replace the member.
    std::erase_if(inputs, [&](const Input& earlier) { return earlier.name == in.name; });
    inputs.push_back(std::move(in));
  }
  if (inputs.empty()) {
    result.error = MakeError(ArchiveErrorKind::kNothingToPack);
    return result;
  }
  std::set<std::u16string> new_names;
  for (const Input& in : inputs) new_names.insert(in.name);

  const std::filesystem::path target = FollowLinks(archive);
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  const std::string base = target.filename().string();
  // Held from reading the old archive to the rename of the new one.
  FileLock lock;
  if (!locking.held) {
    lock = FileLock::Wait(LockPathFor(target), locking.waiting);
    if (!lock.Held()) {
      result.error = LockFailure(lock, archive);
      return result;
    }
  }
  // The new archive could not be written (a full disk): the archive is
  // named, which the user knows, not the directory of its temporary.
  auto write_failure = [&](const FileStatus& status) {
    return FileError(status, FromPath(archive));
  };
  UniqueFd dir_fd(OpenDirectory(dir));
  if (dir_fd.get() < 0) {
    result.error = FileError(FileStatus::FromErrno(errno, target));
    return result;
  }

  // The members kept from the archive as it is.
  std::vector<MemberSpan> kept;
  std::set<std::u16string> replaced;
  struct stat st {};
  const bool exists = ::fstatat(dir_fd.get(), base.c_str(), &st, 0) == 0;
  if (!exists && errno != ENOENT) {
    result.error = FileError(FileStatus::FromErrno(errno, target));
    return result;
  }
  if (exists) {
    ArchiveReader reader(target);
    MemberInfo member;
    while (reader.Next(&member)) {
      if (kept.empty() && replaced.empty() && reader.span().header != 0) {
        result.error = MakeError(ArchiveErrorKind::kNotAnArchive, FromPath(target));
        return result;
      }
      if (new_names.contains(member.path)) {
        replaced.insert(member.path);
      } else {
        kept.push_back(reader.span());
      }
    }
    if (!reader.error().ok()) {
      result.error = NamedAfterArchive(reader.error(), target);
      return result;
    }
  }

  RemoveStaleTemporaryFiles(dir);
  ReplacingFile out;
  if (FileStatus s = out.Open(dir_fd.get(), dir); !s.ok()) {
    result.error = write_failure(s);
    return result;
  }
  if (!kept.empty()) {
    const OpenedFile old = OpenRegularFile(target);
    if (!old.status.ok()) {
      result.error = FileError(old.status);
      return result;
    }
    for (const MemberSpan& span : kept) {
      result.error = CopyRange(old.fd.get(), target, span.header, span.end, out, FromPath(archive));
      if (!result.error.ok()) return result;
    }
  }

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
    if (!member.error.ok()) {
      result.error = std::move(member.error);
      return result;
    }
    FileStatus s = out.Write(member.header);
    if (s.ok()) s = out.Write(member.payload);
    if (!s.ok()) {
      result.error = write_failure(s);
      return result;
    }
    report(member.size, member.size);
    result.members.push_back({in.name, member.method, member.size, member.payload.size(),
                              replaced.contains(in.name), member.source});
  }

  FileStatus s = out.Write(std::string_view("\0", 1));
  if (s.ok()) s = out.Commit(base);
  if (!s.ok()) {
    result.error = write_failure(s);
    result.members.clear();
  }
  return result;
}

}  // namespace zvk::lzh
