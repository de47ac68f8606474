// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The log archiving commands: the compression and the extraction dialog.
#include <filesystem>

#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class ArchiveCommands {
 public:
  explicit ArchiveCommands(const FeatureContext& context);
  ArchiveCommands(const ArchiveCommands&) = delete;
  ArchiveCommands& operator=(const ArchiveCommands&) = delete;

  // The extract dialog, on `archive`'s directory with it chosen when one is
  // given.
  void Extract(const std::filesystem::path* archive = nullptr);

 private:
  FeatureContext context_;
};

}  // namespace zvk
