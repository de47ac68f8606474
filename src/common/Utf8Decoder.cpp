#include <cstdint>
#include <cstring>
#include <iterator>

#include "common/Cp932.h"
#include "common/EncodingConverters.h"

namespace zvk::encoding {

// UTF-8 decoded by hand (a pass as fast as reading), then encoded by our own
// CP932 table, the one every log is decoded with. A character beyond the
// BMP, and each maximal part of a sequence that is no UTF-8, are one FF.
bool ConvertUtf8(std::string_view bytes, Cp932Writer& writer) {
  char16_t units[8 * 1024];
  char encoded[2 * std::size(units)];
  std::size_t n = 0;
  auto flush = [&] {
    writer.Bytes({encoded, cp932::EncodeReplacingInto({units, n}, encoded,
                                                      static_cast<char>(kNoCharacter))});
    n = 0;
  };
  bool clean = true;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p < end) {
    if (n + 8 > std::size(units)) flush();
    const unsigned b = *p;
    if (b < 0x80) {
      units[n++] = static_cast<char16_t>(b);
      ++p;
      // The rest of a run of ASCII, eight bytes at a time.
      std::uint64_t word = 0;
      while (end - p >= 8 && n + 8 <= std::size(units) &&
             (std::memcpy(&word, p, 8), (word & 0x8080808080808080ULL) == 0)) {
        for (int k = 0; k < 8; ++k) units[n + k] = static_cast<char16_t>(p[k]);
        n += 8;
        p += 8;
      }
      continue;
    }
    // Kana and kanji: three bytes, and no check of the second byte's range
    // needed (E0 and ED have narrower ones).
    if (b >= 0xE1 && b <= 0xEF && b != 0xED && end - p >= 3 && (p[1] & 0xC0) == 0x80 &&
        (p[2] & 0xC0) == 0x80) {
      units[n++] = static_cast<char16_t>(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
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
    units[n++] = k == length && length < 4 ? static_cast<char16_t>(code) : u'\uFFFD';
    if (k != length && !(length != 0 && p + k == end)) clean = false;
    p += k;
  }
  flush();
  return clean;
}

}  // namespace zvk::encoding
