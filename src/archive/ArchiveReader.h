// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads LZH archives member by member. Headers are read through liblhasa,
// which knows the methods and header levels archivers of many platforms
// wrote (-lh0- to -lh7-, -lzs-/-lz5-, -pm0- to -pm2-; levels 0 to 3); the
// data of -lh0- and -lh4- to -lh7- are unpacked by our own decoder
// (LhDecoder.h), the rest by liblhasa. Names are decoded here (see
// LzhHeader.h); data are checked against length and CRC.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "archive/ArchiveError.h"

namespace zvk::lzh {

enum class MemberKind {
  kFile,
  kDirectory,
  kSymlink,
  kOther,  // a device, FIFO or socket by its Unix mode
};

struct MemberInfo {
  std::u16string path;  // as stored, decoded, directories joined with '/'
  std::string method;   // "-lh5-"
  std::uint64_t size = 0;
  std::uint64_t packed_size = 0;
  std::int64_t mtime = 0;  // seconds since 1970 UTC; 0 when the header has none
  std::uint16_t crc = 0;
  int header_level = 0;
  char os_id = 0;  // 'M' MS-DOS/Windows, 'U' Unix, 'm' Mac OS, 0 level 0
  MemberKind kind = MemberKind::kFile;
};

// Where a member lies in the archive file.
struct MemberSpan {
  std::uint64_t header = 0;  // its header's first byte
  std::uint64_t data = 0;    // its packed data's first byte
  std::uint64_t end = 0;     // one past its packed data
};

class ArchiveReader {
 public:
  explicit ArchiveReader(const std::filesystem::path& archive);
  ~ArchiveReader();
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  // The next member; false at the end of the archive and on failure, then
  // error() tells which (ok at a proper end).
  bool Next(MemberInfo* info);
  const ArchiveError& error() const;
  const MemberSpan& span() const;

  // Passes the current member's bytes to `sink` in pieces as they are
  // unpacked, then checks their length and CRC. A sink that returns false
  // stops the reading (kStopped). Directories and links have no data.
  ArchiveError ReadData(const std::function<bool(std::string_view)>& sink);

  // The same through liblhasa alone, whatever the method: what ReadData
  // falls back on, and the reference its tests and fuzzer compare with.
  ArchiveError ReadDataWithLibrary(const std::function<bool(std::string_view)>& sink);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zvk::lzh
