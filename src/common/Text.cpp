// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Text.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/Cp932.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zvk {

// Converts between UTF-16 and UTF-8, maps path bytes to text and back, and folds, compares, trims
// and formats short texts. The path functions build on ToUtf8 and FromUtf8: PathTextFromBytes
// keeps a byte that is not UTF-8 as one unit from U+DC80 to U+DCFF, and PathBytesFromText,
// HoldsRawBytes and ShownPath find such units by that range. ToUtf8 alone writes a lone unit of
// this kind as U+FFFD, so path text goes back to bytes through PathBytesFromText or ToPath. The
// functions keep no state between calls.
std::string ToUtf8(std::u16string_view text) {
  std::string out;
  // Three bytes per unit is the upper bound: a surrogate pair makes four bytes out of two units.
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra step of i passes the second
      // half of the pair.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  while (i < n) {
    unsigned char b = byte(i);
    int extra = 0;
    char32_t c = 0;
    // The smallest value that needs a sequence of this length. It rejects overlong forms: C0 80
    // decodes to 0, below 0x80.
    char32_t min = 0;
    if (b < 0x80) {
      out += static_cast<char16_t>(b);
      ++i;
      continue;
    }
    if ((b & 0xE0) == 0xC0) {
      extra = 1, c = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, c = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, c = b & 0x07, min = 0x10000;
    } else {
      out += u'\uFFFD';
      ++i;
      continue;
    }
    std::size_t k = 1;
    // Leaves k as the count of bytes that belong together. E3 81 82 gives 3, then 0xC1, then
    // U+3042, with k at 3. E3 81 41 stops with k at 2, so one U+FFFD stands for two bytes and the
    // 41 is read next as "A".
    for (; k <= static_cast<std::size_t>(extra); ++k) {
      if (i + k >= n || (byte(i + k) & 0xC0) != 0x80) break;
      c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Encoded surrogates are refused here, so decoded UTF-8 never yields a lone one; the units for
    // raw bytes rely on that. ED A0 80 has the right shape but decodes to U+D800, and becomes a
    // single U+FFFD.
    if (k <= static_cast<std::size_t>(extra) || c < min || c > 0x10FFFF ||
        (c >= 0xD800 && c <= 0xDFFF)) {
      out += u'\uFFFD';
      i += k;  // skip the lead and the continuation bytes that did belong
      continue;
    }
    i += k;
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

namespace {

// Only bytes from 0x80 up are ever kept so: U+DC80-U+DCFF.
constexpr char16_t kRawByteBase = 0xDC00;

bool IsRawByte(char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

}  // namespace

std::u16string PathTextFromBytes(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    // The longest piece that is UTF-8 on its own, decoded as such; a byte
    // that begins none is kept raw.
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 1;
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
    } else if (b >= 0xF0 && b <= 0xF4) {
      // Zero marks a byte to keep raw: a continuation byte without a lead, or C0, C1 and F5-FF,
      // which begin no valid sequence.
      length = 4;
    } else if (b >= 0x80) {
      length = 0;
    }
    if (length > 1 && i + length <= bytes.size()) {
      const std::string_view piece = bytes.substr(i, length);
      const std::u16string decoded = FromUtf8(piece);
      // A genuine U+FFFD (EF BF BD) fails this test too and is kept as three raw units.
      if (decoded.find(u'\uFFFD') == std::u16string::npos && ToUtf8(decoded) == piece) {
        out += decoded;
        i += length;
        continue;
      }
      length = 0;
    }
    if (length == 1) {
      out += static_cast<char16_t>(b);
    } else {
      // Also reached with a length above 1, when the end of the bytes cuts the sequence. Only the
      // lead is used up; the bytes after it are judged afresh.
      out += static_cast<char16_t>(kRawByteBase + b);
    }
    ++i;
  }
  return out;
}

std::string PathBytesFromText(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  // Runs one step past the last unit so that the text after the final raw unit is written too. For
  // "a", U+DC83, "b" the output is "a", byte 83, then "b" at i = 3.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsRawByte(text[i])) continue;
    out += ToUtf8(text.substr(from, i - from));
    if (i < text.size()) out += static_cast<char>(text[i] - kRawByteBase);
    from = i + 1;
  }
  return out;
}

std::filesystem::path ToPath(std::u16string_view text) {
  return std::filesystem::path(PathBytesFromText(text));
}

std::u16string FromPath(const std::filesystem::path& path) {
  return PathTextFromBytes(path.native());
}

bool HoldsRawBytes(std::u16string_view path_text) {
  return std::any_of(path_text.begin(), path_text.end(), IsRawByte);
}

