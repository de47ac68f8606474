// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/ByteSearch.h"

#include <cstring>

#include <algorithm>
#include <cstdint>

#include "common/Cp932.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zvk {

namespace {

// Finds byte patterns in CP932 text and tells whether a position starts a character. The
// constructor folds the pattern's ASCII letters and picks an anchor, the pair of bytes that should
// turn up least often. The searches compare that pair first, 16 positions at a time with SSE2, and
// confirm each candidate with At. The AtStart searches repeat them until CharStarts accepts a hit,
// so an occurrence that begins in the middle of a two-byte character is passed over.
bool IsAsciiLetter(unsigned char b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }

// How much a pair of bytes standing for a character narrows a search:
// ideographs are rarer than kana, kana than the other pairs, pairs than ASCII.
int Rarity(unsigned char lead) {
  if ((lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA)) return 3;
  if (lead == 0x82 || lead == 0x83) return 2;
  return IsLeadByte(lead) ? 1 : 0;
}

}  // namespace

bool CharStarts::IsStart(std::size_t pos) {
  if (pos == 0) return true;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes_.data());
  std::size_t begin = 0;
  // Every byte from run_begin_ up to pos is then a known lead byte, so no walk is needed.
  if (pos > run_begin_ && pos <= run_end_) {
    begin = run_begin_;
  } else {
    begin = pos;
    while (begin > 0 && IsLeadByte(b[begin - 1])) {
      --begin;
      // The walk has met the end of the remembered run, so both make one run that begins where the
      // old one did.
      if (begin == run_end_) {
        begin = run_begin_;
        break;
      }
    }
    run_begin_ = begin;
    run_end_ = pos;
  }
  // Inside the run characters start at even distances from its beginning;
  // at an odd one the lead byte before pos takes pos's byte unless it cannot.
  if ((pos - begin) % 2 == 0 || pos == bytes_.size()) return true;
  // With lead bytes at 4, 5 and 6 after a non-lead byte, position 6 is at distance 2 and starts a
  // character; position 7 is at distance 3, so the length of the character at 6 decides.
  return cp932::CharLengthAt(bytes_, pos - 1) == 1;
}

BytePattern::BytePattern(std::string bytes, Case letters)
    : bytes_(std::move(bytes)), fold_(bytes_.size(), '\0') {
  // Below every rarity, so that the first character with a byte after it becomes the anchor even
  // in plain ASCII; on a tie the earlier one stays.
  int best = -1;
  for (std::size_t i = 0; i < bytes_.size();) {
    const std::size_t length = cp932::CharLengthAt(bytes_, i);
    const auto b = static_cast<unsigned char>(bytes_[i]);
    // The second byte of a two-byte character can have a letter's value, as 41 in 83 41, and must
    // keep matching exactly; hence the test of the length.
    if (letters == Case::kFoldAscii && length == 1 && IsAsciiLetter(b)) {
      fold_[i] = 0x20;
      bytes_[i] = static_cast<char>(b | 0x20);
      folds_ = true;
    }
    const int rarity = length == 2 ? Rarity(b) : 0;
    if (rarity > best && i + 1 < bytes_.size()) {
      best = rarity;
      anchor_ = i;
    }
    i += length;
  }
  // Second bytes of CP932 characters begin at 0x40, so a lower byte can't be one.
  starts_low_ = !bytes_.empty() && static_cast<unsigned char>(bytes_[0]) < 0x40;
}

#if defined(__SSE2__)
namespace {
// Bit j: the anchor pair (v0, v1), each byte ORed with its fold bits (f0,
// f1) first, stands at p + j.
inline unsigned PairMask16(const char* p, __m128i f0, __m128i f1, __m128i v0, __m128i v1) {
  // The two loads together read 17 bytes from p, at any alignment; the callers keep p + 16 inside
  // the text.
  const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), f0);
  const __m128i b = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1)), f1);
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, v0), _mm_cmpeq_epi8(b, v1))));
}
}  // namespace
#endif

bool BytePattern::At(std::string_view text, std::size_t pos) const {
  const char* p = text.data() + pos;
  if (!folds_) return ::memcmp(p, bytes_.data(), bytes_.size()) == 0;
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    // A fold byte of 0 leaves the text's byte as it is; 0x20 makes both 41 and 61 compare as 61.
    if (static_cast<char>(p[i] | fold_[i]) != bytes_[i]) return false;
  }
  return true;
}

