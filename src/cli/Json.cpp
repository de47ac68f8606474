#include "cli/Json.h"

#include "common/Text.h"

namespace zvk::json {

std::string Quote(std::u16string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  std::size_t run = 0;  // start of the characters not yet written
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Besides what JSON must escape, DEL and the C1 controls: valid in a
    // JSON string, but a terminal may act on them.
    if (c >= 0x20 && c != u'"' && c != u'\\' && (c < 0x7F || c > 0x9F)) continue;
    out += ToUtf8(text.substr(run, i - run));
    run = i + 1;
    switch (c) {
      case u'"':
        out += "\\\"";
        break;
      case u'\\':
        out += "\\\\";
        break;
      case u'\n':
        out += "\\n";
        break;
      case u'\r':
        out += "\\r";
        break;
      case u'\t':
        out += "\\t";
        break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
        break;
    }
  }
  out += ToUtf8(text.substr(run));
  out += '"';
  return out;
}

std::string Array(const std::vector<std::u16string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += Quote(items[i]);
  }
  out += ']';
  return out;
}

}  // namespace zvk::json
