// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WindowRecords.h"

#include <cmath>
#include <limits>

#include "common/SettingRules.h"

namespace zvk {
namespace {

std::optional<std::u16string> Present(const Settings& settings, const SettingKey& key) {
  std::u16string value = settings.Read(key);
  // Empty text stands for a missing entry here, and the optional results of Truth and Number build
  // on that: a caller can tell "not stored" from a stored false or 0.
  if (value.empty()) return std::nullopt;
  return value;
}

std::optional<bool> Truth(const Settings& settings, const SettingKey& key) {
  const auto value = Present(settings, key);
  if (!value) return std::nullopt;
  return ReadTruth(*value);
}

std::optional<double> Number(const Settings& settings, const SettingKey& key) {
  const auto value = Present(settings, key);
  if (!value) return std::nullopt;
  return LeadingNumber(*value);
}

}  // namespace

StoredFont ReadFontRecord(const Settings& settings, const FontRecordKeys& keys) {
  StoredFont f;
  f.name = Present(settings, keys.name);
  f.size = Number(settings, keys.size);
  f.bold = Truth(settings, keys.bold);
  f.italic = Truth(settings, keys.italic);
  f.underline = Truth(settings, keys.underline);
  // A null key means that the record has no such entry. The field then stays none, just as if the
  // entry were missing.
  if (keys.strikethru) f.strikethru = Truth(settings, *keys.strikethru);
  if (const auto color = Number(settings, keys.fore_color)) {
    // The cast drops any fraction of the stored number.
    f.fore_color = static_cast<std::int64_t>(*color);
  }
  return f;
}

void WriteFontRecord(SettingsWriter& writer, const FontRecordKeys& keys, const FontChoice& font) {
  writer.Write(keys.name, font.name);
  writer.Write(keys.size, NumberText(font.size));
  writer.Write(keys.bold, TruthText(font.bold));
  writer.Write(keys.italic, TruthText(font.italic));
  writer.Write(keys.underline, TruthText(font.underline));
  // Skipped on the same null key as in ReadFontRecord, so both sides agree on which entries the
  // record has.
  if (keys.strikethru) writer.Write(*keys.strikethru, TruthText(font.strikethru));
  writer.Write(keys.fore_color, NumberText(font.color));
}

StoredPlacement ReadPlacementRecord(const Settings& settings, const PlacementKeys& keys) {
  // The texts are passed on unparsed, so that the window's rule can still tell a missing entry
  // from a stored 0.
  return {settings.Read(keys.left), settings.Read(keys.top), settings.Read(keys.width),
          settings.Read(keys.height)};
}

int KeptFromStored(std::u16string_view stored, int by_rule) {
  if (stored.empty()) return by_rule;
  const double n = std::round(LeadingNumber(stored));
  // Written as a negated comparison so that a NaN takes the rule's value too. The number is
  // rounded first: -0.4 becomes zero and is kept as 0, while -1 falls back to by_rule.
  if (!(n >= 0)) return by_rule;
  // The limit has to be tested before the cast, because converting a double outside the range of
  // int is undefined.
  if (n >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(n);
}

void WritePlacementRecord(SettingsWriter& writer, const PlacementKeys& keys,
                          const TwipsRect& placement) {
  writer.Write(keys.left, NumberText(placement.left));
  writer.Write(keys.top, NumberText(placement.top));
  writer.Write(keys.width, NumberText(placement.width));
  writer.Write(keys.height, NumberText(placement.height));
}

}  // namespace zvk
