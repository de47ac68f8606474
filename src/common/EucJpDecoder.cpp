// SPDX-License-Identifier: GPL-3.0-or-later
#include <iconv.h>

#include <bit>
#include <memory>

#include "common/Cp932.h"
#include "common/EncodingConverters.h"

namespace zvk::encoding {

namespace {

struct IconvClose {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};

}  // namespace

// EUC-JP: two-byte codes by arithmetic (JIS X 0208 and what converters from
// CP932 put in its unused rows), 8E with half-width katakana as the
// katakana byte; JIS X 0212 (8F and a pair), where eucJP-ms keeps the IBM
// characters of CP932, through glibc's iconv and our table. Anything else
// that is no EUC-JP is one FF a byte.
bool ConvertEucJp(std::string_view bytes, Cp932Writer& writer) {
  Pieces out(writer);
  std::unique_ptr<void, IconvClose> jis_x_0212;  // opened at the first such code
  bool iconv_missing = false;
  bool clean = true;
  auto in = [](unsigned c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; };
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned b = p[i];
    const unsigned c = i + 1 < n ? p[i + 1] : 0;
    if (b < 0x80) {
      out.Byte(static_cast<unsigned char>(b));
      ++i;
    } else if (in(b, 0xA1, 0xFE) && in(c, 0xA1, 0xFE)) {
      JisPair(b & 0x7F, c & 0x7F, out);
      i += 2;
    } else if (b == 0x8E && in(c, 0xA1, 0xDF)) {
      out.Byte(static_cast<unsigned char>(c));
      i += 2;
    } else if (b == 0x8F && in(c, 0xA1, 0xFE) && i + 2 < n && in(p[i + 2], 0xA1, 0xFE)) {
      if (!jis_x_0212 && !iconv_missing) {
        const char* to = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
        iconv_t cd = iconv_open(to, "EUC-JP-MS");
        // iconv's way to say it failed.
        if (cd == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
          iconv_missing = true;
        } else {
          jis_x_0212.reset(cd);
        }
      }
      char16_t unit = u'\uFFFD';
      if (jis_x_0212) {
        // iconv takes its input as char** without changing it.
        char* from =
            const_cast<char*>(bytes.data() + i);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
        std::size_t from_left = 3;
        char* to = reinterpret_cast<char*>(&unit);
        std::size_t to_left = sizeof unit;
        if (iconv(jis_x_0212.get(), &from, &from_left, &to, &to_left) ==
            static_cast<std::size_t>(-1)) {
          unit = u'\uFFFD';
        }
      }
      char code[2];
      const std::size_t length =
          cp932::EncodeReplacingInto({&unit, 1}, code, static_cast<char>(kNoCharacter));
      for (std::size_t k = 0; k < length; ++k) out.Byte(static_cast<unsigned char>(code[k]));
      i += 3;
    } else {
      const bool cut = (in(b, 0xA1, 0xFE) || b == 0x8E || b == 0x8F) &&
                       (i + 1 == n || (b == 0x8F && i + 2 == n && in(c, 0xA1, 0xFE)));
      if (!cut) clean = false;
      out.Byte(kNoCharacter);
      ++i;
    }
  }
  return clean;
}

}  // namespace zvk::encoding
