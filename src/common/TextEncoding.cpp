#include "common/TextEncoding.h"

#include <iconv.h>
#include <uchardet/uchardet.h>
#include <cerrno>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include "common/Cp932.h"

namespace zvk {

namespace {

// What detection looks at. Sixteen kilobytes of a log hold hundreds of
// Japanese characters; uchardet reads about 50 MB/s, so more would cost a
// converted log time for nothing.
constexpr std::size_t kWindow = std::size_t{16} * 1024;

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kNoCharacter = 0xFF;

bool StartsWithBom(std::string_view bytes) { return bytes.starts_with("\xEF\xBB\xBF"); }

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

bool HasIso2022Escape(std::string_view bytes) {
  // ESC $ @, ESC $ B, ESC $ ( Q (two-byte sets), ESC ( I (katakana).
  for (std::size_t i = bytes.find('\x1B'); i != std::string_view::npos;
       i = bytes.find('\x1B', i + 1)) {
    const std::string_view rest = bytes.substr(i + 1);
    if (rest.starts_with("$@") || rest.starts_with("$B") || rest.starts_with("$(") ||
        rest.starts_with("(I")) {
      return true;
    }
  }
  return false;
}

// Valid UTF-8 holding at least one character of more than one byte; a
// sequence cut by the end of the window counts as valid.
bool IsUtf8WithMultibyte(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  bool multibyte = false;
  for (std::size_t i = 0; i < n;) {
    const unsigned b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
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
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      if (i + k >= n) return multibyte || k > 1;
      const unsigned c = p[i + k];
      if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) return false;
    }
    multibyte = true;
    i += length;
  }
  return multibyte;
}

// Valid EUC-JP holding at least one character of more than one byte: pairs
// of A1-FE, 8E with a katakana byte (A1-DF), 8F with a pair; ASCII alone
// otherwise. A sequence cut by the end of the window counts as valid.
bool IsEucJpWithMultibyte(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  bool multibyte = false;
  auto in = [](unsigned c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; };
  for (std::size_t i = 0; i < n;) {
    const unsigned b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    if (in(b, 0xA1, 0xFE)) {
      length = 2;
      if (i + 1 < n && !in(p[i + 1], 0xA1, 0xFE)) return false;
    } else if (b == 0x8E) {
      length = 2;
      if (i + 1 < n && !in(p[i + 1], 0xA1, 0xDF)) return false;
    } else if (b == 0x8F) {
      length = 3;
      if ((i + 1 < n && !in(p[i + 1], 0xA1, 0xFE)) || (i + 2 < n && !in(p[i + 2], 0xA1, 0xFE))) {
        return false;
      }
    } else {
      return false;
    }
    multibyte = true;
    i += length;
  }
  return multibyte;
}

struct UchardetDelete {
  void operator()(uchardet_t ud) const { uchardet_delete(ud); }
};

// uchardet's name for the encoding of `bytes` ("UTF-8", "EUC-JP",
// "SHIFT_JIS", "ISO-2022-JP", "ASCII", ...); empty when it cannot tell.
std::string UchardetName(std::string_view bytes) {
  std::unique_ptr<uchardet, UchardetDelete> ud(uchardet_new());
  if (!ud) return {};
  if (uchardet_handle_data(ud.get(), bytes.data(), bytes.size()) != 0) return {};
  uchardet_data_end(ud.get());
  const char* name = uchardet_get_charset(ud.get());
  return name ? name : "";
}

// Bytes of CP932 written with the line-end rule of the form. A CR or LF
// byte is always a line-end character in CP932 (no byte below 0x40 is the
// second of a pair), so the rule looks at nothing else.
class Cp932Writer {
 public:
  Cp932Writer(char* out, LineEnd line_end) : out_(out), o_(out), line_end_(line_end) {}

