// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/LogSheetFont.h"

#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"

namespace zvk {
namespace {

// The keys go by position, so the null entry has to stay: it holds the strikethrough's place, for
// which the viewer has no key.
const FontRecordKeys kViewerFont{setting::kLogFontName,      setting::kLogFontSize,
                                 setting::kLogFontBold,      setting::kLogFontItalic,
                                 setting::kLogFontUnderline, nullptr,
                                 setting::kLogFontForeColor};

}  // namespace

FontChoice DefaultLogFont() {
  FontChoice font;
  font.name = kMinchoFont;
  font.size = 10.2;
  font.color = ColorNumber({0, 0, 0});
  return font;
}

LogSheetFont ReadLogSheetFont(const Settings& settings) {
  LogSheetFont f;
  f.font = ReadFontRecord(settings, kViewerFont);
  // A size no font can take (0, negative) leaves the size as it was.
  if (f.font.size && *f.font.size <= 0) f.font.size.reset();
  const std::u16string back = settings.Read(setting::kLogBkColor);
  // An entry that reads as empty counts as missing and leaves back_color unset, while a stored "0"
  // is not empty and does set it.
  if (!back.empty()) f.back_color = static_cast<std::int64_t>(LeadingNumber(back));
  return f;
}

// Works on its own copy of `font`. With only the bold entry stored, DefaultLogFont() comes back at
// size 10.2 with its name and colour, and bold as stored.
FontChoice ApplyLogSheetFont(FontChoice font, const LogSheetFont& stored) {
  const StoredFont& s = stored.font;
  if (s.name) font.name = *s.name;
  if (s.size) font.size = *s.size;
  if (s.bold) font.bold = *s.bold;
  if (s.italic) font.italic = *s.italic;
  if (s.underline) font.underline = *s.underline;
  if (s.fore_color) font.color = *s.fore_color;
  return font;
}

FileStatus WriteLogSheetFont(Settings& settings, const FontChoice& font) {
  SettingsWriter w(settings);
  WriteFontRecord(w, kViewerFont, font);
  // Asked after the record is written, so that one status covers all of its entries.
  return w.FirstFailure();
}

FileStatus WriteLogSheetBackColor(Settings& settings, std::int64_t color) {
  return settings.Write(setting::kLogBkColor, NumberText(color));
}

}  // namespace zvk
