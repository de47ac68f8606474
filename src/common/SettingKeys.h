// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every entry of the settings file the programs use, and the one place their
// names are written. Each record's own read/write pair lives with the part
// of the program that owns it; the comments say where.
#include <array>
#include <string_view>

#include "common/Settings.h"

namespace zvk::setting {

inline constexpr std::u16string_view kFileSection = u"File";
inline constexpr std::u16string_view kColItemSection = u"ColItem";
inline constexpr std::u16string_view kFontSection = u"Font";
inline constexpr std::u16string_view kAutoStartSection = u"AutoStart";
inline constexpr std::u16string_view kLzhSection = u"LZH";
inline constexpr std::u16string_view kDispLogSection = u"DispLOG";
inline constexpr std::u16string_view kLogSheetFontSection = u"LogSheetFont";

// --- Every program (src/common) ---
// The language of the windows and messages, "ja" or "en": common/Language.h.
inline constexpr SettingKey kLanguage{kFileSection, u"Language"};

// --- The history (src/history) ---
// Layout the history file is written in: history/SaveStyle.h.
inline constexpr SettingKey kSaveStyle{kFileSection, u"SaveStyle"};
// Sort direction and kind: history/Sort.h.
inline constexpr SettingKey kSortType{kFileSection, u"SortType"};
// Where the history files live: history/SaveDirectory.h.
inline constexpr SettingKey kSaveDir{kFileSection, u"SaveDir", SettingLength::kWhole};
// The one-time conversion of an old history is done: history/HistoryFile.h.
inline constexpr SettingKey kChangeWin32{kFileSection, u"ChangeWin32"};
// Caption and width of display columns 1..8, at [column - 1]: history/Columns.h.
inline constexpr std::array<SettingKey, 8> kColItem = {{
    {kColItemSection, u"Col_1"},
    {kColItemSection, u"Col_2"},
    {kColItemSection, u"Col_3"},
    {kColItemSection, u"Col_4"},
    {kColItemSection, u"Col_5"},
    {kColItemSection, u"Col_6"},
    {kColItemSection, u"Col_7"},
    {kColItemSection, u"Col_8"},
}};

// --- The search (src/scan) ---
// Search directory and file pattern: scan/LogFiles.h.
inline constexpr SettingKey kSearchFile{kFileSection, u"SearchFile", SettingLength::kWhole};
// Date of the last search that read every log: scan/SearchRun.h.
inline constexpr SettingKey kLastTimeSearch{kAutoStartSection, u"LastTimeSearch"};
// A search the monitor asks ZOVEKA to run at its next start: scan/SearchRun.h.
inline constexpr SettingKey kSearch{kAutoStartSection, u"Search"};

// --- The monitor (src/monitor) ---
// Days between automatic searches: monitor/AutoStart.h.
inline constexpr SettingKey kNextSpace{kAutoStartSection, u"NextSpace"};

// --- ZOVEKA's window (src/program) ---
// Main-window placement in twips: program/WindowPlacement.h.
inline constexpr SettingKey kLeft{kFileSection, u"Left"};
inline constexpr SettingKey kTop{kFileSection, u"Top"};
inline constexpr SettingKey kWidth{kFileSection, u"Width"};
inline constexpr SettingKey kHeight{kFileSection, u"Height"};
// Whether the window was maximised when it closed (Left .. Height then hold
// the placement it goes back to).
inline constexpr SettingKey kMaximized{kFileSection, u"Maximized"};
// Program that opens a log instead of the built-in viewer: program/ExternalViewer.h.
inline constexpr SettingKey kEditor{kFileSection, u"Editor", SettingLength::kWhole};
// Font and colours of the history table: program/TableAppearance.h.
inline constexpr SettingKey kFontName{kFontSection, u"Name"};
inline constexpr SettingKey kFontSize{kFontSection, u"Size"};
inline constexpr SettingKey kFontBold{kFontSection, u"Bold"};
inline constexpr SettingKey kFontItalic{kFontSection, u"Italic"};
inline constexpr SettingKey kFontUnderline{kFontSection, u"Underline"};
inline constexpr SettingKey kFontStrikethru{kFontSection, u"Strikethru"};
inline constexpr SettingKey kFontForeColor{kFontSection, u"ForeColor"};
inline constexpr SettingKey kFontBkColor{kFontSection, u"BkColor"};

// --- Log archiving: program/ArchiveReminder.h ---
// The start-up reminder: "OFF", or "ON," and the number of logs.
inline constexpr SettingKey kLzhDispSet{kLzhSection, u"DispSet"};
// Delete the packed logs: "ON" / "OFF".
inline constexpr SettingKey kLzhAfterLzh{kLzhSection, u"AfterLzh"};

// --- The log viewer (src/viewer) ---
// Placement of the last viewer window closed, in twips: viewer/ViewerPlacement.h.
inline constexpr SettingKey kViewerLeft{kDispLogSection, u"Left"};
inline constexpr SettingKey kViewerTop{kDispLogSection, u"Top"};
inline constexpr SettingKey kViewerWidth{kDispLogSection, u"Width"};
inline constexpr SettingKey kViewerHeight{kDispLogSection, u"Height"};
// Font and colours of the viewer's text, each entry on its own: viewer/LogSheetFont.h.
inline constexpr SettingKey kLogFontName{kLogSheetFontSection, u"L-Name"};
inline constexpr SettingKey kLogFontSize{kLogSheetFontSection, u"L-Size"};
inline constexpr SettingKey kLogFontBold{kLogSheetFontSection, u"L-Bold"};
inline constexpr SettingKey kLogFontItalic{kLogSheetFontSection, u"L-Italic"};
inline constexpr SettingKey kLogFontUnderline{kLogSheetFontSection, u"L-Underline"};
inline constexpr SettingKey kLogFontForeColor{kLogSheetFontSection, u"L-ForeColor"};
inline constexpr SettingKey kLogBkColor{kLogSheetFontSection, u"BkColor"};

// Every key above.
inline constexpr std::array kAllKeys = {
    &kSaveStyle,        &kSortType,       &kSaveDir,       &kChangeWin32,    &kColItem[0],
    &kColItem[1],       &kColItem[2],     &kColItem[3],    &kColItem[4],     &kColItem[5],
    &kColItem[6],       &kColItem[7],     &kSearchFile,    &kLastTimeSearch, &kSearch,
    &kNextSpace,        &kLeft,           &kTop,           &kWidth,          &kHeight,
    &kEditor,           &kFontName,       &kFontSize,      &kFontBold,       &kFontItalic,
    &kFontUnderline,    &kFontStrikethru, &kFontForeColor, &kFontBkColor,    &kLzhDispSet,
    &kLzhAfterLzh,      &kViewerLeft,     &kViewerTop,     &kViewerWidth,    &kViewerHeight,
    &kLogFontName,      &kLogFontSize,    &kLogFontBold,   &kLogFontItalic,  &kLogFontUnderline,
    &kLogFontForeColor, &kLogBkColor,     &kMaximized,     &kLanguage,
};

// The key of the named entry, names compared without regard to ASCII case;
// nothing for an entry the programs do not use.
const SettingKey* Find(std::u16string_view section, std::u16string_view entry);

// A key for an entry named at run time (zvk settings): the names as given,
// read whole when the programs read that entry whole, otherwise cut.
SettingKey Named(std::u16string_view section, std::u16string_view entry);

}  // namespace zvk::setting
