// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The -lh5- compressor: LZ77 over an 8 KiB window, Huffman-coded blocks.
// A lazy parse with a bounded search at each position it looks at: of the
// matches found, the one that saves the most bits under the code lengths
// seen so far is sent, a short one only if the next position has none
// better. Inside a match no position is searched, so runs and repeated lines
// cost no more per byte than varied text. -lh6- and -lh7- are the same
// stream with a larger window; tests use them to build archives for the
// reader.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zvk::lzh {

enum class LhMethod { kLh5, kLh6, kLh7 };

// "-lh5-" etc.
std::string_view MethodId(LhMethod method);

// Called now and then with the number of input bytes packed so far.
using PackProgress = std::function<void(std::size_t done)>;

// The packed stream of `data`: exactly what follows the member's header.
// An empty input gives an empty stream (such a member is stored, -lh0-).
std::string PackLh(std::string_view data, LhMethod method = LhMethod::kLh5,
                   const PackProgress& progress = {});

}  // namespace zvk::lzh
