// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// VESKORA's messages: message boxes and the beep. VESKORA has no warning
// sound, and no long operation to show.
#include "common/UserInterface.h"

namespace zvk {

class MessageBoxes : public UserMessages {
 public:
  MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title, MessageIcon icon,
                            MessageButtons buttons) override;
  void PlayWarningSound() override {}
  void Beep() override;
};

}  // namespace zvk
