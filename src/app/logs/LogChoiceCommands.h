// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The File menu's commands on the logs a search reads: the search directory
// and the designated log, chosen or cleared. Each ends by showing the panels
// and counts as they now are.
#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class LogChoiceCommands {
 public:
  explicit LogChoiceCommands(const FeatureContext& context);
  LogChoiceCommands(const LogChoiceCommands&) = delete;
  LogChoiceCommands& operator=(const LogChoiceCommands&) = delete;

 private:
  void ChooseTargetLog();

  FeatureContext context_;
};

}  // namespace zvk