  // Whole characters (or a pair split between two calls).
  void Bytes(std::string_view bytes) {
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
  std::size_t Finish() {
    if (pending_cr_) *o_++ = '\n';
    pending_cr_ = false;
    return static_cast<std::size_t>(o_ - out_);
  }

 private:
  char* const out_;
  char* o_;
  LineEnd line_end_;
  bool pending_cr_ = false;  // a CR ended the last bytes
};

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

// UTF-8 decoded by hand (a pass as fast as reading), then encoded by our own
// CP932 table, the one every log is decoded with. A character beyond the
// BMP, and each maximal part of a sequence that is no UTF-8, are one FF.
void ConvertUtf8(std::string_view bytes, Cp932Writer& writer) {
  char16_t units[8 * 1024];
  char encoded[2 * std::size(units)];
  std::size_t n = 0;
  auto flush = [&] {
    writer.Bytes({encoded, cp932::EncodeReplacingInto({units, n}, encoded,
                                                      static_cast<char>(kNoCharacter))});
    n = 0;
  };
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
    p += k;
  }
  flush();
}

struct IconvClose {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};

// EUC-JP: two-byte codes by arithmetic (JIS X 0208 and what converters from
// CP932 put in its unused rows), 8E with half-width katakana as the
// katakana byte; JIS X 0212 (8F and a pair), where eucJP-ms keeps the IBM
// characters of CP932, through glibc's iconv and our table. Anything else
// that is no EUC-JP is one FF a byte.
void ConvertEucJp(std::string_view bytes, Cp932Writer& writer) {
  Pieces out(writer);
  std::unique_ptr<void, IconvClose> jis_x_0212;  // opened at the first such code
  bool iconv_missing = false;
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
      out.Byte(kNoCharacter);
      ++i;
    }
  }
}

// ISO-2022-JP read by hand: glibc's decoder refuses the NEC row 13 (①, ㈱),
// the rows of IBM characters and half-width katakana that converters from
// CP932 write into it. Its two-byte codes are JIS rows as in EUC-JP.
void ConvertIso2022Jp(std::string_view bytes, Cp932Writer& writer) {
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
      out.Byte(b >= 0xA1 && b <= 0xDF ? static_cast<unsigned char>(b) : kNoCharacter);
      ++i;
    } else if (b < 0x21 || b == 0x7F) {  // NOLINT(bugprone-branch-clone): controls and the
                                         // blank stand alone in every set, shifted or not
      out.Byte(static_cast<unsigned char>(b));
      ++i;
    } else if (shifted_out || set == Set::kKatakana) {
      out.Byte(b <= 0x5F ? static_cast<unsigned char>(b + 0x80) : kNoCharacter);
      ++i;
    } else if (set == Set::kAscii) {
      out.Byte(static_cast<unsigned char>(b));
      ++i;
    } else if (const unsigned c = i + 1 < n ? p[i + 1] : 0; c >= 0x21 && c <= 0x7E) {
      JisPair(b, c, out);
      i += 2;
    } else {
      out.Byte(kNoCharacter);
      ++i;
    }
  }
}

}  // namespace

LineEnd DetectLineEnd(std::string_view bytes) {
  // One more byte than the window, so that a CR at its end shows whether
  // an LF follows.
  const std::string_view window = bytes.substr(0, kWindow + 1);
  const std::size_t lf = window.find('\n');
  if (lf == std::string_view::npos) {
    return window.find('\r') == std::string_view::npos ? LineEnd::kCrLf : LineEnd::kCr;
  }
  if ((lf > 0 && window[lf - 1] == '\r') || window.find("\r\n", lf) != std::string_view::npos) {
    return LineEnd::kCrLf;
  }
  return LineEnd::kLf;
}

