// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message of the core as a Qt message box: the icon, the OK or OK and
// Cancel buttons, OK the default. ZOVEKA and VESKORA show their messages
// through it.
#include <string_view>

#include "common/UserInterface.h"

class QWidget;

namespace zvk {

// Modal; over `parent` when there is one. Escape and the close box answer
// Cancel where there is one, OK otherwise.
MessageAnswer ShowMessageBox(std::u16string_view text, std::u16string_view title, MessageIcon icon,
                             MessageButtons buttons, QWidget* parent);

}  // namespace zvk
