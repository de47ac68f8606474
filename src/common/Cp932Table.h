// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CP932 tables (Cp932Table.cpp, written by scripts/gen-cp932-table.py).
// Only Cp932.cpp and the UTF-8 decoder read them.
#include <cstdint>

namespace zvk::cp932::table {

// "No mapping" in every table. No CP932 code is 0xFFFF and none decodes to U+FFFF.
inline constexpr std::uint16_t kNone = 0xFFFF;

// Bytes 0x00-0xFF on their own; kNone for lead bytes and bytes that are no character.
extern const char16_t kSingle[256];

// Two-byte codes, 188 trail bytes (0x40-0x7E, 0x80-0xFC) per lead byte
// (0x81-0x9F, 0xE0-0xFC), in that order.
inline constexpr int kTrailCount = 188;
extern const char16_t kDouble[60 * kTrailCount];

// Encoding of BMP code point c: kEncode[kEncodePageIndex[c >> 8] * 256 + (c & 0xFF)] is its
// byte (<= 0xFF) or its two bytes (lead << 8 | trail). Page 0 is all kNone and stands for
// every block of 256 code points without a code.
extern const std::uint8_t kEncodePageIndex[256];
extern const std::uint16_t kEncode[];

}  // namespace zvk::cp932::table
