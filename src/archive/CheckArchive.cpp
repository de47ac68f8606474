// SPDX-License-Identifier: GPL-3.0-or-later
// The read-back before packed logs are deleted: does the archive hold each
// file, byte for byte, as it is?
#include "archive/Extract.h"

#include <unistd.h>

#include <cerrno>
#include <map>

#include "archive/ArchiveWriter.h"
#include "common/FileIo.h"
#include "common/Text.h"

namespace zvk::lzh {

namespace {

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
  const OpenedFile opened = OpenRegularFile(file);
  if (opened.NotRegular()) return MakeError(ArchiveErrorKind::kNotRegularFile, name);
  if (!opened.status.ok()) return FileError(opened.status, name);
  const int fd = opened.fd.get();
  *version = VersionOf(opened.info);
  std::string buffer;
  int err = 0;
  bool differs = false;
  ArchiveError e = reader.ReadData([&](std::string_view piece) {
    buffer.resize(piece.size());
    if (ReadUpTo(fd, buffer.data(), piece.size(), &err) != piece.size() || buffer != piece) {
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
  if (ReadUpTo(fd, &extra, 1, &err) != 0) return MakeError(ArchiveErrorKind::kMemberDiffers, name);
  if (err != 0) return FileError(FileStatus::FromErrno(err, file), name);
  return {};
}

}  // namespace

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
    result.error = result.archive = NamedAfterArchive(reader.error(), archive);
    return result;
  }
  for (const CheckedFile& f : result.files) KeepFirst(result.error, f.error);
  return result;
}

}  // namespace zvk::lzh
