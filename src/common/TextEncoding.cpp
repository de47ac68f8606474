#include "common/TextEncoding.h"

#include <errno.h>
#include <iconv.h>
#include <uchardet/uchardet.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "common/Cp932.h"

namespace zvk {

namespace {

// What detection looks at. Sixteen kilobytes of a log hold hundreds of
// Japanese characters; uchardet reads about 50 MB/s, so more would cost a
// converted log time for nothing.
constexpr std::size_t kWindow = 16 * 1024;

constexpr unsigned char kEsc = 0x1B;
constexpr char kNoCharacter = '\xFF';

bool StartsWithBom(std::string_view bytes) { return bytes.starts_with("\xEF\xBB\xBF"); }

// Index of the first byte of 0x80 or more, or bytes.size().
std::size_t FirstHighByte(std::string_view bytes) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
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
    std::size_t length;
    unsigned low = 0x80, high = 0xBF;  // the second byte's range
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
    std::size_t length;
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

// Bytes of CP932 written with the line-end rule of the form.
class Cp932Writer {
 public:
  Cp932Writer(char* out, LineEnd line_end) : out_(out), line_end_(line_end) {}

  // One byte that stands alone (below 0x40 it is always a character).
  void Byte(char b) {
    switch (line_end_) {
      case LineEnd::kCrLf:
        break;
      case LineEnd::kLf:
        if (b == '\n' && (n_ == 0 || out_[n_ - 1] != '\r')) out_[n_++] = '\r';
        break;
      case LineEnd::kCr:
        if (pending_cr_ && b != '\n') out_[n_++] = '\n';
        pending_cr_ = b == '\r';
        break;
    }
    out_[n_++] = b;
  }
  void Pair(char lead, char trail) {
    Byte(lead);
    out_[n_++] = trail;
  }
  // A UTF-16 unit: its CP932 code, FF for a character without one (a
  // character beyond the BMP is one FF, for its high surrogate).
  void Unit(char16_t unit) {
    if (unit >= 0xDC00 && unit <= 0xDFFF) return;
    char code[2];
    switch (cp932::EncodeChar(unit, code)) {
      case 1:
        Byte(code[0]);
        break;
      case 2:
        Pair(code[0], code[1]);
        break;
      default:
        Byte(kNoCharacter);
    }
  }
  std::size_t Finish() {
    if (pending_cr_) out_[n_++] = '\n';
    pending_cr_ = false;
    return n_;
  }

