/*
 * Moves the history table's font and colours between the settings and a TableAppearance, entry by
 * entry, with numbers and truth values going through text helpers in both directions. The stored
 * font name decides whether anything is read at all.
 */
#include "program/TableAppearance.h"

#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"

namespace zvk {

bool ReadTableAppearance(const Settings& settings, TableAppearance& appearance) {
  const std::u16string name = settings.Read(setting::kFontName);
  // Leaving before the first assignment keeps the caller's values whole when no font was stored.
  if (name.empty()) return false;
  TableAppearance& a = appearance;
  a.name = name;
  a.size = LeadingNumber(settings.Read(setting::kFontSize));
  a.bold = ReadTruth(settings.Read(setting::kFontBold));
  a.italic = ReadTruth(settings.Read(setting::kFontItalic));
  a.underline = ReadTruth(settings.Read(setting::kFontUnderline));
  a.strikethru = ReadTruth(settings.Read(setting::kFontStrikethru));
  a.fore_color = static_cast<std::int64_t>(LeadingNumber(settings.Read(setting::kFontForeColor)));
  const std::u16string back = settings.Read(setting::kFontBkColor);
  // The text is tested, not the number: a stored 0 is a colour to apply, while a missing entry
  // would read as 0 as well.
  if (!back.empty()) a.back_color = static_cast<std::int64_t>(LeadingNumber(back));
  return true;
}

FileStatus WriteTableAppearance(Settings& settings, const TableAppearance& appearance) {
  const TableAppearance& a = appearance;
  SettingsWriter w(settings);
  w.Write(setting::kFontName, a.name);
  w.Write(setting::kFontSize, NumberText(a.size));
  w.Write(setting::kFontBold, TruthText(a.bold));
  w.Write(setting::kFontItalic, TruthText(a.italic));
  w.Write(setting::kFontUnderline, TruthText(a.underline));
  w.Write(setting::kFontStrikethru, TruthText(a.strikethru));
  w.Write(setting::kFontForeColor, NumberText(a.fore_color));
  w.Write(setting::kFontBkColor, NumberText(a.back_color));
  return w.FirstFailure();
}

}  // namespace zvk
