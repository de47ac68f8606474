// SPDX-License-Identifier: GPL-3.0-or-later
// The byte-level text search against a plain search of the decoded text.
//
// Input: one byte k, then k bytes, then the log. The needle is the k bytes
// decoded as CP932 (so that its characters are ones logs hold, U+FFFD among
// them); when k is odd, the last unit of the needle is replaced by a
// character taken from the log's next two bytes as UTF-16, so that
// characters without a code and the duplicates come in too.
//
// Property: every occurrence the engine finds, searching on from the
// character after each one, is exactly the list of occurrences in the
// decoded text, as byte spans.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "common/Cp932.h"
#include "scan/TextSearch.h"

namespace {

using zvk::fuzz::Require;
namespace cp932 = zvk::cp932;

std::vector<std::size_t> CharStarts(std::string_view bytes) {
  std::vector<std::size_t> starts{0};
  for (std::size_t pos = 0; pos < bytes.size();) {
    pos += cp932::CharLengthAt(bytes, pos);
    starts.push_back(pos);
  }
  return starts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t k = data[0] % 16;
  if (size < 1 + k) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::u16string needle = cp932::Decode(rest.substr(0, k));
  std::string_view log = rest.substr(k);
  if (k % 2 == 1 && !needle.empty() && log.size() >= 2) {
    needle.back() = static_cast<char16_t>(static_cast<unsigned char>(log[0]) |
                                          static_cast<unsigned char>(log[1]) << 8);
    log.remove_prefix(2);
  }
  if (needle.empty()) return 0;

  const std::u16string text = cp932::Decode(log);
  const std::vector<std::size_t> starts = CharStarts(log);
  Require(starts.size() == text.size() + 1, "walked character starts agree with the decoder");
  std::vector<zvk::ByteSpan> expected;
  for (std::size_t at = text.find(needle); at != std::u16string::npos;
       at = text.find(needle, at + 1)) {
    expected.push_back({starts[at], starts[at + needle.size()]});
  }

  const zvk::TextSearch search(needle);
  std::vector<zvk::ByteSpan> found;
  for (std::size_t from = 0; from < log.size();) {
    const auto span = search.Find(log, from);
    if (!span) break;
    found.push_back(*span);
    from = span->begin + cp932::CharLengthAt(log, span->begin);
  }
  Require(found == expected, "the byte search finds what the decoded search finds");
  Require(search.FoundIn(log) == !expected.empty(), "FoundIn agrees");
  return 0;
}
