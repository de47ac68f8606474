// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SettingKeys.h"

#include "common/Text.h"

namespace zvk::setting {

// Searches kAllKeys from front to back, so a key missing from that array is not found. Named takes
// only the length from a match and falls back to kCut without one.
const SettingKey* Find(std::u16string_view section, std::u16string_view entry) {
  for (const SettingKey* key : kAllKeys) {
    if (EqualsIgnoringAsciiCase(key->section, section) &&
        EqualsIgnoringAsciiCase(key->entry, entry)) {
      return key;
    }
  }
  return nullptr;
}

SettingKey Named(std::u16string_view section, std::u16string_view entry) {
  const SettingKey* known = Find(section, entry);
  return {section, entry, known ? known->length : SettingLength::kCut};
}

}  // namespace zvk::setting
