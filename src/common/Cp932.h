// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Microsoft code page 932 ("Shift-JIS" as Windows programs write it).
// Every CP932 character decodes to exactly one UTF-16 unit, so positions in
// decoded text count characters of the file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zvk::cp932 {

// Never fails. Invalid sequences become U+FFFD the way the WHATWG Shift_JIS
// decoder recovers: an ASCII byte after a lead byte that it cannot follow is
// decoded on its own, so CR and LF are never swallowed.
std::u16string Decode(std::string_view bytes);

enum class LineEnds {
  kAsTheyAre,
  kCrLfAsLf,  // a CR directly followed by LF decodes as the LF alone
};

// Decode into `out`, which has room for bytes.size() units (never more are
// needed); the number of units written.
std::size_t DecodeInto(std::string_view bytes, char16_t* out,
                       LineEnds line_ends = LineEnds::kAsTheyAre);

// The CP932 bytes of `text`, or nothing when a character has no CP932 code;
// then *bad_index (when given) is the index of the first such character.
std::optional<std::string> Encode(std::u16string_view text, std::size_t* bad_index = nullptr);

bool CanEncode(char16_t ch);

// The CP932 bytes of `text` into `out` (room for 2 * text.size()), each
// character without a code as the byte `replacement`, a surrogate pair as
// one (its high half is replaced, its low half writes nothing); the number
// of bytes written.
std::size_t EncodeReplacingInto(std::u16string_view text, char* out, char replacement);

// Bytes that Decode takes for the character starting at bytes[pos] (pos <
// bytes.size()): 1 or 2. A position after a byte below 0x40 always starts a
// character, so decoding may begin there.
std::size_t CharLengthAt(std::string_view bytes, std::size_t pos);

// How many valid byte sequences (one byte or a pair) decode to `ch`: 0 for a
// character no CP932 code gives, 2 or 3 for the duplicate codes of the NEC
// and IBM extensions. U+FFFD counts 0, though invalid bytes decode to it.
int SourceCount(char16_t ch);
// Bytes the character takes in CP932 (1 or 2); 0 when it has no code.
int EncodedLength(char16_t ch);

}  // namespace zvk::cp932
