// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the toolbar buttons, one per button, and the program's
// icon; drawn at run time so no image files are needed.
#include <QIcon>

#include "program/Commands.h"

namespace zvk {

QIcon ToolbarIcon(ToolButton button);

// The buttons of the string-search window's toolbar (Form10).
enum class LogSearchButton {
  kSetText,  // "MojiSet": the search string
  kStart,    // "Kaishi": the search over the logs
};
inline constexpr LogSearchButton kLogSearchButtons[] = {LogSearchButton::kSetText,
                                                        LogSearchButton::kStart};
QIcon ToolbarIcon(LogSearchButton button);
QIcon ProgramIcon();

}  // namespace zvk
