// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/LineIndex.h"

#include <algorithm>
#include <cstring>

namespace zvk {

namespace {

// Calls `found` with the index of every LF in `text`, in order. The bytes
// are searched for 0x0A with memchr, which goes through memory many bytes at
// a time; a byte found is an LF only when its unit is one (U+4E0A 上 and
// U+FF0A ＊ have the byte too). The other byte of an LF is 0, so each LF is
// found once, whatever the order of the bytes in a unit.
template <typename Found>
void ForEachLineFeed(std::u16string_view text, Found found) {
  static_assert(sizeof(char16_t) == 2);
  const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* const end = begin + text.size() * 2;
  const unsigned char* at = begin;
  while (at < end) {
    const auto* hit = static_cast<const unsigned char*>(std::memchr(at, '\n', end - at));
    if (!hit) return;
    const auto byte = static_cast<std::size_t>(hit - begin);
    at = hit + 1;
    const std::size_t unit = byte / 2;
    if (text[unit] == u'\n') found(unit);
  }
}

}  // namespace

namespace {

// Where the piece of a long line that begins at `start` ends: kPieceUnits
// later, or after the last blank in the last eighth of that, so that a word
// is seldom cut; never between the halves of a surrogate pair.
std::size_t PieceEnd(std::u16string_view text, std::size_t start) {
  std::size_t end = start + LineIndex::kPieceUnits;
  for (std::size_t at = end; at > end - LineIndex::kPieceUnits / 8; --at) {
    if (text[at - 1] == u' ' || text[at - 1] == u'\u3000') return at;
  }
  if (text[end] >= 0xDC00 && text[end] <= 0xDFFF) --end;
  return end;
}

}  // namespace

LineIndex::LineIndex(std::u16string_view text) : size_(text.size()) {
  // Counted first, so the index is made at its size and never copied while
  // it grows: for a log of many megabytes that copy would be the largest
  // piece of memory beside the text.
  // A long line's pieces are at least seven eighths of kPieceUnits long.
  constexpr std::size_t kShortestPiece = kPieceUnits - kPieceUnits / 8;
  std::size_t breaks = 0;
  std::size_t pieces = 0;  // at most
  std::size_t line_start = 0;
  const auto count = [&](std::size_t end) {
    if (end - line_start > kPieceUnits) pieces += (end - line_start) / kShortestPiece;
    line_start = end + 1;
  };
  ForEachLineFeed(text, [&](std::size_t unit) {
    ++breaks;
    count(unit);
  });
  count(text.size());
  starts_.clear();
  starts_.reserve(breaks + 1 + pieces);
  // A long line's pieces: the text line's start, then each piece's.
  const auto add_line = [&](std::size_t start, std::size_t end) {
    starts_.push_back(start);
    while (end - start > kPieceUnits) {
      start = PieceEnd(text, start);
      pieces_.push_back(starts_.size());
      starts_.push_back(start);
    }
  };
  pieces_.reserve(pieces);
  line_start = 0;
  ForEachLineFeed(text, [&](std::size_t unit) {
    add_line(line_start, unit);
    line_start = unit + 1;
  });
  add_line(line_start, text.size());
}

std::size_t LineIndex::LineOf(std::size_t position) const {
  // The last line that starts at or before the position.
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

bool LineIndex::ContinuesTextLine(std::size_t line) const {
  return !pieces_.empty() && std::binary_search(pieces_.begin(), pieces_.end(), line);
}

std::size_t LineIndex::TextLineOf(std::size_t line) const {
  const auto pieces_to = std::upper_bound(pieces_.begin(), pieces_.end(), line);
  return line - static_cast<std::size_t>(pieces_to - pieces_.begin());
}

std::size_t LineIndex::FirstLineOf(std::size_t text_line) const {
  // The i-th piece (from 0) belongs to text line pieces_[i] - i - 1; those
  // of the text lines before `text_line` come before its first line.
  // pieces_[i] - i never falls as i grows: a binary search finds them.
  std::size_t low = 0;
  std::size_t high = pieces_.size();
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    if (pieces_[mid] - mid <= text_line) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return text_line + low;
}

}  // namespace zvk
