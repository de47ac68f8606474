// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/EncodingLines.h"

#include "common/TextEncoding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace zvk {
namespace encoding {

// Index of the first byte of 0x80 or more, or bytes.size().
std::size_t FirstHighByte(std::string_view bytes) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, p + i, 8);
    if (const std::uint64_t high = word & 0x8080808080808080ULL) {
      if constexpr (std::endian::native == std::endian::little) {
        return i + static_cast<std::size_t>(std::countr_zero(high)) / 8;
      }
      break;
    }
  }
  for (; i < n; ++i) {
    if (static_cast<unsigned char>(p[i]) >= 0x80) return i;
  }
  return n;
}

// ESC $ @, ESC $ B, ESC $ ( Q (two-byte sets), ESC ( I (katakana) at
// bytes[i], an ESC.
bool IsJisEscapeAt(std::string_view bytes, std::size_t i) {
  const std::string_view rest = bytes.substr(i + 1);
  return rest.starts_with("$@") || rest.starts_with("$B") || rest.starts_with("$(") ||
         rest.starts_with("(I");
}

bool HasIso2022Escape(std::string_view bytes) {
  for (std::size_t i = bytes.find('\x1B'); i != std::string_view::npos;
       i = bytes.find('\x1B', i + 1)) {
    if (IsJisEscapeAt(bytes, i)) return true;
  }
  return false;
}

Utf8Sequence Utf8SequenceAt(std::string_view bytes, std::size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  const unsigned b = p[i];
  std::size_t length = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;  // the second byte's range
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k >= n) return {.length = 0, .cut = k};
    const unsigned c = p[i + k];
    if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) return {};
  }
  return {.length = length, .cut = 0};
}

namespace {

// Strict checks of one line, for the texts that mix encodings. Unlike the
// checks of detection's window, a sequence cut by the line's end is no
// character.
struct Utf8Shape {
  bool valid = true;
  bool three_bytes = false;  // holds a character of three bytes or more
  bool multibyte = false;
};

Utf8Shape Utf8ShapeOf(std::string_view line) {
  Utf8Shape shape;
  const auto* p = reinterpret_cast<const unsigned char*>(line.data());
  const std::size_t n = line.size();
  for (std::size_t i = FirstHighByte(line); i < n;) {
    const unsigned b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    // A sequence cut by the line's end is none.
    const std::size_t length = Utf8SequenceAt(line, i).length;
    if (length == 0) {
      shape.valid = false;
      return shape;
    }
    shape.multibyte = true;
    shape.three_bytes = shape.three_bytes || length >= 3;
    i += length;
  }
  return shape;
}

bool IsCp932Lead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

bool IsValidCp932(std::string_view line) {
  const auto* p = reinterpret_cast<const unsigned char*>(line.data());
  const std::size_t n = line.size();
  for (std::size_t i = FirstHighByte(line); i < n;) {
    const unsigned b = p[i];
    if (IsCp932Lead(b)) {
      const unsigned c = i + 1 < n ? p[i + 1] : 0;
      if (c < 0x40 || c == 0x7F || c > 0xFC) return false;
      i += 2;
    } else if (b == 0x80 || b == 0xA0 || b > 0xFC) {
      return false;
    } else {
      ++i;
    }
  }
  return true;
}

bool IsValidEucJp(std::string_view line) {
  const auto* p = reinterpret_cast<const unsigned char*>(line.data());
  const std::size_t n = line.size();
  auto in = [&](std::size_t i, unsigned lo, unsigned hi) {
    return i < n && p[i] >= lo && p[i] <= hi;
  };
  for (std::size_t i = FirstHighByte(line); i < n;) {
    const unsigned b = p[i];
    if (b < 0x80) {
      ++i;
    } else if ((in(i, 0xA1, 0xFE) && in(i + 1, 0xA1, 0xFE)) ||
               (b == 0x8E && in(i + 1, 0xA1, 0xDF))) {  // a pair, or half-width katakana
      i += 2;
    } else if (b == 0x8F && in(i + 1, 0xA1, 0xFE) && in(i + 2, 0xA1, 0xFE)) {
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

// The start of the line that holds bytes[at], not before `floor`.
std::size_t StartOfLineAt(std::string_view bytes, std::size_t at, std::size_t floor) {
  for (std::size_t i = at; i > floor; --i) {
    if (bytes[i - 1] == '\n' || bytes[i - 1] == '\r') return i;
  }
  return floor;
}

// A line of UTF-8 or of ISO-2022-JP, in a text taken for CP932.
bool IsLineOfOtherEncoding(std::string_view line) {
  if (FirstHighByte(line) == line.size()) return HasIso2022Escape(line);
  const Utf8Shape utf8 = Utf8ShapeOf(line);
  return utf8.valid && utf8.three_bytes;
}

// What a part of UTF-8 or ISO-2022-JP cannot do without and CP932 all but
// never holds: an ESC, or two kana (or CJK punctuation marks) of UTF-8 in a
// row, E3 xx xx E3 (in CP932, a kanji whose second byte is E3 before a kanji
// of the second level, two characters later). A line of UTF-8 without two
// kana in a row goes unnoticed, but no part of a log is made of such lines
// only: the screens' texts are written in kana.
bool IsSuspect(std::string_view bytes, std::size_t i) {
  const auto at = [&](std::size_t k) {
    return i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0;
  };
  return at(0) == 0x1B || (at(0) == 0xE3 && at(3) == 0xE3);
}

// The bits of the suspects among the 64 bytes at p + i of the first such
// block from `i` on that holds one, and that block's `i`; `i` reaches
// `end` (p[0..end + 66] readable) when none does.
struct Suspects {
  std::size_t at;
  std::uint64_t mask;
};
using FindSuspects = Suspects (*)(const char* p, std::size_t i, std::size_t end);

#if defined(__SSE2__)
Suspects FindSuspectsSse2(const char* p, std::size_t i, std::size_t end) {
  const __m128i esc = _mm_set1_epi8(0x1B);
  const __m128i e3 = _mm_set1_epi8(static_cast<char>(0xE3));
  for (; i < end; i += 64) {
    std::uint64_t mask = 0;
    for (int k = 0; k < 64; k += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + k));
      const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + k + 3));
      const __m128i hits = _mm_or_si128(
          _mm_cmpeq_epi8(v, esc), _mm_and_si128(_mm_cmpeq_epi8(v, e3), _mm_cmpeq_epi8(w, e3)));
      mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits))) << k;
    }
    if (mask != 0) return {i, mask};
  }
  return {end, 0};
}

