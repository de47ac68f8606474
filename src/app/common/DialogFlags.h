// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every fixed dialog of the program has: a title with the close
// box, no minimise or maximise box, not to be resized.
#include <Qt>

namespace zvk {

inline Qt::WindowFlags FixedDialogFlags() {
  return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

}  // namespace zvk
