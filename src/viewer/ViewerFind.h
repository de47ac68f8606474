// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding in a viewer window's text: a search that ignores letter case, and
// the walk through the hits a window records. Each window walks down through
// the occurrences of its text, recording each new one, and back up only
// through those it recorded; the next one is looked for after the end of the
// last one recorded, so hits never overlap.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/FindState.h"

namespace zvk {

// The first occurrence of `what` in `text` at or after `from`, letters
// compared without regard to case (a-z and the full-width ａ-ｚ alike with
// their capitals, and 〓 alike with U+FFFD, which the history keeps as 〓);
// nothing when there is none or `what` is empty.
std::optional<std::size_t> FindIgnoringCase(std::u16string_view text, std::u16string_view what,
                                            std::size_t from);

enum class FindDirection { kUp, kDown };

class HitWalk {
 public:
  // Where a step ended: on a hit to select, or on nothing further.
  struct Step {
    std::optional<std::size_t> hit;  // start of the occurrence to select
    std::size_t length = 0;          // its length
  };

  // One step of the find over `text` for `what` (the search string as the
  // mode makes it). `caret` is where a window's first downward find starts.
  Step Go(std::u16string_view text, std::u16string_view what, FindDirection direction,
          std::size_t caret);

  // The window took a new search string: the recorded hits no longer apply.
  void Reset();
  // The first hit is already known (where a record's download happened):
  // it becomes hit 1 and the current one, as if the first step had found it.
  void StartAt(std::size_t hit);

  const std::vector<std::size_t>& hits() const { return hits_; }
  int current() const { return current_; }

 private:
  std::vector<std::size_t> hits_;  // h[1..k] at [0..k-1]
  int current_ = 0;                // c
};

}  // namespace zvk
