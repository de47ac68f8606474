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

// The CP932 bytes of `text`, or nothing when a character has no CP932 code;
// then *bad_index (when given) is the index of the first such character.
std::optional<std::string> Encode(std::u16string_view text, std::size_t* bad_index = nullptr);

bool CanEncode(char16_t ch);
// Bytes the character takes in CP932 (1 or 2); 0 when it has no code.
int EncodedLength(char16_t ch);

}  // namespace zvk::cp932
