#pragma once
// The log archiving commands: the compression and the extraction dialog.
#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class ArchiveCommands {
 public:
  explicit ArchiveCommands(const FeatureContext& context);
  ArchiveCommands(const ArchiveCommands&) = delete;
  ArchiveCommands& operator=(const ArchiveCommands&) = delete;

 private:
  FeatureContext context_;
};

}  // namespace zvk
