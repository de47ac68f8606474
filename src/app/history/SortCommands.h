// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sort commands of the View menu and the toolbar's two sort groups.
#include "app/mainwindow/FeatureContext.h"

namespace zvk {

struct SortCommandResult;

class SortCommands {
 public:
  explicit SortCommands(const FeatureContext& context);
  SortCommands(const SortCommands&) = delete;
  SortCommands& operator=(const SortCommands&) = delete;

 private:
  // The marks follow the state, whatever the click did; a sort shows and
  // focuses the grid.
  void After(const SortCommandResult& result, bool kind_command);

  FeatureContext context_;
};

}  // namespace zvk
