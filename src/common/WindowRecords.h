// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two kinds of settings record a window keeps: a font with its text
// colour, and a placement. The history table and the viewer each keep one
// of both, under their own entries; the rules of what a missing entry means
// stay with each of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/FontChoice.h"
#include "common/Settings.h"
#include "common/Twips.h"

namespace zvk {

// The entries of a font record. A record without a strikethrough entry
// leaves it out.
struct FontRecordKeys {
  const SettingKey& name;
  const SettingKey& size;
  const SettingKey& bold;
  const SettingKey& italic;
  const SettingKey& underline;
  const SettingKey* strikethru;
  const SettingKey& fore_color;
};

// A font record as stored: an entry that is missing (or empty) is none.
struct StoredFont {
  std::optional<std::u16string> name;
  std::optional<double> size;  // the leading number of the entry
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<bool> strikethru;
  std::optional<std::int64_t> fore_color;
  bool operator==(const StoredFont&) const = default;
};

StoredFont ReadFontRecord(const Settings& settings, const FontRecordKeys& keys);
// Writes every entry of the record from `font`, in the order of the keys.
void WriteFontRecord(SettingsWriter& writer, const FontRecordKeys& keys, const FontChoice& font);

struct PlacementKeys {
  const SettingKey& left;
  const SettingKey& top;
  const SettingKey& width;
  const SettingKey& height;
};

// The four stored texts (empty = missing), for the window's own placement
// rule.
struct StoredPlacement {
  std::u16string left;
  std::u16string top;
  std::u16string width;
  std::u16string height;
};

StoredPlacement ReadPlacementRecord(const Settings& settings, const PlacementKeys& keys);

// What a window keeps of a stored edge or length that its rule changed on
// this screen (cut to a smaller or scaled screen): the stored number when
// there is one and it is not below 0, else what the rule made of it.
int KeptFromStored(std::u16string_view stored, int by_rule);
// All four entries are written, also off the screen.
void WritePlacementRecord(SettingsWriter& writer, const PlacementKeys& keys,
                          const TwipsRect& placement);

}  // namespace zvk
