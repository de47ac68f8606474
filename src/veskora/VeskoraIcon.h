// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// VESKORA's icon, drawn from its SVG at the sizes a notification area and a
// window frame ask for.
#include <QIcon>

namespace zvk {

QIcon VeskoraIcon();

// The icon as the desktop's icon theme has it (installed as "veskora" in
// hicolor), so that a StatusNotifierItem host can draw it at its own size
// and in its own style; VeskoraIcon() where the theme has none.
QIcon VeskoraThemedIcon();

}  // namespace zvk
