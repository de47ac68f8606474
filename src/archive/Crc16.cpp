// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/Crc16.h"

#include <array>

namespace zvk::lzh {

namespace {

// Eight tables: eight bytes per step instead of one.
using Tables = std::array<std::array<std::uint16_t, 256>, 8>;

// Entry t[k][i] is the CRC, started at 0, of byte i followed by k zero bytes.
constexpr Tables MakeTables() {
  Tables t{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned crc = i;
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xA001U : crc >> 1;
    t[0][i] = static_cast<std::uint16_t>(crc);
  }
  for (unsigned i = 0; i < 256; ++i) {
    for (int k = 1; k < 8; ++k) {
      const unsigned prev = t[k - 1][i];
      // Feeds one more zero byte, which needs row 0 complete before this loop starts.
      t[k][i] = static_cast<std::uint16_t>((prev >> 8) ^ t[0][prev & 0xFF]);
    }
  }
  return t;
}

constexpr Tables kTables = MakeTables();

}  // namespace

std::uint16_t Crc16(std::uint16_t crc, std::string_view bytes) {
  unsigned c = crc;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  while (n >= 8) {
    // The 16-bit CRC overlaps just the first two bytes; joining them by shifts works on any byte
    // order.
    c ^= static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8);
    // Each byte's table is the number of bytes after it in the block: 7 for p[0], 0 for p[7].
    c = kTables[7][c & 0xFF] ^ kTables[6][c >> 8] ^ kTables[5][p[2]] ^ kTables[4][p[3]] ^
        kTables[3][p[4]] ^ kTables[2][p[5]] ^ kTables[1][p[6]] ^ kTables[0][p[7]];
    p += 8;
    n -= 8;
  }
  while (n-- > 0) c = (c >> 8) ^ kTables[0][(c ^ *p++) & 0xFF];
  return static_cast<std::uint16_t>(c);
}

}  // namespace zvk::lzh
