// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the progress of loading the history goes while the main window is
// not yet usable: the splash window (QtUserInterface's progress goes there
// while one is set).
#include <string_view>

namespace zvk {

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void ShowProgress(bool visible) = 0;
  virtual void SetProgress(int percent) = 0;
  virtual void SetPhaseText(std::u16string_view text) = 0;
};

}  // namespace zvk
