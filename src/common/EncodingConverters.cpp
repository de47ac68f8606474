#include "common/EncodingConverters.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include "common/Cp932.h"

namespace zvk::encoding {

void Cp932Writer::Bytes(std::string_view bytes) {
  if (bytes.empty()) return;
  if (pending_cr_) {
    if (bytes.front() != '\n') *o_++ = '\n';
    pending_cr_ = false;
  }
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  if (line_end_ == LineEnd::kCrLf) {
    o_ = std::copy(p, end, o_);
    return;
  }
  const char mark = line_end_ == LineEnd::kLf ? '\n' : '\r';
  while (p < end) {
    const char* hit =
        static_cast<const char*>(std::memchr(p, mark, static_cast<std::size_t>(end - p)));
    if (!hit) {
      o_ = std::copy(p, end, o_);
      return;
    }
    o_ = std::copy(p, hit, o_);
    if (line_end_ == LineEnd::kLf) {
      if (o_ == out_ || o_[-1] != '\r') *o_++ = '\r';
      *o_++ = '\n';
    } else {
      *o_++ = '\r';
      if (hit + 1 == end) {
        pending_cr_ = true;  // the next bytes tell
      } else if (hit[1] != '\n') {
        *o_++ = '\n';
      }
    }
    p = hit + 1;
  }
}

std::size_t Cp932Writer::Finish() {
  if (pending_cr_) *o_++ = '\n';
  pending_cr_ = false;
  return static_cast<std::size_t>(o_ - out_);
}

namespace {

constexpr unsigned char kEsc = 0x1B;

// CP932 bytes gathered into pieces for the writer.
class Pieces {
 public:
  explicit Pieces(Cp932Writer& writer) : writer_(writer) {}
  ~Pieces() { Flush(); }
  Pieces(const Pieces&) = delete;
  Pieces& operator=(const Pieces&) = delete;
  Pieces(Pieces&&) = delete;
  Pieces& operator=(Pieces&&) = delete;
  void Byte(unsigned char b) {
    if (n_ + 2 > sizeof buffer_) Flush();
    buffer_[n_++] = static_cast<char>(b);
  }
  void Pair(unsigned lead, unsigned trail) {
    if (n_ + 2 > sizeof buffer_) Flush();
    buffer_[n_++] = static_cast<char>(lead);
    buffer_[n_++] = static_cast<char>(trail);
  }
  void Flush() {
    writer_.Bytes({buffer_, n_});
    n_ = 0;
  }

 private:
  Cp932Writer& writer_;
  char buffer_[16 * 1024]{};
  std::size_t n_ = 0;
};

// A JIS X 0208 row and cell (both 21-7E), as EUC-JP and ISO-2022-JP carry
// them, onto CP932 by arithmetic. Rows 89-92 are the NEC-selected IBM
// characters (CP932 ED40-EEFC), as converters from CP932 write them; rows
// 85-88 and 93-94 are the user-defined area (F040-F1FC, F440-F4FC).
void JisPair(unsigned row, unsigned cell, Pieces& out) {
  unsigned lead = ((row + 1) >> 1) + (row <= 0x5E ? 0x70 : 0xB0);
  if (row >= 0x75 && (row <= 0x78 || row >= 0x7D)) lead += 5;
  const unsigned trail = (row & 1) ? cell + (cell <= 0x5F ? 0x1F : 0x20) : cell + 0x7E;
  out.Pair(lead, trail);
}

}  // namespace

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

// ISO-2022-JP read by hand: glibc's decoder refuses the NEC row 13 (①, ㈱),
// the rows of IBM characters and half-width katakana that converters from
// CP932 write into it. Its two-byte codes are JIS rows as in EUC-JP.
bool ConvertIso2022Jp(std::string_view bytes, Cp932Writer& writer) {
  Pieces out(writer);
  enum class Set { kAscii, kTwoByte, kKatakana };
  struct Escape {
    std::string_view text;
    Set set;
  };
  static constexpr Escape kEscapes[] = {
      {"(B", Set::kAscii},         {"(J", Set::kAscii},    {"(H", Set::kAscii},
      {"$@", Set::kTwoByte},       {"$B", Set::kTwoByte},  {"$(B", Set::kTwoByte},
      {"$(Q", Set::kTwoByte},      {"$(O", Set::kTwoByte}, {"(I", Set::kKatakana},
      {"&@\x1B$B", Set::kTwoByte},
  };
  Set set = Set::kAscii;
  bool shifted_out = false;  // SO: katakana until SI
  bool clean = true;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned b = p[i];
    if (b == kEsc) {
      const std::string_view rest = bytes.substr(i + 1);
      const Escape* found = nullptr;
      for (const Escape& e : kEscapes) {
        if (rest.starts_with(e.text)) {
          found = &e;
          break;
        }
      }
      if (found) {
        set = found->set;
        i += 1 + found->text.size();
      } else {  // some other escape (a terminal's): kept as it is
        out.Byte(static_cast<unsigned char>(b));
        ++i;
      }
      continue;
    }
    if (b == 0x0E || b == 0x0F) {
      shifted_out = b == 0x0E;
      ++i;
      continue;
    }
    if (b >= 0x80) {
      // Eight-bit katakana (A1-DF) is CP932's own; anything else is none.
      const bool katakana = b >= 0xA1 && b <= 0xDF;
      clean = clean && katakana;
      out.Byte(katakana ? static_cast<unsigned char>(b) : kNoCharacter);
      ++i;
    } else if (b < 0x21 || b == 0x7F) {  // NOLINT(bugprone-branch-clone): controls and the
                                         // blank stand alone in every set, shifted or not
      out.Byte(static_cast<unsigned char>(b));
      ++i;
    } else if (shifted_out || set == Set::kKatakana) {
      clean = clean && b <= 0x5F;
      out.Byte(b <= 0x5F ? static_cast<unsigned char>(b + 0x80) : kNoCharacter);
      ++i;
    } else if (set == Set::kAscii) {
      out.Byte(static_cast<unsigned char>(b));
      ++i;
    } else if (const unsigned c = i + 1 < n ? p[i + 1] : 0; c >= 0x21 && c <= 0x7E) {
      JisPair(b, c, out);
      i += 2;
    } else {
      clean = clean && i + 1 == n;
      out.Byte(kNoCharacter);
      ++i;
    }
  }
  return clean;
}

}  // namespace zvk::encoding
