// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a text in a CP932 log without decoding the log: the answer is the
// one a character-by-character search of the decoded text gives (common/
// Cp932's Decode, invalid bytes as U+FFFD), found by a byte search.
//
// The needle's characters that only one byte sequence decodes to are looked
// for as bytes; a byte match counts only where a character starts, so the
// second byte of a pair never fakes one. Characters with more than one code
// (the NEC and IBM duplicates) and U+FFFD are checked by decoding a few
// bytes around such a match; a needle made of nothing else is searched in
// the decoded text. A character that no bytes decode to is never found.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "scan/ByteSearch.h"

namespace zvk {

// Bytes [begin, end) of the log: the characters of one occurrence.
struct ByteSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool operator==(const ByteSpan&) const = default;
};

class TextSearch {
 public:
  explicit TextSearch(std::u16string_view needle);

  // The first occurrence starting at or after byte `from`, where a
  // character must start (0, the end of an earlier occurrence, or just
  // after a byte below 0x40 such as a line end). An empty needle occurs at
  // `from`.
  std::optional<ByteSpan> Find(std::string_view bytes, std::size_t from = 0) const;
  bool FoundIn(std::string_view bytes) const { return Find(bytes).has_value(); }
  // The most bytes an occurrence takes: two a character.
  std::size_t LongestSpan() const { return 2 * needle_.size(); }

 private:
  enum class Way {
    kEmpty,     // found everywhere
    kNever,     // a character no bytes decode to
    kBytes,     // every character has one code: the bytes at a character start
    kAnchored,  // the bytes of the longest such run, then decode around them
    kDecode,    // no character with one code: decode and search
  };
  std::optional<ByteSpan> FindAnchored(std::string_view bytes, std::size_t from) const;
  std::optional<ByteSpan> FindDecoded(std::string_view bytes, std::size_t from) const;

  std::u16string needle_;
  Way way_ = Way::kEmpty;
  BytePattern anchor_{std::string()};  // the bytes looked for
  std::size_t before_ = 0;             // characters of the needle before the anchor's
  std::size_t after_ = 0;              // and after them
};

}  // namespace zvk
