#pragma once
// The viewer's font and colours as [LogSheetFont] stores them. Each entry
// counts on its own: a missing one leaves the window's default.
#include <cstdint>
#include <optional>
#include <string>

#include "common/FileStatus.h"
#include "program/FontChoice.h"

namespace zvk {

class Settings;

// What a new viewer window starts with before the stored entries.
FontChoice DefaultLogFont();

struct LogSheetFont {
  std::optional<std::u16string> name;
  std::optional<double> size;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<std::int64_t> fore_color;
  std::optional<std::int64_t> back_color;
  bool operator==(const LogSheetFont&) const = default;
};

LogSheetFont ReadLogSheetFont(const Settings& settings);
// `font` with the stored entries over it (the background colour apart).
FontChoice ApplyLogSheetFont(FontChoice font, const LogSheetFont& stored);

// The font command: name, size, the three styles and the text colour.
FileStatus WriteLogSheetFont(Settings& settings, const FontChoice& font);
// The background-colour command.
FileStatus WriteLogSheetBackColor(Settings& settings, std::int64_t color);

}  // namespace zvk
