// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Member headers of LZH archives: the level-2 header our writer puts before
// each member, and the stored name read back from a raw header of any level
// (the library that reads the archives splits names at every 0x5C byte,
// which is also the second byte of many Shift-JIS characters).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zvk::lzh {

// What a level-2 header says about its member.
struct HeaderFields {
  std::string_view method;  // "-lh5-", "-lh0-"
  std::uint32_t packed_size = 0;
  std::uint32_t original_size = 0;
  std::uint32_t mtime = 0;  // seconds since 1970, UTC
  std::uint16_t crc = 0;    // of the original data
  std::string_view name;    // in CP932, without directories
};

// The level-2 header: OS id 'M', the header-CRC extension, the file name
// and the code-page extension (932). Its size's low byte is never 0 (that
// would read as the end of the archive).
std::string LevelTwoHeader(const HeaderFields& fields);

// The path stored in a raw member header of level 0 to 3 (the header's
// bytes from its first byte to the end of its extensions), decoded to
// text: directories and name joined with '/', every '\' and 0xFF
// separator made '/'. Names are read as CP932 unless the header names
// UTF-8 (code page 65001) or carries UTF-16 names.
std::u16string DecodeStoredPath(std::string_view raw_header, int level);

// The name a member is extracted under, without its stored directories:
// the last part of the path, with a drive prefix such as "C:" dropped.
// Nothing when no usable name is left ("", ".", "..", control characters).
std::optional<std::u16string> ExtractionName(std::u16string_view stored_path);

}  // namespace zvk::lzh