std::size_t BytePattern::Find(std::string_view text, std::size_t from,
                              std::size_t last_start) const {
  const std::size_t n = bytes_.size();
  if (n == 0 || n > text.size()) return kNoPos;
  // Must follow the length check, or the subtraction would wrap. It also turns the default kNoPos
  // into the last position that fits.
  last_start = std::min(last_start, text.size() - n);
  if (from > last_start) return kNoPos;
  if (n == 1 && !folds_) {
    const void* hit = ::memchr(text.data() + from, bytes_[0], last_start + 1 - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : kNoPos;
  }
  // A single folded byte has no pair to anchor on, so each position is tried.
  if (n == 1) {
    for (std::size_t i = from; i <= last_start; ++i) {
      if (At(text, i)) return i;
    }
    return kNoPos;
  }
  // Positions of the anchor pair's first byte: [lo, hi]; hi + 1 < text size.
  const std::size_t k = anchor_;
  // From here on i counts anchor positions, and a match starts k bytes earlier: with k = 1 and
  // from = 10 the scan begins at 11.
  std::size_t i = from + k;
  const std::size_t hi = last_start + k;
  const char* const t = text.data();
#if defined(__SSE2__)
  const __m128i f0 = _mm_set1_epi8(fold_[k]);
  const __m128i f1 = _mm_set1_epi8(fold_[k + 1]);
  const __m128i v0 = _mm_set1_epi8(bytes_[k]);
  const __m128i v1 = _mm_set1_epi8(bytes_[k + 1]);
  const auto pairs16 = [&](std::size_t p) { return PairMask16(t + p, f0, f1, v0, v1); };
  // Most blocks hold no candidate: 32 bytes a step, one branch.
  for (; i + 32 <= hi + 1; i += 32) {
    // Bits 0 to 15 stand for i onwards, bits 16 to 31 for i + 16 onwards: bit 20 is an anchor at i
    // + 20. The last bit is at most hi, so no hit lies past last_start.
    std::uint32_t mask = pairs16(i) | (pairs16(i + 16) << 16);
    while (mask != 0) {
      // The lowest bit is the leftmost candidate, so the first one At confirms is the first
      // occurrence.
      const std::size_t start = i + static_cast<std::size_t>(__builtin_ctz(mask)) - k;
      if (At(text, start)) return start;
      mask &= mask - 1;
    }
  }
  for (; i + 16 <= hi + 1; i += 16) {
    unsigned mask = PairMask16(t + i, f0, f1, v0, v1);
    while (mask != 0) {
      const std::size_t start = i + static_cast<std::size_t>(__builtin_ctz(mask)) - k;
      if (At(text, start)) return start;
      mask &= mask - 1;
    }
  }
#endif
  // Takes the positions left over, fewer than 16 after the SSE2 loops, or the whole range without
  // SSE2.
  for (; i <= hi; ++i) {
    if (At(text, i - k)) return i - k;
  }
  return kNoPos;
}

std::size_t BytePattern::FindLast(std::string_view text, std::size_t first_start,
                                  std::size_t last_start) const {
  const std::size_t n = bytes_.size();
  if (n == 0 || n > text.size()) return kNoPos;
  last_start = std::min(last_start, text.size() - n);
  if (first_start > last_start) return kNoPos;
  if (n == 1 && !folds_) {
    const void* hit = ::memrchr(text.data() + first_start, bytes_[0], last_start + 1 - first_start);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : kNoPos;
  }
  if (n == 1) {
    // The test comes before the decrement, so the loop ends properly even when first_start is 0.
    for (std::size_t i = last_start + 1; i-- > first_start;) {
      if (At(text, i)) return i;
    }
    return kNoPos;
  }
  const std::size_t k = anchor_;
  const std::size_t lo = first_start + k;
  std::size_t end = last_start + k + 1;  // one past the next anchor position to look at
  const char* const t = text.data();
#if defined(__SSE2__)
  const __m128i f0 = _mm_set1_epi8(fold_[k]);
  const __m128i f1 = _mm_set1_epi8(fold_[k + 1]);
  const __m128i v0 = _mm_set1_epi8(bytes_[k]);
  const __m128i v1 = _mm_set1_epi8(bytes_[k + 1]);
  for (; end >= lo + 16; end -= 16) {
    // With lo = 3 and end = 41 the blocks cover 25 to 40 and then 9 to 24; the loop below takes 8
    // down to 3.
    const std::size_t i = end - 16;
    unsigned mask = PairMask16(t + i, f0, f1, v0, v1);
    while (mask != 0) {
      // The highest bit is the rightmost candidate, and the search wants the last occurrence. The
      // mask is not zero here, as __builtin_clz requires.
      const unsigned bit = 31 - static_cast<unsigned>(__builtin_clz(mask));
      const std::size_t start = i + bit - k;
      if (At(text, start)) return start;
      mask &= ~(1U << bit);
    }
  }
#endif
  while (end > lo) {
    --end;
    if (At(text, end - k)) return end - k;
  }
  return kNoPos;
}

// `starts` must have been made over the same text, since its answers are about positions in its
// own bytes.
std::size_t BytePattern::FindAtStart(std::string_view text, CharStarts& starts, std::size_t from,
                                     std::size_t last_start) const {
  for (;;) {
    const std::size_t at = Find(text, from, last_start);
    if (at == kNoPos || starts_low_ || starts.IsStart(at)) return at;
    // Goes on by one byte, not by the pattern's length, because a proper occurrence may overlap
    // the rejected one.
    from = at + 1;
  }
}

std::size_t BytePattern::FindLastAtStart(std::string_view text, CharStarts& starts,
                                         std::size_t first_start, std::size_t last_start) const {
  for (;;) {
    const std::size_t at = FindLast(text, first_start, last_start);
    if (at == kNoPos || starts_low_ || starts.IsStart(at)) return at;
    // The lowest position allowed has been rejected, so nothing is left to search.
    if (at == first_start) return kNoPos;
    last_start = at - 1;
  }
}

}  // namespace zvk
