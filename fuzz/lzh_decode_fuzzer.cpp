// SPDX-License-Identifier: GPL-3.0-or-later
// Our own unpacking against liblhasa's: every member reads to the same
// bytes and the same outcome (CRC, damage and where) through ReadData as
// through liblhasa alone. The first byte chooses the input's form: even, the
// rest is an archive; odd, it names a method, the next two bytes the
// member's size, and the rest is its packed data, put behind a level-2
// header whose CRC is that of what liblhasa unpacks (so the fuzzer reaches
// members that read to the end, not only ones failing their CRC).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "archive/ArchiveReader.h"
#include "archive/Crc16.h"
#include "archive/LzhHeader.h"

using namespace zvk;

namespace {

struct MemberRead {
  std::string bytes;
  lzh::ArchiveError error;
};

std::vector<MemberRead> ReadAll(const std::filesystem::path& archive, bool library,
                                lzh::ArchiveError* end) {
  std::vector<MemberRead> out;
  lzh::ArchiveReader reader(archive);
  lzh::MemberInfo member;
  while (reader.Next(&member) && out.size() < 64) {
    MemberRead& m = out.emplace_back();
    auto sink = [&](std::string_view piece) {
      m.bytes += piece;
      return true;
    };
    m.error = library ? reader.ReadDataWithLibrary(sink) : reader.ReadData(sink);
  }
  *end = reader.error();
  return out;
}

bool SameError(const lzh::ArchiveError& a, const lzh::ArchiveError& b) {
  return a.kind == b.kind && a.offset == b.offset && a.name == b.name;
}

std::string OneMember(std::string_view method, std::uint32_t size, std::string_view packed,
                      std::uint16_t crc) {
  lzh::HeaderFields f;
  f.method = method;
  f.packed_size = static_cast<std::uint32_t>(packed.size());
  f.original_size = size;
  f.crc = crc;
  f.name = "M.LOG";
  return lzh::LevelTwoHeader(f) + std::string(packed) + '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::filesystem::path archive = fuzz::ScratchDir() / "in.LZH";
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) == 0) {
    fuzz::WriteBytes(archive, rest);
  } else {
    if (rest.size() < 2) return 0;
    static constexpr std::string_view kMethods[] = {"-lh5-", "-lh6-", "-lh7-", "-lh4-", "-lh0-"};
    const std::string_view method = kMethods[(data[0] >> 1) % 5];
    const std::uint32_t length = static_cast<std::uint8_t>(rest[0]) |
                                 (std::uint32_t{static_cast<std::uint8_t>(rest[1])} << 8);
    const std::string_view packed = rest.substr(2);
    fuzz::WriteBytes(archive, OneMember(method, length, packed, 0));
    lzh::ArchiveError end;
    const std::vector<MemberRead> first = ReadAll(archive, true, &end);
    const std::uint16_t crc = first.empty() ? 0 : lzh::Crc16(first[0].bytes);
    fuzz::WriteBytes(archive, OneMember(method, length, packed, crc));
  }
  lzh::ArchiveError ours_end;
  lzh::ArchiveError lib_end;
  const std::vector<MemberRead> ours = ReadAll(archive, false, &ours_end);
  const std::vector<MemberRead> lib = ReadAll(archive, true, &lib_end);
  fuzz::Require(ours.size() == lib.size(), "both readings find the same members");
  for (std::size_t i = 0; i < ours.size(); ++i) {
    fuzz::Require(SameError(ours[i].error, lib[i].error), "a member reads to the same outcome");
    fuzz::Require(ours[i].bytes == lib[i].bytes, "a member reads to the same bytes");
  }
  fuzz::Require(SameError(ours_end, lib_end), "the archive ends the same way");
  return 0;
}
