// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/EncodingConverters.h"

namespace zvk::encoding {

namespace {

constexpr unsigned char kEsc = 0x1B;

}  // namespace

// ISO-2022-JP read by hand: glibc's decoder refuses the NEC row 13 (①, ㈱),
// the rows of IBM characters and half-width katakana that converters from
// CP932 write into it. Its two-byte codes are JIS rows as in EUC-JP.
bool ConvertIso2022Jp(std::string_view bytes, Cp932Writer& writer, Iso2022JpState& state) {
  Pieces out(writer);
  using Set = Iso2022JpState::Set;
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
  Set& set = state.set;
  bool& shifted_out = state.shifted_out;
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
