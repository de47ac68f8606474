// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The byte level under both searches over CP932 logs (the string search and
// the download extractor): where characters start, and where a byte pattern
// occurs, with ASCII letters matched in either case when asked.
//
// A lead byte (81-9F, E0-FC) followed by another lead byte always makes one
// character of two bytes, and any byte that is no lead byte ends a
// character. So a character starts right after such a byte, and inside a run
// of lead bytes every second byte starts one: whether a position starts a
// character follows from the run of lead bytes before it alone.
#include <cstddef>
#include <string>
#include <string_view>

namespace zvk {

inline constexpr std::size_t kNoPos = std::string_view::npos;

inline bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Whether characters start at given positions of one text. The run of lead
// bytes last walked over is remembered, so positions asked in order, or
// several inside one long run, cost no walk back beyond it.
class CharStarts {
 public:
  explicit CharStarts(std::string_view bytes) : bytes_(bytes) {}
  // pos <= size; the end of the text counts as a start.
  bool IsStart(std::size_t pos);
  // The last character start at or before pos.
  std::size_t AtOrBefore(std::size_t pos) { return IsStart(pos) ? pos : pos - 1; }

 private:
  std::string_view bytes_;
  // bytes_[run_begin_, run_end_) are lead bytes and run_begin_ starts a
  // character (no lead byte before it).
  std::size_t run_begin_ = 0;
  std::size_t run_end_ = 0;
};

// A byte string looked for in a text, taken as it stands or with the ASCII
// letters among its characters matched in either case.
class BytePattern {
 public:
  enum class Case { kExact, kFoldAscii };
  explicit BytePattern(std::string bytes, Case letters = Case::kExact);

  std::size_t size() const { return bytes_.size(); }
  const std::string& bytes() const { return bytes_; }

  // Whether the pattern's bytes stand at text[pos] (pos + size <= text size).
  bool At(std::string_view text, std::size_t pos) const;
  // The first position in [from, last_start] where the bytes stand (whether
  // a character starts there or not), or kNoPos. last_start defaults to the
  // last position the pattern fits at.
  std::size_t Find(std::string_view text, std::size_t from, std::size_t last_start = kNoPos) const;
  // The last such position in [first_start, last_start], or kNoPos.
  std::size_t FindLast(std::string_view text, std::size_t first_start,
                       std::size_t last_start = kNoPos) const;

  // The first and last occurrence in those bounds that starts a character.
  std::size_t FindAtStart(std::string_view text, CharStarts& starts, std::size_t from,
                          std::size_t last_start = kNoPos) const;
  std::size_t FindLastAtStart(std::string_view text, CharStarts& starts, std::size_t first_start,
                              std::size_t last_start = kNoPos) const;

 private:
  std::string bytes_;       // letters to be folded as lower case
  std::string fold_;        // per byte: 0x20 where the letter's case does not matter, else 0
  std::size_t anchor_ = 0;  // the pair of bytes looked for first
  bool folds_ = false;
  bool starts_low_ = false;  // the first byte is below 0x40: it always starts a character
};

}  // namespace zvk
