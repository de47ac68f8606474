// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system clipboard for the range commands: plain text through
// QClipboard.
#include "program/Clipboard.h"

namespace zvk {

class QtClipboard : public Clipboard {
 public:
  std::optional<std::u16string> Text() const override;
  void SetText(std::u16string_view text) override;
};

}  // namespace zvk
