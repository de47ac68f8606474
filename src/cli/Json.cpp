// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Json.h"

#include "cli/Escaping.h"

namespace zvk::json {

std::string Quote(std::u16string_view text) {
  std::string out = "\"";
  cli::AppendEscaped(out, text, [](char16_t c) -> std::optional<std::string> {
    // Besides what JSON must escape, DEL and the C1 controls: valid in a
    // JSON string, but a terminal may act on them.
    if (c >= 0x20 && c != u'"' && c != u'\\' && (c < 0x7F || c > 0x9F)) return std::nullopt;
    switch (c) {
      case u'"':
        return "\\\"";
      case u'\\':
        return "\\\\";
      case u'\n':
        return "\\n";
      case u'\r':
        return "\\r";
      case u'\t':
        return "\\t";
      default:
        return cli::HexEscape("u00", c);
    }
  });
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
