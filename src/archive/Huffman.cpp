// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/Huffman.h"

#include <algorithm>
#include <numeric>

namespace zvk::lzh {

std::vector<std::uint8_t> CodeLengths(std::span<const std::uint32_t> freq, int max_length) {
  std::vector<std::uint8_t> lengths(freq.size(), 0);
  std::vector<std::uint32_t> used;
  for (std::uint32_t s = 0; s < freq.size(); ++s) {
    if (freq[s] != 0) used.push_back(s);
  }
  const std::size_t n = used.size();
  if (n == 0) return lengths;
  if (n == 1) {
    lengths[used[0]] = 1;
    return lengths;
  }
  std::stable_sort(used.begin(), used.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return freq[a] < freq[b]; });

  // Package-merge. Level 0 is the deepest list (leaves only); each higher
  // level merges the leaves with the pairs ("packages") of the level below.
  // Only whether each item of a level is a leaf is kept: the selected items
  // of a level are a prefix, and its leaves are the lightest symbols.
  std::vector<std::vector<bool>> is_leaf(static_cast<std::size_t>(max_length));
  std::vector<std::uint64_t> below;
  std::vector<std::uint64_t> merged;
  for (int level = 0; level < max_length; ++level) {
    merged.clear();
    auto& leaf_flags = is_leaf[static_cast<std::size_t>(level)];
    leaf_flags.clear();
    std::size_t li = 0;
    std::size_t pi = 0;
    const std::size_t packages = below.size() / 2;
    while (li < n || pi < packages) {
      const bool take_leaf =
          pi >= packages || (li < n && freq[used[li]] <= below[2 * pi] + below[2 * pi + 1]);
      if (take_leaf) {
        merged.push_back(freq[used[li++]]);
        leaf_flags.push_back(true);
      } else {
        merged.push_back(below[2 * pi] + below[2 * pi + 1]);
        ++pi;
        leaf_flags.push_back(false);
      }
    }
    below.swap(merged);
  }
  std::size_t take = 2 * n - 2;
  for (int level = max_length - 1; level >= 0 && take > 0; --level) {
    const auto& leaf_flags = is_leaf[static_cast<std::size_t>(level)];
    std::size_t leaves = 0;
    for (std::size_t i = 0; i < take; ++i) leaves += leaf_flags[i] ? 1 : 0;
    for (std::size_t i = 0; i < leaves; ++i) ++lengths[used[i]];
    take = 2 * (take - leaves);
  }
  return lengths;
}

std::vector<std::uint16_t> CanonicalCodes(std::span<const std::uint8_t> lengths) {
  std::uint32_t count[kMaxCodeLength + 2] = {};
  for (std::uint8_t len : lengths) ++count[len];
  count[0] = 0;
  std::uint32_t start[kMaxCodeLength + 2] = {};
  for (int len = 1; len <= kMaxCodeLength; ++len) {
    start[len + 1] = (start[len] + count[len]) << 1;
  }
  std::vector<std::uint16_t> codes(lengths.size(), 0);
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    if (lengths[s] != 0) codes[s] = static_cast<std::uint16_t>(start[lengths[s]]++);
  }
  return codes;
}

}  // namespace zvk::lzh
