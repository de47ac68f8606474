#pragma once
// VESKORA's icon, drawn from its SVG at the sizes a notification area and a
// window frame ask for.
#include <QIcon>

namespace zvk {

QIcon VeskoraIcon();

}  // namespace zvk
