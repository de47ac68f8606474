// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing a window on the primary screen by its own rule.
class QWidget;

namespace zvk {

// left = (screen width - width) / 2, top = (screen height - height) / divisor.
void PlaceOnScreen(QWidget* window, int divisor);

// Centres `window` over `over`, kept inside the available area of the
// screen `over` is on.
void CentreOver(QWidget* window, const QWidget* over);

}  // namespace zvk