TextForm DetectTextForm(std::string_view bytes) {
  TextForm form;
  form.line_end = DetectLineEnd(bytes);
  if (StartsWithBom(bytes)) {
    form.encoding = TextEncoding::kUtf8Bom;
    return form;
  }
  // A start of ASCII alone says nothing: judge from the first byte that is
  // not (or the first escape, for ISO-2022-JP, which is 7-bit throughout).
  std::size_t from = FirstHighByte(bytes.substr(0, kWindow));
  if (from == std::min(bytes.size(), kWindow)) {
    const std::size_t esc = bytes.substr(0, kWindow).find('\x1B');
    if (esc != std::string_view::npos) {
      from = esc;
    } else if (bytes.size() > kWindow) {
      from = kWindow + FirstHighByte(bytes.substr(kWindow));
      const std::size_t later_esc = bytes.find('\x1B', kWindow);
      if (later_esc < from) from = later_esc;
    }
  }
  if (from >= bytes.size()) return form;  // ASCII alone: CP932
  const std::string_view window = bytes.substr(from, kWindow);

  if (FirstHighByte(window) == window.size()) {
    if (HasIso2022Escape(window) && UchardetName(window) == "ISO-2022-JP") {
      form.encoding = TextEncoding::kIso2022Jp;
    }
    return form;
  }
  // The library is asked only when the bytes could be the encoding at all:
  // a CP932 log breaks the rules of UTF-8 and of EUC-JP within its first
  // few Japanese characters, so it is told apart without it.
  if (IsUtf8WithMultibyte(window)) {
    if (UchardetName(window) == "UTF-8") form.encoding = TextEncoding::kUtf8;
  } else if (IsEucJpWithMultibyte(window)) {
    if (UchardetName(window) == "EUC-JP") form.encoding = TextEncoding::kEucJp;
  }
  return form;
}

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
  std::string key;
  for (char c : name) {
    if (c == '-' || c == '_') continue;
    key += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  if (key == "CP932" || key == "SHIFTJIS" || key == "SJIS" || key == "MS932" ||
      key == "WINDOWS31J") {
    return TextEncoding::kCp932;
  }
  if (key == "UTF8") return TextEncoding::kUtf8;
  if (key == "EUCJP") return TextEncoding::kEucJp;
  if (key == "ISO2022JP" || key == "JIS") return TextEncoding::kIso2022Jp;
  return std::nullopt;
}

std::u16string_view EncodingDisplayName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kCp932:
      return u"Shift-JIS";
    case TextEncoding::kUtf8:
      return u"UTF-8";
    case TextEncoding::kUtf8Bom:
      return u"UTF-8 (BOM)";
    case TextEncoding::kEucJp:
      return u"EUC-JP";
    case TextEncoding::kIso2022Jp:
      return u"ISO-2022-JP";
  }
  return u"";
}

std::u16string_view LineEndDisplayName(LineEnd line_end) {
  switch (line_end) {
    case LineEnd::kCrLf:
      return u"CR LF";
    case LineEnd::kLf:
      return u"LF";
    case LineEnd::kCr:
      return u"CR";
  }
  return u"";
}

std::size_t ConvertToCp932CrLf(std::string_view bytes, TextForm form, char* out) {
  Cp932Writer writer(out, form.line_end);
  switch (form.encoding) {
    case TextEncoding::kCp932:
      writer.Bytes(bytes);
      return writer.Finish();
    case TextEncoding::kUtf8:
    case TextEncoding::kUtf8Bom:
      if (StartsWithBom(bytes)) bytes.remove_prefix(3);
      ConvertUtf8(bytes, writer);
      return writer.Finish();
    case TextEncoding::kEucJp:
      ConvertEucJp(bytes, writer);
      return writer.Finish();
    case TextEncoding::kIso2022Jp:
      ConvertIso2022Jp(bytes, writer);
      return writer.Finish();
  }
  return writer.Finish();
}

std::string ToCp932CrLf(std::string_view bytes, TextForm form) {
  std::string out(Cp932CrLfCapacity(bytes.size()), '\0');
  out.resize(ConvertToCp932CrLf(bytes, form, out.data()));
  return out;
}

}  // namespace zvk