 private:
  char* out_;
  LineEnd line_end_;
  std::size_t n_ = 0;
  bool pending_cr_ = false;
};

// CP932 with other line ends: copied a line at a time.
std::size_t FixLineEnds(std::string_view bytes, LineEnd line_end, char* out) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  char* o = out;
  if (line_end == LineEnd::kCrLf) {
    std::memcpy(o, p, bytes.size());
    return bytes.size();
  }
  const char mark = line_end == LineEnd::kLf ? '\n' : '\r';
  while (p < end) {
    const char* hit =
        static_cast<const char*>(std::memchr(p, mark, static_cast<std::size_t>(end - p)));
    if (!hit) {
      std::memcpy(o, p, static_cast<std::size_t>(end - p));
      o += end - p;
      break;
    }
    const std::size_t before = static_cast<std::size_t>(hit - p);
    std::memcpy(o, p, before);
    o += before;
    if (line_end == LineEnd::kLf) {
      if (o == out || o[-1] != '\r') *o++ = '\r';
      *o++ = '\n';
    } else {
      *o++ = '\r';
      if (hit + 1 == end || hit[1] != '\n') *o++ = '\n';
    }
    p = hit + 1;
  }
  return static_cast<std::size_t>(o - out);
}

struct IconvClose {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};

// Decoded by iconv to UTF-16 a piece at a time, then encoded by our own
// CP932 table (the one every log is decoded with). A byte iconv refuses is
// one FF, and decoding goes on after it. False when iconv does not know the
// encoding (its modules missing): nothing is written then.
bool ConvertThroughIconv(std::string_view bytes, const char* from, Cp932Writer& writer) {
  const char* to = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
  const iconv_t opened = iconv_open(to, from);
  if (opened == reinterpret_cast<iconv_t>(-1)) return false;
  std::unique_ptr<void, IconvClose> cd(opened);
  char16_t units[4096];
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  while (in_left > 0) {
    char* o = reinterpret_cast<char*>(units);
    std::size_t o_left = sizeof units;
    const std::size_t r = iconv(cd.get(), &in, &in_left, &o, &o_left);
    const int err = r == static_cast<std::size_t>(-1) ? errno : 0;
    const std::size_t produced = static_cast<std::size_t>(o - reinterpret_cast<char*>(units)) / 2;
    for (std::size_t i = 0; i < produced; ++i) writer.Unit(units[i]);
    if (err == EILSEQ) {
      writer.Byte(kNoCharacter);
      ++in;
      --in_left;
    } else if (err == EINVAL) {  // cut at the end
      writer.Byte(kNoCharacter);
      break;
    } else if (err != 0 && err != E2BIG) {
      break;
    }
  }
  return true;
}

// ISO-2022-JP read by hand: glibc's decoder refuses the NEC row 13 (①, ㈱)
// and half-width katakana that converters from CP932 write into it. Its
// two-byte codes are the rows of JIS X 0208, which map onto CP932 by
// arithmetic without going through Unicode.
void ConvertIso2022Jp(std::string_view bytes, Cp932Writer& writer) {
  enum class Set { kAscii, kTwoByte, kKatakana };
  Set set = Set::kAscii;
  bool shifted_out = false;  // SO: katakana until SI
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned b = p[i];
    if (b == kEsc) {
      const std::string_view rest = bytes.substr(i + 1);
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
      } else {
        writer.Byte(static_cast<char>(b));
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
      writer.Byte(b >= 0xA1 && b <= 0xDF ? static_cast<char>(b) : kNoCharacter);
      ++i;
      continue;
    }
    if (b < 0x21 || b == 0x7F) {  // controls and the blank stand alone in every set
      writer.Byte(static_cast<char>(b));
      ++i;
      continue;
    }
    if (shifted_out || set == Set::kKatakana) {
      writer.Byte(b <= 0x5F ? static_cast<char>(b + 0x80) : kNoCharacter);
      ++i;
      continue;
    }
    if (set == Set::kAscii) {
      writer.Byte(static_cast<char>(b));
      ++i;
      continue;
    }
    // A JIS row and cell, both 21-7E.
    const unsigned c = i + 1 < n ? p[i + 1] : 0;
    if (c < 0x21 || c > 0x7E) {
      writer.Byte(kNoCharacter);
      ++i;
      continue;
    }
    const unsigned lead = ((b + 1) >> 1) + (b <= 0x5E ? 0x70 : 0xB0);
    const unsigned trail = (b & 1) ? c + (c <= 0x5F ? 0x1F : 0x20) : c + 0x7E;
    writer.Pair(static_cast<char>(lead), static_cast<char>(trail));
    i += 2;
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
      return FixLineEnds(bytes, form.line_end, out);
    case TextEncoding::kUtf8:
    case TextEncoding::kUtf8Bom:
      if (StartsWithBom(bytes)) bytes.remove_prefix(3);
      if (!ConvertThroughIconv(bytes, "UTF-8", writer)) break;
      return writer.Finish();
    case TextEncoding::kEucJp:
      // The Microsoft variant decodes every code plain EUC-JP has, and
      // also the NEC and IBM characters of CP932 that converters write.
      if (!ConvertThroughIconv(bytes, "EUC-JP-MS", writer)) break;
      return writer.Finish();
    case TextEncoding::kIso2022Jp:
      ConvertIso2022Jp(bytes, writer);
      return writer.Finish();
  }
  // iconv cannot convert here: the bytes as they are, as for a CP932 log.
  return FixLineEnds(bytes, form.line_end, out);
}

std::string ToCp932CrLf(std::string_view bytes, TextForm form) {
  std::string out(Cp932CrLfCapacity(bytes.size()), '\0');
  out.resize(ConvertToCp932CrLf(bytes, form, out.data()));
  return out;
}

}  // namespace zvk
