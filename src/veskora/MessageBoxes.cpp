// SPDX-License-Identifier: GPL-3.0-or-later
#include "veskora/MessageBoxes.h"

#include <QApplication>

#include "qt/MessageBox.h"

namespace zvk {

// Passes a message unchanged to ShowMessageBox, with a null last argument, and returns its answer;
// the beep is left to QApplication.
MessageAnswer MessageBoxes::ShowMessage(std::u16string_view text, std::u16string_view title,
                                        MessageIcon icon, MessageButtons buttons) {
  return ShowMessageBox(text, title, icon, buttons, nullptr);
}

void MessageBoxes::Beep() { QApplication::beep(); }

}  // namespace zvk
