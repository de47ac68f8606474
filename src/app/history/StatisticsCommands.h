// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 表示 → 統計: the statistics window, which stays open beside the main window,
// is counted again when the command is run again, and closes with the main
// window.
#include <QPointer>

#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class StatisticsWindow;

class StatisticsCommands {
 public:
  explicit StatisticsCommands(const FeatureContext& context);
  StatisticsCommands(const StatisticsCommands&) = delete;
  StatisticsCommands& operator=(const StatisticsCommands&) = delete;

  // Opened, or brought forward and counted again.
  void OpenStatistics();
  void CloseStatistics();
  StatisticsWindow* window() const;

 private:
  FeatureContext context_;
  QPointer<StatisticsWindow> statistics_;
};

}  // namespace zvk
