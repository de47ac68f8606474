// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer's font and colours as [LogSheetFont] stores them. Each entry
// counts on its own: a missing one leaves the window's default.
#include <cstdint>
#include <optional>
#include <string>

#include "common/FileStatus.h"
#include "common/FontChoice.h"
#include "common/WindowRecords.h"

namespace zvk {

class Settings;

// What a new viewer window starts with before the stored entries.
FontChoice DefaultLogFont();

struct LogSheetFont {
  StoredFont font;  // no strikethrough: the viewer keeps none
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
