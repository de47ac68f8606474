#pragma once
// The pictures of the toolbar buttons, one per button, and the program's
// icon; drawn at run time so no image files are needed.
#include <QIcon>

#include "program/Commands.h"

namespace zvk {

QIcon ToolbarIcon(ToolButton button);
QIcon ProgramIcon();

}  // namespace zvk
