#pragma once
// The -lh5- compressor: LZ77 over an 8 KiB window, Huffman-coded blocks.
// The window is small, so the parse does the work: the matches of every
// position are found (inside a long match, only of those near its start and
// its end), and the cheapest series of literals and (possibly shortened)
// matches under the code lengths seen so far is sent. -lh6- and
// -lh7- are the same stream with a larger window; tests use them to build
// archives for the reader.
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
