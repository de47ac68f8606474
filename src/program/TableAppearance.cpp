// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/TableAppearance.h"

#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"
#include "common/WindowRecords.h"

namespace zvk {
namespace {

// Reads and writes the table's font and background colour, with this one set of keys serving both
// directions so that they cannot drift apart. The background colour is not part of the font record
// and is handled beside it.
const FontRecordKeys kTableFont{setting::kFontName,      setting::kFontSize,
                                setting::kFontBold,      setting::kFontItalic,
                                setting::kFontUnderline, &setting::kFontStrikethru,
                                setting::kFontForeColor};

}  // namespace

bool ReadTableAppearance(const Settings& settings, TableAppearance& appearance) {
  const StoredFont stored = ReadFontRecord(settings, kTableFont);
  // Tested before anything is assigned, so on false the caller's appearance is untouched.
  if (!stored.name) return false;
  FontChoice& font = appearance.font;
  font.name = *stored.name;
  font.size = stored.size.value_or(0);
  font.bold = stored.bold.value_or(false);
  font.italic = stored.italic.value_or(false);
  font.underline = stored.underline.value_or(false);
  font.strikethru = stored.strikethru.value_or(false);
  font.color = stored.fore_color.value_or(0);
  const std::u16string back = settings.Read(setting::kFontBkColor);
  // Only an empty text keeps the old colour; a stored 0 is taken as a colour.
  if (!back.empty()) appearance.back_color = static_cast<std::int64_t>(LeadingNumber(back));
  return true;
}

FileStatus WriteTableAppearance(Settings& settings, const TableAppearance& appearance) {
  // The writer remembers the first failure while the later entries are still written.
  SettingsWriter w(settings);
  WriteFontRecord(w, kTableFont, appearance.font);
  w.Write(setting::kFontBkColor, NumberText(appearance.back_color));
  return w.FirstFailure();
}

}  // namespace zvk