std::u16string ShownPath(std::u16string_view path_text) {
  if (!HoldsRawBytes(path_text)) return std::u16string(path_text);
  std::u16string shown;
  std::size_t from = 0;
  // The comparison includes the size, so a path ending in "/" yields one last empty part and then
  // stops.
  while (from <= path_text.size()) {
    std::size_t slash = path_text.find(u'/', from);
    if (slash == std::u16string_view::npos) slash = path_text.size();
    const std::u16string_view part = path_text.substr(from, slash - from);
    if (HoldsRawBytes(part)) {
      // The whole part goes back to bytes first, since a CP932 pair may have been split into a raw
      // unit and an ASCII one: 83 41 is stored as U+DC83 and "A".
      const std::string bytes = PathBytesFromText(part);
      const std::u16string decoded = cp932::Decode(bytes);
      if (decoded.find(u'\uFFFD') == std::u16string::npos) {
        shown += decoded;
      } else {
        for (const char16_t c : part) {
          if (!IsRawByte(c)) {
            shown += c;
            continue;
          }
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(c - kRawByteBase));
          shown += FromUtf8(hex);
        }
      }
    } else {
      shown += part;
    }
    if (slash < path_text.size()) shown += u'/';
    from = slash + 1;
  }
  return shown;
}

std::u16string ToUpperAscii(std::u16string_view text) {
  std::u16string out(text);
  ToUpperAsciiInPlace(out);
  return out;
}

std::u16string ToUpperLetters(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (c >= u'ａ' && c <= u'ｚ') c = static_cast<char16_t>(c - u'ａ' + u'Ａ');
  }
  return out;
}

void ToUpperAsciiInPlace(std::u16string& text) {
  char16_t* p = text.data();
  char16_t* const end = p + text.size();
#if defined(__SSE2__)
  // Eight units at a time: whole logs pass through here. Units from 0x8000
  // up compare as negative, so only a-z are in range.
  const __m128i before_a = _mm_set1_epi16(u'a' - 1);
  const __m128i after_z = _mm_set1_epi16(u'z' + 1);
  const __m128i gap = _mm_set1_epi16(u'a' - u'A');
  for (; end - p >= 8; p += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Each lane becomes all ones for a-z and zero otherwise, so masking the gap subtracts 0x20 or
    // nothing: 0x71 "q" becomes 0x51 "Q".
    const __m128i lower =
        _mm_and_si128(_mm_cmpgt_epi16(units, before_a), _mm_cmplt_epi16(units, after_z));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                     _mm_sub_epi16(units, _mm_and_si128(lower, gap)));
  }
#endif
  // Takes the last units, fewer than eight, after the vector loop, or the whole text without SSE2.
  // Both loops must keep the same rule.
  for (; p < end; ++p) {
    if (*p >= u'a' && *p <= u'z') *p = static_cast<char16_t>(*p - (u'a' - u'A'));
  }
}

bool ComesBeforeByName(std::u16string_view a, std::u16string_view b) {
  const std::u16string upper_a = ToUpperAscii(a);
  const std::u16string upper_b = ToUpperAscii(b);
  // Folding to upper case puts letters before "_": "ab" comes before "a_".
  if (upper_a != upper_b) return upper_a < upper_b;
  // Makes the order total: "ABC" comes before "abc", and only identical names tie.
  return a < b;
}

std::u16string JoinPathText(std::u16string_view directory, std::u16string_view name) {
  std::u16string path(directory);
  // An empty directory gets the slash as well, giving "/name".
  if (path.empty() || path.back() != u'/') path += u'/';
  path += name;
  return path;
}

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i];
    char16_t y = b[i];
    if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 32);
    if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 32);
    if (x != y) return false;
  }
  return true;
}

namespace {
// Returns a view into the caller's text, which must outlive it. For text of blanks alone b reaches
// e, and the second loop stops at once, leaving an empty view.
template <typename IsBlank>
std::u16string_view Trim(std::u16string_view text, IsBlank is_blank) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && is_blank(text[b])) ++b;
  while (e > b && is_blank(text[e - 1])) --e;
  return text.substr(b, e - b);
}
}  // namespace

std::u16string_view TrimBlanks(std::u16string_view text) {
  return Trim(text, [](char16_t c) { return c == u' ' || c == u'\u3000'; });
}

std::u16string_view TrimSpaces(std::u16string_view text) {
  return Trim(text, [](char16_t c) { return c == u' ' || c == u'\t'; });
}

std::u16string GroupedNumber(std::uint64_t value) {
  const std::string digits = std::to_string(value);
  std::u16string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: for 1234567 at i = 1
    // and i = 4. The test of i keeps 123456 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += u',';
    text += static_cast<char16_t>(digits[i]);
  }
  return text;
}

}  // namespace zvk
