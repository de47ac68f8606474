// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's font and background colour (表示 → フォント, 背景色).
#include <cstdint>

#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class AppearanceCommands {
 public:
  explicit AppearanceCommands(const FeatureContext& context);
  AppearanceCommands(const AppearanceCommands&) = delete;
  AppearanceCommands& operator=(const AppearanceCommands&) = delete;

 private:
  void ChooseFont();
  void ChooseBackgroundColor();

  FeatureContext context_;
  // The font dialog and the colour dialog share one colour: the colour
  // dialog starts on the text colour the font dialog was preset with, or on
  // the one chosen in it.
  std::int64_t color_dialog_start_ = 0;
};

}  // namespace zvk
