/*
 * Carries the viewer's font and colours between the settings and a FontChoice. Reading yields one
 * optional per entry, filled only where text is stored, and applying lays the filled ones over a
 * font the caller supplies, so its defaults survive elsewhere. Writing is split into the font
 * entries and the background colour, so storing one leaves the other untouched.
 */
#include "viewer/LogSheetFont.h"

#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"
#include "common/Text.h"

namespace zvk {

namespace {

// Turns empty text into nullopt, which lets the readers below tell "keep the default" from a
// stored value.
std::optional<std::u16string> Present(const Settings& settings, const SettingKey& key) {
  std::u16string value = settings.Read(key);
  if (value.empty()) return std::nullopt;
  return value;
}

std::optional<bool> Truth(const Settings& settings, const SettingKey& key) {
  const auto value = Present(settings, key);
  if (!value) return std::nullopt;
  return ReadTruth(*value);
}

std::optional<std::int64_t> Color(const Settings& settings, const SettingKey& key) {
  const auto value = Present(settings, key);
  if (!value) return std::nullopt;
  // The cast drops any fraction, so 255.9 would be read as 255.
  return static_cast<std::int64_t>(LeadingNumber(*value));
}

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
  f.name = Present(settings, setting::kLogFontName);
  if (const auto size = Present(settings, setting::kLogFontSize)) {
    // A size no font can take (0, negative) leaves the size as it was.
    if (const double points = LeadingNumber(*size); points > 0) f.size = points;
  }
  f.bold = Truth(settings, setting::kLogFontBold);
  f.italic = Truth(settings, setting::kLogFontItalic);
  f.underline = Truth(settings, setting::kLogFontUnderline);
  f.fore_color = Color(settings, setting::kLogFontForeColor);
  f.back_color = Color(settings, setting::kLogBkColor);
  return f;
}

// Tests the optional and not the value inside it, so a stored false still switches off a style
// that `font` has on. `font` is a copy, and the caller's own stays as it was.
FontChoice ApplyLogSheetFont(FontChoice font, const LogSheetFont& stored) {
  if (stored.name) font.name = *stored.name;
  if (stored.size) font.size = *stored.size;
  if (stored.bold) font.bold = *stored.bold;
  if (stored.italic) font.italic = *stored.italic;
  if (stored.underline) font.underline = *stored.underline;
  if (stored.fore_color) font.color = *stored.fore_color;
  return font;
}

// No write is checked on its own; the writer is asked once, after the last entry, for the first
// failure among them.
FileStatus WriteLogSheetFont(Settings& settings, const FontChoice& font) {
  SettingsWriter w(settings);
  w.Write(setting::kLogFontName, font.name);
  w.Write(setting::kLogFontSize, NumberText(font.size));
  w.Write(setting::kLogFontBold, TruthText(font.bold));
  w.Write(setting::kLogFontItalic, TruthText(font.italic));
  w.Write(setting::kLogFontUnderline, TruthText(font.underline));
  w.Write(setting::kLogFontForeColor, NumberText(font.color));
  return w.FirstFailure();
}

FileStatus WriteLogSheetBackColor(Settings& settings, std::int64_t color) {
  return settings.Write(setting::kLogBkColor, NumberText(color));
}

}  // namespace zvk
