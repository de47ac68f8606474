#include "cli/TerminalText.h"

#include "common/Text.h"

namespace zvk::cli {

namespace {

constexpr char kHex[] = "0123456789abcdef";

bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void AppendHex(std::string& out, unsigned code) {
  out += "\\x";
  out += kHex[(code >> 4) & 0xF];
  out += kHex[code & 0xF];
}

// Appends `text` to `out` with the escapes; LF stays a line break when
// `keep_line_breaks`.
void AppendEscaped(std::string& out, std::u16string_view text, bool keep_line_breaks) {
  std::size_t run = 0;  // start of the characters not yet written
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'\\' && !IsControl(c)) continue;
    if (c == u'\n' && keep_line_breaks) continue;
    out += ToUtf8(text.substr(run, i - run));
    run = i + 1;
    switch (c) {
      case u'\\':
        out += "\\\\";
        break;
      case u'\t':
        out += "\\t";
        break;
      case u'\n':
        out += "\\n";
        break;
      case u'\r':
        out += "\\r";
        break;
      default:
        AppendHex(out, c);
        break;
    }
  }
  out += ToUtf8(text.substr(run));
}

}  // namespace

std::string TerminalText(std::u16string_view text) {
  std::string out;
  AppendEscaped(out, text, false);
  return out;
}

std::string TerminalPath(const std::filesystem::path& path) { return TerminalText(FromPath(path)); }

std::string TerminalBytes(std::string_view bytes) {
  std::string out;
  for (const char b : bytes) {
    const auto code = static_cast<unsigned char>(b);
    if (code >= 0x80) {
      AppendHex(out, code);  // the byte, not a character
    } else {
      const char16_t c = code;
      AppendEscaped(out, std::u16string_view(&c, 1), false);
    }
  }
  return out;
}

std::string TerminalMessage(std::u16string_view text) {
  std::string out;
  AppendEscaped(out, text, true);
  return out;
}

}  // namespace zvk::cli
