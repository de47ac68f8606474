#pragma once
// Where a long operation's progress goes: the splash window while loading,
// the main window's progress frame during a search.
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
