// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/TextSearch.h"

#include <algorithm>
#include <vector>

#include "common/Cp932.h"
#include "scan/ByteSearch.h"

namespace zvk {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// Where each character of bytes[start, ...) starts, up to and including the
// first start at or after `stop` (or the end).
std::vector<std::size_t> StartsFrom(std::string_view bytes, std::size_t start, std::size_t stop) {
  std::vector<std::size_t> starts{start};
  std::size_t pos = start;
  while (pos < stop && pos < bytes.size()) {
    pos += cp932::CharLengthAt(bytes, pos);
    starts.push_back(pos);
  }
  return starts;
}

}  // namespace

TextSearch::TextSearch(std::u16string_view needle) : needle_(needle) {
  if (needle_.empty()) return;
  // The longest run (in bytes) of characters with exactly one code.
  std::size_t best_begin = 0;
  std::size_t best_end = 0;
  std::size_t best_bytes = 0;
  std::size_t run_begin = 0;
  std::size_t run_bytes = 0;
  for (std::size_t i = 0; i < needle_.size(); ++i) {
    const char16_t ch = needle_[i];
    const int sources = cp932::SourceCount(ch);
    if (sources == 0 && ch != kReplacement) {
      way_ = Way::kNever;
      return;
    }
    if (sources != 1) {
      run_begin = i + 1;
      run_bytes = 0;
      continue;
    }
    run_bytes += static_cast<std::size_t>(cp932::EncodedLength(ch));
    if (run_bytes > best_bytes) {
      best_bytes = run_bytes;
      best_begin = run_begin;
      best_end = i + 1;
    }
  }
  if (best_bytes == 0) {
    way_ = Way::kDecode;
    return;
  }
  // A character with one code encodes to it: decoding the encoding gives the
  // character back (the codec keeps to that).
  anchor_ = BytePattern(*cp932::Encode(needle_.substr(best_begin, best_end - best_begin)));
  before_ = best_begin;
  after_ = needle_.size() - best_end;
  way_ = before_ == 0 && after_ == 0 ? Way::kBytes : Way::kAnchored;
}

std::optional<ByteSpan> TextSearch::Find(std::string_view bytes, std::size_t from) const {
  if (from > bytes.size()) return std::nullopt;
  switch (way_) {
    case Way::kEmpty:
      return ByteSpan{from, from};
    case Way::kNever:
      return std::nullopt;
    case Way::kDecode:
      return FindDecoded(bytes, from);
    case Way::kBytes:
    case Way::kAnchored:
      return FindAnchored(bytes, from);
  }
  return std::nullopt;
}

std::optional<ByteSpan> TextSearch::FindAnchored(std::string_view bytes, std::size_t from) const {
  CharStarts starts(bytes);
  for (std::size_t at = from;;) {
    const std::size_t hit = anchor_.FindAtStart(bytes, starts, at);
    if (hit == kNoPos) return std::nullopt;
    at = hit + 1;
    // Decoding from a character start over these bytes gives the needle.
    if (way_ == Way::kBytes) return ByteSpan{hit, hit + anchor_.size()};
    // Every character takes one or two bytes, so an occurrence with its
    // anchor here lies within these bounds; decode them and look.
    const std::size_t low = hit - from > 2 * before_ ? hit - 2 * before_ : from;
    const std::size_t high = hit + anchor_.size() + 2 * after_;
    const std::size_t begin = starts.AtOrBefore(low);
    const std::vector<std::size_t> offsets = StartsFrom(bytes, begin, high);
    if (!std::binary_search(offsets.begin(), offsets.end(), hit)) continue;
    const std::u16string text = cp932::Decode(bytes.substr(begin, offsets.back() - begin));
    const std::size_t found = text.find(needle_);
    if (found != std::u16string::npos) {
      return ByteSpan{offsets[found], offsets[found + needle_.size()]};
    }
  }
}

std::optional<ByteSpan> TextSearch::FindDecoded(std::string_view bytes, std::size_t from) const {
  const std::u16string text = cp932::Decode(bytes.substr(from));
  const std::size_t found = text.find(needle_);
  if (found == std::u16string::npos) return std::nullopt;
  std::size_t pos = from;
  for (std::size_t i = 0; i < found; ++i) pos += cp932::CharLengthAt(bytes, pos);
  std::size_t end = pos;
  for (std::size_t i = 0; i < needle_.size(); ++i) end += cp932::CharLengthAt(bytes, end);
  return ByteSpan{pos, end};
}

}  // namespace zvk
