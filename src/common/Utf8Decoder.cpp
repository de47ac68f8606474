// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "common/Cp932Table.h"
#include "common/EncodingConverters.h"

namespace zvk::encoding {

namespace {

// Room for the CP932 bytes of a step: a run of ASCII or one character.
constexpr std::size_t kStep = 64;

// The CP932 code of a BMP character (a byte, or lead << 8 | trail), by our
// own table, the one every log is decoded with; kNone when it has none.
inline std::uint16_t Cp932Code(unsigned code_point) {
  return cp932::table::kEncode[cp932::table::kEncodePageIndex[code_point >> 8] * 256 +
                               (code_point & 0xFF)];
}

inline char* PutCode(unsigned code_point, char* o) {
  const std::uint16_t code = Cp932Code(code_point);
  if (code == cp932::table::kNone) {
    *o++ = static_cast<char>(kNoCharacter);
  } else if (code > 0xFF) {
    *o++ = static_cast<char>(code >> 8);
    *o++ = static_cast<char>(code & 0xFF);
  } else {
    *o++ = static_cast<char>(code);
  }
  return o;
}

// Copies the ASCII bytes from p on (at most `room`); where they end.
inline const unsigned char* CopyAscii(const unsigned char* p, const unsigned char* end, char*& o,
                                      std::size_t room) {
  const unsigned char* const stop = p + std::min(room, static_cast<std::size_t>(end - p));
#if defined(__SSE2__)
  while (stop - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
    if (const auto high = static_cast<unsigned>(_mm_movemask_epi8(v))) {
      const auto k = static_cast<std::size_t>(std::countr_zero(high));
      o += k;
      return p + k;
    }
    p += 16;
    o += 16;
  }
#endif
  while (p < stop && *p < 0x80) *o++ = static_cast<char>(*p++);
  return p;
}

}  // namespace

// UTF-8 decoded by hand straight into CP932 (a pass as fast as reading):
// runs of ASCII copied sixteen bytes at a time, kana and kanji computed and
// looked up in the table. A character beyond the BMP, and each maximal part
// of a sequence that is no UTF-8, are one FF.
bool ConvertUtf8(std::string_view bytes, Cp932Writer& writer) {
  char encoded[16 * 1024];
  char* o = encoded;
  char* const full = encoded + std::size(encoded) - kStep;
  bool clean = true;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p < end) {
    if (o > full) {
      writer.Bytes({encoded, static_cast<std::size_t>(o - encoded)});
      o = encoded;
    }
    const unsigned b = *p;
    if (b < 0x80) {
      p = CopyAscii(p, end, o, static_cast<std::size_t>(full + kStep - o));
      continue;
    }
    // Kana and kanji: three bytes, and no check of the second byte's range
    // needed (E0 and ED have narrower ones).
    if (b >= 0xE1 && b <= 0xEF && b != 0xED && end - p >= 3 && (p[1] & 0xC0) == 0x80 &&
        (p[2] & 0xC0) == 0x80) {
      o = PutCode(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F), o);
      p += 3;
      continue;
    }
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    unsigned code = 0;
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2, code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3, code = b & 0x0F;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4, code = b & 0x07;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    }
    std::size_t k = 1;
    for (; length != 0 && k < length && p + k < end; ++k) {
      const unsigned c = p[k];
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) break;
      code = (code << 6) | (c & 0x3F);
    }
    if (k == length && length < 4) {
      o = PutCode(code, o);
    } else {
      *o++ = static_cast<char>(kNoCharacter);
    }
    if (k != length && !(length != 0 && p + k == end)) clean = false;
    p += k;
  }
  writer.Bytes({encoded, static_cast<std::size_t>(o - encoded)});
  return clean;
}

}  // namespace zvk::encoding
