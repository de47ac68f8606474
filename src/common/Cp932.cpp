// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Cp932.h"

#include <array>
#include <cstdint>

#include "common/Cp932Table.h"

namespace zvk::cp932 {
namespace {

using table::kNone;

constexpr char16_t kReplacement = u'\uFFFD';

// Start of a lead byte's row in table::kDouble, or -1 for a byte that leads nothing.
constexpr auto kRow = [] {
  std::array<int, 256> row{};
  for (int b = 0; b < 256; ++b) {
    row[b] = b >= 0x81 && b <= 0x9F   ? (b - 0x81) * table::kTrailCount
             : b >= 0xE0 && b <= 0xFC ? (b - 0xC1) * table::kTrailCount
                                      : -1;
  }
  return row;
}();

// Column of a trail byte in its row, or -1 for a byte that cannot follow a lead.
constexpr auto kColumn = [] {
  std::array<int, 256> col{};
  for (int b = 0; b < 256; ++b) {
    col[b] = b >= 0x40 && b <= 0x7E ? b - 0x40 : b >= 0x80 && b <= 0xFC ? b - 0x41 : -1;
  }
  return col;
}();

inline std::uint16_t Code(char16_t ch) {
  return table::kEncode[table::kEncodePageIndex[ch >> 8] * 256 + (ch & 0xFF)];
}

}  // namespace

namespace {

// With `kCrLfAsLf`, a CR directly followed by LF comes out as the LF alone.
// A CR only comes from its own byte (a lead byte never swallows it), so the
// unit written just before an LF is the CR of that pair when it is one.
template <bool kCrLfAsLf>
std::size_t DecodeBytes(std::string_view bytes, char16_t* out) {
  char16_t* o = out;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p < end) {
    const unsigned b = *p++;
    const char16_t c = table::kSingle[b];
    if (c != kNone) {
      if constexpr (kCrLfAsLf) {
        if (c == u'\n' && o != out && o[-1] == u'\r') {
          o[-1] = u'\n';
          continue;
        }
      }
      *o++ = c;
      continue;
    }
    const int row = kRow[b];
    if (row < 0 || p == end) {
      *o++ = kReplacement;
      continue;
    }
    const unsigned trail = *p;
    const int col = kColumn[trail];
    const char16_t d = col < 0 ? kNone : table::kDouble[row + col];
    if (d != kNone) {
      *o++ = d;
      ++p;
    } else {
      *o++ = kReplacement;
      // An ASCII byte is read again on its own, so a bad lead cannot eat a CR or LF.
      if (trail >= 0x80) ++p;
    }
  }
  return static_cast<std::size_t>(o - out);
}

}  // namespace

std::u16string Decode(std::string_view bytes) {
  // One unit per character and every character is at least one byte, so this is enough.
  std::u16string out(bytes.size(), u'\0');
  out.resize(DecodeBytes<false>(bytes, out.data()));
  return out;
}

std::size_t DecodeInto(std::string_view bytes, char16_t* out, LineEnds line_ends) {
  return line_ends == LineEnds::kCrLfAsLf ? DecodeBytes<true>(bytes, out)
                                          : DecodeBytes<false>(bytes, out);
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

std::size_t CharLengthAt(std::string_view bytes, std::size_t pos) {
  const auto b = static_cast<unsigned char>(bytes[pos]);
  if (table::kSingle[b] != kNone) return 1;
  const int row = kRow[b];
  if (row < 0 || pos + 1 == bytes.size()) return 1;
  const auto trail = static_cast<unsigned char>(bytes[pos + 1]);
  const int col = kColumn[trail];
  if (col >= 0 && table::kDouble[row + col] != kNone) return 2;
  // As Decode: an invalid pair takes its second byte only when it is no ASCII byte.
  return trail >= 0x80 ? 2 : 1;
}

int SourceCount(char16_t ch) {
  static const std::array<std::uint8_t, 0x10000> counts = [] {
    std::array<std::uint8_t, 0x10000> c{};
    for (char16_t s : table::kSingle) {
      if (s != kNone) ++c[s];
    }
    for (char16_t d : table::kDouble) {
      if (d != kNone) ++c[d];
    }
    c[kReplacement] = 0;
    return c;
  }();
  return counts[ch];
}

bool CanEncode(char16_t ch) { return Code(ch) != kNone; }

std::size_t EncodeReplacingInto(std::u16string_view text, char* out, char replacement) {
  char* o = out;
  for (const char16_t ch : text) {
    if (ch < 0x80) {
      *o++ = static_cast<char>(ch);
      continue;
    }
    const std::uint16_t code = Code(ch);
    if (code == kNone) {
      if (ch < 0xDC00 || ch > 0xDFFF) *o++ = replacement;
    } else if (code > 0xFF) {
      *o++ = static_cast<char>(code >> 8);
      *o++ = static_cast<char>(code & 0xFF);
    } else {
      *o++ = static_cast<char>(code);
    }
  }
  return static_cast<std::size_t>(o - out);
}

int EncodedLength(char16_t ch) {
  std::uint16_t code = Code(ch);
  if (code == kNone) return 0;
  return code > 0xFF ? 2 : 1;
}

}  // namespace zvk::cp932