#if defined(__GNUC__)
__attribute__((target("avx2"))) inline std::uint64_t Suspects32Avx2(const char* p) {
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 3));
  const __m256i e3 = _mm256_set1_epi8(static_cast<char>(0xE3));
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(
      _mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(0x1B)),
                      _mm256_and_si256(_mm256_cmpeq_epi8(v, e3), _mm256_cmpeq_epi8(w, e3)))));
}

__attribute__((target("avx2"))) Suspects FindSuspectsAvx2(const char* p, std::size_t i,
                                                          std::size_t end) {
  for (; i < end; i += 64) {
    const std::uint64_t mask = Suspects32Avx2(p + i) | (Suspects32Avx2(p + i + 32) << 32);
    if (mask != 0) return {i, mask};
  }
  return {end, 0};
}
#endif

FindSuspects ChooseFindSuspects() {
#if defined(__GNUC__)
  if (__builtin_cpu_supports("avx2")) return FindSuspectsAvx2;
#endif
  return FindSuspectsSse2;
}
#endif

}  // namespace

bool HasSuspects(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
#if defined(__SSE2__)
  static const FindSuspects find = ChooseFindSuspects();
  const std::size_t blocks_end = n >= 67 ? (n - 67) / 64 * 64 + 64 : 0;
  if (find(bytes.data(), 0, blocks_end).mask != 0) return true;
  i = blocks_end;
#endif
  for (; i < n; ++i) {
    if (IsSuspect(bytes, i)) return true;
  }
  return false;
}

// Whether a text taken for CP932 holds a line of UTF-8 or of ISO-2022-JP.
// The bytes are read once, sixteen at a time, for what such a line cannot
// do without; only the lines where that stands are judged, each once.
bool HasLinesOfOtherEncodings(std::string_view bytes) {
  LineEnds ends(bytes);
  std::size_t judged = 0;  // the lines before it are judged
  // Whether the candidate at `at` is in a line of another encoding; a line
  // judged CP932 moves `judged` past it.
  const auto judge = [&](std::size_t at) {
    if (at < judged) return false;
    if (bytes[at] == '\x1B' && !IsJisEscapeAt(bytes, at)) return false;  // a terminal's
    const std::size_t start = StartOfLineAt(bytes, at, judged);
    const std::size_t end = ends.EndOfLineAt(at);
    if (IsLineOfOtherEncoding(bytes.substr(start, end - start))) return true;
    judged = end;
    return false;
  };
  std::size_t i = 0;
  const std::size_t n = bytes.size();
#if defined(__SSE2__)
  // Most logs hold no suspect at all: the blocks are searched with no call
  // and one branch each.
  static const FindSuspects find = ChooseFindSuspects();
  const std::size_t blocks_end = n >= 67 ? (n - 67) / 64 * 64 + 64 : 0;  // p[..end + 66]
  while (i < blocks_end) {
    const Suspects found = find(bytes.data(), std::max(i, judged / 64 * 64), blocks_end);
    i = found.at + 64;
    for (std::uint64_t mask = found.mask; mask != 0; mask &= mask - 1) {
      if (judge(found.at + static_cast<std::size_t>(std::countr_zero(mask)))) return true;
    }
  }
  i = std::min(i, blocks_end);
#endif
  for (i = std::max(i, judged); i < n; ++i) {
    if (IsSuspect(bytes, i) && judge(i)) return true;
  }
  return false;
}

}  // namespace encoding

using encoding::FirstHighByte;
using encoding::HasIso2022Escape;
using encoding::IsValidCp932;
using encoding::IsValidEucJp;
using encoding::Utf8Shape;
using encoding::Utf8ShapeOf;

bool MayHoldOtherEncodings(std::string_view piece) { return encoding::HasSuspects(piece); }

TextEncoding LineEncoding(std::string_view line, TextEncoding text_encoding) {
  const bool utf8_text =
      text_encoding == TextEncoding::kUtf8 || text_encoding == TextEncoding::kUtf8Bom;
  if (FirstHighByte(line) == line.size()) {
    if (text_encoding == TextEncoding::kIso2022Jp || HasIso2022Escape(line)) {
      return TextEncoding::kIso2022Jp;
    }
    return text_encoding;  // ASCII reads alike in each
  }
  const Utf8Shape utf8 = Utf8ShapeOf(line);
  if (utf8.valid && (utf8.three_bytes || (utf8_text && utf8.multibyte))) {
    return utf8_text ? text_encoding : TextEncoding::kUtf8;
  }
  if (text_encoding == TextEncoding::kEucJp && IsValidEucJp(line)) return TextEncoding::kEucJp;
  if (IsValidCp932(line)) return TextEncoding::kCp932;
  return text_encoding;
}

}  // namespace zvk
