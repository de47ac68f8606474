// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Help menu: the help window (目次), which stays open beside the main
// window and closes with it, and the version dialog.
#include <QPointer>

#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class HelpWindow;

class HelpCommands {
 public:
  explicit HelpCommands(const FeatureContext& context);
  HelpCommands(const HelpCommands&) = delete;
  HelpCommands& operator=(const HelpCommands&) = delete;

  void OpenHelp();
  void CloseHelp();
  HelpWindow* help_window() const;

 private:
  FeatureContext context_;
  QPointer<HelpWindow> help_;
};

}  // namespace zvk
