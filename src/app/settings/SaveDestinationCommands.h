// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where and how the history files are written: 保存先の指定, the two save
// styles of the File menu, and the directory shut-down rescues a history
// into when it cannot be written where it belongs.
#include <filesystem>
#include <optional>

#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class SaveDestinationCommands {
 public:
  explicit SaveDestinationCommands(const FeatureContext& context);
  SaveDestinationCommands(const SaveDestinationCommands&) = delete;
  SaveDestinationCommands& operator=(const SaveDestinationCommands&) = delete;

 private:
  void ChooseSaveDirectory();
  std::optional<std::filesystem::path> AskRescueDirectory();

  FeatureContext context_;
};

}  // namespace zvk
