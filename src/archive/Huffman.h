// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canonical Huffman codes of at most 16 bits, as the -lh5- family writes
// its tables: shorter codes first, equal lengths by increasing symbol,
// every code complete (each used symbol gets a code, and the lengths fill
// the code space exactly once at least two symbols are used).
#include <cstdint>
#include <span>
#include <vector>

namespace zvk::lzh {

inline constexpr int kMaxCodeLength = 16;

// Optimal code lengths for the frequencies, none longer than `max_length`
// (package-merge). Unused symbols get 0; a single used symbol gets 1.
std::vector<std::uint8_t> CodeLengths(std::span<const std::uint32_t> freq,
                                      int max_length = kMaxCodeLength);

// The canonical codes of the lengths (MSB first, `length` bits each).
std::vector<std::uint16_t> CanonicalCodes(std::span<const std::uint8_t> lengths);

}  // namespace zvk::lzh
