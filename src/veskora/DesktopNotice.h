// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Telling the user something without a window that waits for them: a line
// on stderr, and a desktop notification when the session has a
// notification service. Used when there is no notification area to stay
// resident in, where a message box would keep the program waiting for a
// user who may not be there.
#include <string_view>

namespace zvk {

void ShowDesktopNotice(std::u16string_view text);

}  // namespace zvk
