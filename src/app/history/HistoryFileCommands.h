// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The File menu's commands on history files: saving a part of the history
// in a split file and reading one back.
#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class HistoryFileCommands {
 public:
  explicit HistoryFileCommands(const FeatureContext& context);
  HistoryFileCommands(const HistoryFileCommands&) = delete;
  HistoryFileCommands& operator=(const HistoryFileCommands&) = delete;

 private:
  void SplitOff();
  void Read();

  FeatureContext context_;
};

}  // namespace zvk
