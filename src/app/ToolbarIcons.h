#pragma once
// The pictures of the toolbar buttons, one per button name, and the
// program's icon; drawn at run time so no image files are needed.
#include <QIcon>
#include <QString>

namespace zvk {

QIcon ToolbarIcon(const QString& name);
QIcon ProgramIcon();

}  // namespace zvk
