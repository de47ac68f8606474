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

LineIndex::LineIndex(std::u16string_view text) : size_(text.size()) {
  // Counted first, so the index is made at its size and never copied while
  // it grows: for a log of many megabytes that copy would be the largest
  // piece of memory beside the text.
  std::size_t breaks = 0;
  ForEachLineFeed(text, [&breaks](std::size_t) { ++breaks; });
  starts_.reserve(breaks + 1);
  ForEachLineFeed(text, [this](std::size_t unit) { starts_.push_back(unit + 1); });
}

std::size_t LineIndex::LineOf(std::size_t position) const {
  // The last line that starts at or before the position.
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

}  // namespace zvk
