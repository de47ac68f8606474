// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Edit menu on the table (undo, cut, copy, paste, clear all) and the
// column order of the View menu.
#include <memory>

#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class Clipboard;
struct RangeEditContext;

class EditCommands {
 public:
  explicit EditCommands(const FeatureContext& context);
  ~EditCommands();
  EditCommands(const EditCommands&) = delete;
  EditCommands& operator=(const EditCommands&) = delete;

 private:
  RangeEditContext Context();
  void ChangeColumnOrder();

  FeatureContext context_;
  std::unique_ptr<Clipboard> clipboard_;
};

}  // namespace zvk
