/*
 * Gives searches their string, computed on each call so that `text` stays as typed.
 */
#include "viewer/FindState.h"

#include "common/Text.h"

namespace zvk {

std::u16string FindState::SearchString() const {
  return mode == FindMode::kPattern ? ToUpperAscii(text) : text;
}

}  // namespace zvk
