#pragma once
// The history file: one line per record in the TAB layout ("original") or
// the CSV layout ("csv"), CP932 with CR LF. The main file "logdata.zvk" has
// no header; a split file (".DLO") starts with one header line.
#include <array>
#include <filesystem>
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
  // Record lines past the table's 1300 rows: kept so that saving the table
  // writes them back after it instead of shortening the file. They belong to
  // current_file; code that makes another file current deals with them.
  std::vector<RecordTexts> surplus;
};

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
// The top row goes to the newest records: 1 while they all fit, otherwise
// RecordCount - (RowsInView - 5) rounded half away from zero, at least 1.
FileStatus LoadHistoryFile(HistoryTable& table, HistoryFileState& state,
                           const std::filesystem::path& save_dir, const Settings& settings,
                           UserInterface& ui);

// Every empty record cell becomes one blank; the progress bar moves every
// 20th row.
void ConvertOldHistory(HistoryTable& table, UserInterface& ui);

// [File] ChangeWin32: whether the one-time conversion is done (the value
// contains "OK"), and marking it done.
bool ReadHistoryConverted(const Settings& settings);
FileStatus WriteHistoryConverted(Settings& settings);

// Writes the table (and state.surplus after it) to save_dir + current_file
// in `style`, with the split-file header when the file is not the main one,
// then [File] SaveStyle through `settings`, which keeps a failure of that
// write for its caller to report. No records: nothing is written. A failure
// of the history write is shown to the user (which file, why) and returned;
// the old file stays whole. `follower`, a file staged to go with the
// history, is put in place right after it, before anything else, and left
// staged when the history is not written; its outcome is its own status.
FileStatus SaveHistoryFile(const HistoryTable& table, const HistoryFileState& state,
                           const std::filesystem::path& save_dir, SaveStyle style,
                           SettingsWriter& settings, UserInterface& ui,
                           StagedFile* follower = nullptr);

}  // namespace zvk
