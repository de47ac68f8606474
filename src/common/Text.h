#pragma once
// Small helpers for the program's internal text (UTF-16, one unit per
// character of the logs and files) and its meeting points with UTF-8.
#include <filesystem>
#include <string>
#include <string_view>

namespace zvk {

std::string ToUtf8(std::u16string_view text);
// Malformed UTF-8 becomes U+FFFD.
std::u16string FromUtf8(std::string_view text);

std::filesystem::path ToPath(std::u16string_view text);
std::u16string FromPath(const std::filesystem::path& path);

// a-z become A-Z; nothing else changes.
std::u16string ToUpperAscii(std::u16string_view text);
// The same in place, for texts too large to copy (whole logs).
void ToUpperAsciiInPlace(std::u16string& text);
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);
// a-z and the full-width ａ-ｚ become A-Z and Ａ-Ｚ: the case rule where
// letters are compared without case.
std::u16string ToUpperLetters(std::u16string_view text);

// Drops U+0020 and U+3000 at both ends (the blanks of the logs' screens).
std::u16string_view TrimBlanks(std::u16string_view text);
// Drops blanks and TABs at both ends (the settings file's rule).
std::u16string_view TrimSpaces(std::u16string_view text);

inline bool Contains(std::u16string_view text, std::u16string_view word) {
  return text.find(word) != std::u16string_view::npos;
}

}  // namespace zvk
