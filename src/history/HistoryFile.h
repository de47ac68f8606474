// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history file: one line per record in the TAB layout ("original") or
// the CSV layout ("csv"), CP932 with CR LF. The main file "logdata.zvk" has
// no header; a split file (".DLO") starts with one header line.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/FileStatus.h"
#include "history/SaveStyle.h"

namespace zvk {

class HistoryTable;
class Settings;
class SettingsWriter;
class StagedFile;
class UserInterface;

inline constexpr std::u16string_view kMainHistoryFile = u"/logdata.zvk";

// One record line's eight texts in the file's column order.
using RecordTexts = std::array<std::u16string, 8>;

// What the table belongs to, beside the table itself.
struct HistoryFileState {
  // The file the table belongs to: "/logdata.zvk" or "/<name>.DLO".
  std::u16string current_file{kMainHistoryFile};
  // Records of current_file that the table does not show and that stand
  // before the table's in the file: those a split save put into the file
  // the table belongs to (the whole table, or rows saved into the table's
  // own file). Saving the table writes them first, so no write of the table
  // drops them. By field ([f - 1] is field f), so that a new column order
  // leaves them right.
  std::vector<RecordTexts> kept;
  // Record lines past the table's 1300 rows: kept so that saving the table
  // writes them back after it instead of shortening the file. They belong to
  // current_file; code that makes another file current deals with them.
  std::vector<RecordTexts> surplus;

  // When the table last matched its file: the table's Revision() and the
  // file's path at the last read or write. None: not known to match.
  struct OnDisk {
    std::uint64_t revision = 0;
    std::filesystem::path path;
  };
  std::optional<OnDisk> on_disk;

  // Set when the main history was read in the order it was written in,
  // which [ColItem] does not name (a write of the two was cut short): the
  // settings are to follow the table's layout.
  bool settings_order_stale = false;

  // The main history that could not be read at start-up (refused, a FIFO, a
  // directory): the table is kept apart from it, and no write of the table
  // ever replaces it (SaveHistoryFile fails as a write would).
  struct Unreadable {
    std::filesystem::path path;
    FileStatus status;
  };
  std::optional<Unreadable> unreadable;
};

// Whether the table holds something save_dir's current_file does not: it
// changed since it was last read or written, or its file is another one now
// (a new save directory, another current file).
bool HistoryChanged(const HistoryTable& table, const HistoryFileState& state,
                    const std::filesystem::path& save_dir);
// The table matches save_dir's current_file as it is now.
void MarkHistoryOnDisk(const HistoryTable& table, HistoryFileState& state,
                       const std::filesystem::path& save_dir);

// A table row's texts by field, and a record by field in the table's
// display order.
RecordTexts FieldTextsOfRow(const HistoryTable& table, int row);
RecordTexts InDisplayOrder(const HistoryTable& table, const RecordTexts& by_field);

// The text of the history file the table is saved as: the split-file header
// when current_file is not the main one, then state.kept, the table's
// records and state.surplus, one line each in `style`, every line ending in
// CR LF.
std::u16string HistoryFileText(const HistoryTable& table, const HistoryFileState& state,
                               SaveStyle style);

// "ダウンロード履歴  " followed by the current history file.
std::u16string HistoryTitle(std::u16string_view current_file);

// The style of a history file by its first line.
SaveStyle DetectHistoryStyle(std::u16string_view first_line);

// The records of a history file's text, in file order: the TAB layout gives
// the quoted text split at TABs (missing parts empty, parts past the eighth
// dropped), the CSV layout the first eight quoted items of each line (fewer
// leave the rest empty). Lines end in CR LF, CR or LF; a blank line is no
// record. The texts come out as CellText, ready for the table.
std::vector<RecordTexts> ParseHistoryText(std::u16string_view text, SaveStyle style);

// One record line (without its line end) in the given style.
std::u16string RecordLine(const RecordTexts& texts, SaveStyle style);
// The split-file header: a quoted "original," / "csv," and the captions of
// display columns 1..8, each followed by ",".
std::u16string SplitHeaderLine(const HistoryTable& table, SaveStyle style);

// Fills the empty table from save_dir + "/logdata.zvk": progress and phase
// text through ui, the scroll to the newest records, the one-time
// conversion when [File] ChangeWin32 lacks "OK", and the window title.
// On a missing file or directory it stops with the table empty and returns
// the not-found status; an unreadable file returns the read's status,
// without a message and without scroll, conversion or title. An empty file
// (no line) is an empty history that loaded. More than 1300 records: the first
// 1300 are shown, the rest kept in state.surplus, and the user is told once.
// The table counts as on disk as read, before the conversion, so that a
// converted history is written back. A history written in another column
// order than the table's is read in that order (ReadInWrittenOrder).
// The top row goes to the newest records (NewestTopRow).
FileStatus LoadHistoryFile(HistoryTable& table, HistoryFileState& state,
                           const std::filesystem::path& save_dir, const Settings& settings,
                           UserInterface& ui);

// The top row that shows the newest records at the table's height: 1 while
// they all fit, otherwise RecordCount - (RowsInView - 5) rounded half away
// from zero, at least 1.
int NewestTopRow(const HistoryTable& table);

// Every empty record cell becomes one blank; the progress bar moves every
// 20th row.
void ConvertOldHistory(HistoryTable& table, UserInterface& ui);

// [File] ChangeWin32: whether the one-time conversion is done (the value
// contains "OK"), and marking it done.
bool ReadHistoryConverted(const Settings& settings);
FileStatus WriteHistoryConverted(Settings& settings);

// Writes HistoryFileText to save_dir + current_file, then [File] SaveStyle
// (when it does not say `style` already) through `settings`, which keeps a
// failure of that write for its caller to report. No records in the table:
// nothing is written. Either way the table then counts as on disk
// (MarkHistoryOnDisk). A failure of the history write is shown to the user
// (which file, why) and returned; the old file stays whole. `follower`, a
// file staged to go with the history, is put in place right after it,
// before anything else, and left staged when the history is not written;
// its outcome is its own status. A main history that could not be read
// (state.unreadable) is not written over: that fails with its status, told
// as a failed write. The main history's column order is
// recorded beside it (history/WrittenOrder.h) right before it is renamed.
FileStatus SaveHistoryFile(const HistoryTable& table, HistoryFileState& state,
                           const std::filesystem::path& save_dir, SaveStyle style,
                           SettingsWriter& settings, UserInterface& ui,
                           StagedFile* follower = nullptr);

}  // namespace zvk
