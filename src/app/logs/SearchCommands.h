// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search commands of the Run menu and the toolbar: the run itself lives
// in the scan layer.
#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class SearchCommands {
 public:
  explicit SearchCommands(const FeatureContext& context);
  SearchCommands(const SearchCommands&) = delete;
  SearchCommands& operator=(const SearchCommands&) = delete;

 private:
  FeatureContext context_;
};

}  // namespace zvk
