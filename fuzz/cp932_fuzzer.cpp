// SPDX-License-Identifier: GPL-3.0-or-later
// The CP932 codec on any bytes, read both as CP932 and as UTF-16 text.
//
// - Decoding gives at most one character per byte, never a surrogate, and
//   keeps every byte below 0x40 (controls, CR, LF, digits, punctuation): no
//   such byte is ever taken as the second byte of a pair.
// - Every decoded character but U+FFFD encodes; the encoding decodes back to
//   the same text and encodes again to the same bytes (the encoder picks one
//   code of a duplicate pair, and sticks to it).
// - Encoding any text either names the first character CanEncode refuses,
//   or succeeds with the lengths EncodedLength gives; its bytes decode to as
//   many characters, which encode to the same bytes. (Not always to the same
//   characters: the encoder also takes a few characters no code decodes to,
//   such as U+00AC, which it writes as 0x81CA, U+FFE2.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "common/Cp932.h"

namespace {

using zvk::fuzz::Require;
namespace cp932 = zvk::cp932;

bool IsSurrogate(char16_t ch) { return ch >= 0xD800 && ch <= 0xDFFF; }

void CheckDecode(std::string_view bytes) {
  const std::u16string text = cp932::Decode(bytes);
  Require(text.size() <= bytes.size(), "at most one character per byte");

  std::size_t low_bytes[0x40] = {};
  for (unsigned char b : bytes) {
    if (b < 0x40) ++low_bytes[b];
  }
  std::size_t low_chars[0x40] = {};
  std::u16string encodable;  // the text without U+FFFD
  for (char16_t ch : text) {
    Require(!IsSurrogate(ch), "no surrogate decoded");
    if (ch < 0x40) ++low_chars[ch];
    if (ch != u'\uFFFD') encodable += ch;
  }
  for (int b = 0; b < 0x40; ++b) {
    Require(low_bytes[b] == low_chars[b], "every byte below 0x40 decodes on its own");
  }

  const auto encoded = cp932::Encode(encodable);
  Require(encoded.has_value(), "every decoded character encodes");
  Require(cp932::Decode(*encoded) == encodable, "decode(encode(decoded text)) is the text");
  const auto again = cp932::Encode(cp932::Decode(*encoded));
  Require(again.has_value() && *again == *encoded, "the encoding is a fixed point");
}

void CheckEncode(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  }
  std::size_t bad = text.size();
  const auto encoded = cp932::Encode(text, &bad);
  if (!encoded) {
    Require(bad < text.size(), "the refused character is in the text");
    Require(!cp932::CanEncode(text[bad]) && cp932::EncodedLength(text[bad]) == 0,
            "the refused character has no code");
    for (std::size_t i = 0; i < bad; ++i) {
      Require(cp932::CanEncode(text[i]), "the first refused character is named");
    }
    return;
  }
  std::size_t length = 0;
  for (char16_t ch : text) {
    Require(cp932::CanEncode(ch), "encoded text holds only encodable characters");
    length += static_cast<std::size_t>(cp932::EncodedLength(ch));
  }
  Require(encoded->size() == length, "encoded length is the sum of EncodedLength");
  const std::u16string decoded = cp932::Decode(*encoded);
  Require(decoded.size() == text.size(), "the bytes decode to as many characters");
  const auto again = cp932::Encode(decoded);
  Require(again.has_value() && *again == *encoded, "and those encode to the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckDecode(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckEncode(data, size);
  return 0;
}
