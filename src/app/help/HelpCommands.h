#pragma once
// The Help menu and the statistics: the help window (目次), the statistics
// window (表示 → 統計) and the version dialog. The help and the statistics
// stay open beside the main window and close with it.
#include <QPointer>

#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class HelpWindow;
class StatisticsWindow;

class HelpCommands {
 public:
  explicit HelpCommands(const FeatureContext& context);
  HelpCommands(const HelpCommands&) = delete;
  HelpCommands& operator=(const HelpCommands&) = delete;

  void OpenHelp();
  void CloseHelp();
  HelpWindow* help_window() const;

  // Opened, or brought forward and counted again.
  void OpenStatistics();
  void CloseStatistics();
  StatisticsWindow* statistics_window() const;

 private:
  FeatureContext context_;
  QPointer<HelpWindow> help_;
  QPointer<StatisticsWindow> statistics_;
};

}  // namespace zvk
