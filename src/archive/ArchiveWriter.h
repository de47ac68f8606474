// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Packs files into an LZH archive: level-2 headers with the name in
// Shift-JIS, -lh5- (-lh0- when packing does not make a file smaller). A
// member of the same name as a file is replaced; the other members are
// copied as they are. The archive is written to a temporary file and
// renamed over the old one, so it is never left torn.
//
// One writer per archive: every writer holds the archive's lock (an flock on
// ".NAME.lock" beside the file the archive's links lead to, see
// common/FileLock.h) from reading the old archive to renaming the new one
// over it, so a second writer reads the first one's archive, never the one
// before it. The lock cannot be on the archive itself: the rename puts a
// new file under the name, and a lock on the old one would not be met by
// the next writer. A writer that needs the archive to stay as it wrote it
// after the rename (the read-back before logs are deleted) takes the lock
// itself (LockArchive) and keeps it that long.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/ArchiveError.h"
#include "archive/FileVersion.h"
#include "archive/Progress.h"
#include "common/FileLock.h"

namespace zvk::lzh {

struct AddedMember {
  std::u16string name;
  std::string method;  // "-lh5-" or "-lh0-"
  std::uint64_t size = 0;
  std::uint64_t packed_size = 0;
  bool replaced = false;  // an older member of this name was dropped
  FileVersion packed;     // the file as it was when it was read to be packed
};

struct AddResult {
  ArchiveError error;
  std::vector<AddedMember> members;  // in the order of the files
  bool ok() const { return error.ok(); }
};

// The archive `zvk lzh a NAME ...` writes: NAME when its file name has an
// extension, else NAME with ".LZH" appended.
std::filesystem::path ArchivePathFor(const std::filesystem::path& name);

// The member name a file is stored under, as reading the archive gives it
// back: its file name, without directories; a name of CP932 bytes decoded
// (StoredNameFor keeps the bytes), one of bytes that are neither UTF-8 nor
// CP932 escaped, as ShownPath shows it.
std::u16string MemberNameFor(const std::filesystem::path& file);

// How a writer waits for the archive's lock: a minute, and told after two
// seconds, unless said otherwise.
struct ArchiveLocking {
  FileLock::Waiting waiting;
  bool held = false;  // the caller holds the lock already (LockArchive)
};

// The lock of `archive`'s writers, waited for as `waiting` says.
FileLock LockArchive(const std::filesystem::path& archive, const FileLock::Waiting& waiting);
// Why the lock could not be had: kBusy, or the lock file's failure.
ArchiveError LockFailure(const FileLock& lock, const std::filesystem::path& archive);

// Creates `archive` or adds `files` to it, under the archive's lock. On
// failure the archive is as it was before. A failure to write the new
// archive (a full disk) names the archive.
AddResult AddToArchive(const std::filesystem::path& archive,
                       const std::vector<std::filesystem::path>& files,
                       const ProgressFn& progress = {}, const ArchiveLocking& locking = {});

}  // namespace zvk::lzh
