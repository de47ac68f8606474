// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing text out with some of its characters escaped: the run between two
// escapes goes out in UTF-8 in one piece.
#include <optional>
#include <string>
#include <string_view>

#include "common/Text.h"

namespace zvk::cli {

// Appends `text` to `out` in UTF-8; a character for which `escape` gives a
// replacement is written as that instead. `escape` takes a char16_t and
// gives a std::optional<std::string>.
template <typename Escape>
void AppendEscaped(std::string& out, std::u16string_view text, const Escape& escape) {
  std::size_t run = 0;  // start of the characters not yet written
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::optional<std::string> replacement = escape(text[i]);
    if (!replacement) continue;
    out += ToUtf8(text.substr(run, i - run));
    out += *replacement;
    run = i + 1;
  }
  out += ToUtf8(text.substr(run));
}

// "\\" followed by `prefix` and two lower-case hex digits of `code`.
inline std::string HexEscape(std::string_view prefix, unsigned code) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\\";
  out += prefix;
  out += kHex[(code >> 4) & 0xF];
  out += kHex[code & 0xF];
  return out;
}

}  // namespace zvk::cli
