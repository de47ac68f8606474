// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system clipboard as the range commands see it: plain text only. The
// window layer implements it; tests keep the text in a string.
#include <optional>
#include <string>
#include <string_view>

namespace zvk {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's text; nothing when it holds no text.
  virtual std::optional<std::u16string> Text() const = 0;
  virtual void SetText(std::u16string_view text) = 0;
};

}  // namespace zvk
