// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 16-bit CRC of LZH archives (CRC-16/ARC: polynomial 0x8005 reflected,
// start 0, no final xor). It checks the members' data and level-2 headers.
#include <cstdint>
#include <string_view>

namespace zvk::lzh {

// Continues `crc` over `bytes`; start with 0.
std::uint16_t Crc16(std::uint16_t crc, std::string_view bytes);

inline std::uint16_t Crc16(std::string_view bytes) { return Crc16(0, bytes); }

}  // namespace zvk::lzh
