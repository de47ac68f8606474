// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/FindState.h"

#include "common/Text.h"

namespace zvk {

// Upper-cases only the returned copy; `text` keeps what was typed.
std::u16string FindState::SearchString() const {
  return mode == FindMode::kPattern ? ToUpperLetters(text) : text;
}

}  // namespace zvk
