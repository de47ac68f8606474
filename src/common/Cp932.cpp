#include "common/Cp932.h"

#include <cstdint>

#include "common/Cp932Table.h"

namespace zvk::cp932 {
namespace {

using table::kNone;

constexpr char16_t kReplacement = u'\uFFFD';

constexpr bool IsLead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Two-byte character for a lead byte and the byte after it; kNone when the pair is no code.
inline char16_t DoubleByte(unsigned lead, unsigned trail) {
  int row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 0x1F;
  int col;
  if (trail >= 0x40 && trail <= 0x7E) {
    col = trail - 0x40;
  } else if (trail >= 0x80 && trail <= 0xFC) {
    col = trail - 0x41;
  } else {
    return kNone;
  }
  return table::kDouble[row * table::kTrailCount + col];
}

inline std::uint16_t Code(char16_t ch) {
  return table::kEncode[table::kEncodePageIndex[ch >> 8] * 256 + (ch & 0xFF)];
}

}  // namespace

std::u16string Decode(std::string_view bytes) {
  // One unit per character and every character is at least one byte, so this is enough.
  std::u16string out(bytes.size(), u'\0');
  char16_t* o = out.data();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p < end) {
    unsigned b = *p++;
    char16_t c = table::kSingle[b];
    if (c != kNone) {
      *o++ = c;
    } else if (!IsLead(b) || p == end) {
      *o++ = kReplacement;
    } else {
      unsigned trail = *p;
      c = DoubleByte(b, trail);
      if (c != kNone) {
        *o++ = c;
        ++p;
      } else {
        *o++ = kReplacement;
        // An ASCII byte is read again on its own, so a bad lead cannot eat a CR or LF.
        if (trail >= 0x80) ++p;
      }
    }
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

std::optional<std::string> Encode(std::u16string_view text, std::size_t* bad_index) {
  std::string out(text.size() * 2, '\0');
  char* o = out.data();
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint16_t code = Code(text[i]);
    if (code == kNone) {
      if (bad_index) *bad_index = i;
      return std::nullopt;
    }
    if (code > 0xFF) *o++ = static_cast<char>(code >> 8);
    *o++ = static_cast<char>(code & 0xFF);
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

bool CanEncode(char16_t ch) { return Code(ch) != kNone; }

int EncodedLength(char16_t ch) {
  std::uint16_t code = Code(ch);
  if (code == kNone) return 0;
  return code > 0xFF ? 2 : 1;
}

}  // namespace zvk::cp932
