#pragma once
// Packs files into an LZH archive: level-2 headers with the name in
// Shift-JIS, -lh5- (-lh0- when packing does not make a file smaller). A
// member of the same name as a file is replaced; the other members are
// copied as they are. The archive is written to a temporary file and
// renamed over the old one, so it is never left torn.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/ArchiveError.h"
#include "archive/Progress.h"

namespace zvk::lzh {

struct AddedMember {
  std::u16string name;
  std::string method;  // "-lh5-" or "-lh0-"
  std::uint64_t size = 0;
  std::uint64_t packed_size = 0;
  bool replaced = false;  // an older member of this name was dropped
};

struct AddResult {
  ArchiveError error;
  std::vector<AddedMember> members;  // in the order of the files
  bool ok() const { return error.ok(); }
};

// The archive `zvk lzh a NAME ...` writes: NAME when its file name has an
// extension, else NAME with ".LZH" appended.
std::filesystem::path ArchivePathFor(const std::filesystem::path& name);

// The member name a file is stored under: its file name, without
// directories.
std::u16string MemberNameFor(const std::filesystem::path& file);

// Creates `archive` or adds `files` to it. On failure the archive is as it
// was before.
AddResult AddToArchive(const std::filesystem::path& archive,
                       const std::vector<std::filesystem::path>& files,
                       const ProgressFn& progress = {});

}  // namespace zvk::lzh
