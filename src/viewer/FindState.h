// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's search string and its match mode, shared by the log viewer's
// find, the search-string dialog and the string search across logs. It lives
// for the run and is never stored.
#include <string>

namespace zvk {

enum class FindMode {
  kAsTyped = 0,  // at start; the string is used as typed
  kWhole = 1,    // 「全体一致」: behaves as kAsTyped
  kPattern = 2,  // 「パターン一致」: the string is upper-cased, the text never
};

struct FindState {
  std::u16string text;
  FindMode mode = FindMode::kAsTyped;

  // The string every search uses: upper-cased in pattern mode, else as typed.
  std::u16string SearchString() const;
};

}  // namespace zvk
