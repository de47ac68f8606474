// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for the program's internal text (UTF-16, one unit per
// character of the logs and files) and its meeting points with UTF-8.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zvk {

std::string ToUtf8(std::u16string_view text);
// Malformed UTF-8 becomes U+FFFD.
std::u16string FromUtf8(std::string_view text);

// A path as the program's text: the UTF-8 of its bytes decoded, and every
// byte that is no part of UTF-8 (a Shift-JIS name copied from an old disk)
// kept as the lone surrogate U+DC00 + byte (U+DC80-U+DCFF), which no
// decoded text holds. So
// FromPath and ToPath give back the very bytes of any name, and such a path
// can be passed around, compared and stored like any other.
std::filesystem::path ToPath(std::u16string_view text);
std::u16string FromPath(const std::filesystem::path& path);
std::u16string PathTextFromBytes(std::string_view bytes);
std::string PathBytesFromText(std::u16string_view text);

// A path text as it is shown and as it goes into Shift-JIS files: each part
// of it between "/" that holds bytes kept so is read as CP932 (the encoding
// of those names) when the whole part is CP932, and otherwise shows those
// bytes escaped, as "\xHH". The text of any other path is itself.
std::u16string ShownPath(std::u16string_view path_text);
// Whether the path text holds bytes that are not UTF-8.
bool HoldsRawBytes(std::u16string_view path_text);
// `directory` + "/" + `name`, without doubling a "/" already there.
std::u16string JoinPathText(std::u16string_view directory, std::u16string_view name);

// a-z become A-Z; nothing else changes.
std::u16string ToUpperAscii(std::u16string_view text);
// The same in place, for texts too large to copy (whole logs).
void ToUpperAsciiInPlace(std::u16string& text);
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);
// The order of file names in every list of them: without regard to the case
// of a-z, and names equal so by their units.
bool ComesBeforeByName(std::u16string_view a, std::u16string_view b);
// a-z and the full-width ａ-ｚ become A-Z and Ａ-Ｚ: the case rule where
// letters are compared without case.
std::u16string ToUpperLetters(std::u16string_view text);

// Drops U+0020 and U+3000 at both ends (the blanks of the logs' screens).
std::u16string_view TrimBlanks(std::u16string_view text);
// Drops blanks and TABs at both ends (the settings file's rule).
std::u16string_view TrimSpaces(std::u16string_view text);

// Digits grouped by three with ",": 1234567 -> "1,234,567".
std::u16string GroupedNumber(std::uint64_t value);

inline bool Contains(std::u16string_view text, std::u16string_view word) {
  return text.find(word) != std::u16string_view::npos;
}

}  // namespace zvk
