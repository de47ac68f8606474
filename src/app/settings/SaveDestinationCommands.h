#pragma once
// Where and how the history files are written: 保存先の指定 and the two save
// styles of the File menu.
#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class SaveDestinationCommands {
 public:
  explicit SaveDestinationCommands(const FeatureContext& context);
  SaveDestinationCommands(const SaveDestinationCommands&) = delete;
  SaveDestinationCommands& operator=(const SaveDestinationCommands&) = delete;

 private:
  void ChooseSaveDirectory();

  FeatureContext context_;
};

}  // namespace zvk
