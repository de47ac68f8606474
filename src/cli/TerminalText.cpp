// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TerminalText.h"

#include "cli/Escaping.h"
#include "common/Text.h"

namespace zvk::cli {

namespace {

// Turns text into a form without raw control characters. AppendTerminalText holds the one rule as
// a callback for AppendEscaped: an empty optional passes a character through, a string replaces
// it. The public functions differ in what they feed it and in whether LF stays.
bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Appends `text` to `out` with the escapes; LF stays a line break when
// `keep_line_breaks`.
void AppendTerminalText(std::string& out, std::u16string_view text, bool keep_line_breaks) {
  AppendEscaped(out, text, [keep_line_breaks](char16_t c) -> std::optional<std::string> {
    // Without the backslash here, a name holding the four characters \x1b would print the same as
    // an escaped ESC.
    if (c != u'\\' && !IsControl(c)) return std::nullopt;
    switch (c) {
      case u'\\':
        return "\\\\";
      case u'\t':
        return "\\t";
      case u'\n':
        if (keep_line_breaks) return std::nullopt;
        return "\\n";
      case u'\r':
        return "\\r";
      default:
        return HexEscape("x", c);
    }
  });
}

}  // namespace

std::string TerminalText(std::u16string_view text) {
  std::string out;
  AppendTerminalText(out, text, false);
  return out;
}

std::string TerminalPath(const std::filesystem::path& path) {
  return TerminalText(ShownPath(FromPath(path)));
}

std::string TerminalBytes(std::string_view bytes) {
  std::string out;
  for (const char b : bytes) {
    const auto code = static_cast<unsigned char>(b);
    // The shared rule would take byte 0xE9 for the character U+00E9 and print it in UTF-8.
    if (code >= 0x80) {
      out += HexEscape("x", code);  // the byte, not a character
    } else {
      const char16_t c = code;
      AppendTerminalText(out, std::u16string_view(&c, 1), false);
    }
  }
  return out;
}

std::string TerminalMessage(std::u16string_view text) {
  std::string out;
  AppendTerminalText(out, text, true);
  return out;
}

}  // namespace zvk::cli
