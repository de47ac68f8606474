// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Switching the table between the main history and a split file of the save
// directory. The table is written back to its own file first; the new file
// is read whole before the table is emptied, so a failure on either side
// leaves the table and the file it belongs to as they were.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryFile.h"
#include "history/SaveStyle.h"

namespace zvk {

class ColumnLayout;
class HistoryTable;
class Settings;
class UserInterface;

// The names in the save directory that end in ".DLO" in any letter case,
// sorted.
std::vector<std::u16string> ListSplitFiles(const std::filesystem::path& save_dir);

// A split file's contents: its header text when the first item holds
// "DL年月日", and its records. Without a header every line is a record in
// the TAB layout; with one, a header naming "original" means the TAB
// layout and any other the CSV layout.
struct SplitFileContents {
  std::optional<std::u16string> header;
  std::vector<RecordTexts> records;
};
SplitFileContents ParseSplitFileText(std::u16string_view text);

// Puts the fields of freshly read records under the captions of `columns`:
// the file's caption of each position comes from its header (past the
// style word, the next eight comma-ended parts) or, without a header, is
// the default caption of that field. A display column whose caption differs
// from the file's at its position takes the position with its caption; one
// whose caption the file does not have keeps what was read. Without a
// header every empty field becomes one blank.
void ArrangeLoadedColumns(const ColumnLayout& columns, const std::optional<std::u16string>& header,
                          std::vector<RecordTexts>& records);

enum class ReadHistoryResult { kKeepDialog, kClose };

// The read dialog's OK: reads split file `name` (none when no name was
// chosen) of save_dir into the table. Leaving the main history stores
// [ColItem] and writes the table back without asking; leaving a split file
// asks whether to write it back. Only a table that holds something its file
// does not (HistoryChanged) is written. A failure of that write, or of the
// read, is reported and leaves the table on its file. The table read counts
// as on disk.
ReadHistoryResult ReadSavedHistory(HistoryTable& table, HistoryFileState& state,
                                   const std::filesystem::path& save_dir, SaveStyle style,
                                   Settings& settings, const std::optional<std::u16string>& name,
                                   UserInterface& ui);

// The read dialog's "Default": from a split file back to the main history,
// whose column layout comes back from [ColItem]; the split file is written
// back as by ReadSavedHistory. A missing main file is an empty history.
void ReturnToMainHistory(HistoryTable& table, HistoryFileState& state,
                         const std::filesystem::path& save_dir, SaveStyle style, Settings& settings,
                         UserInterface& ui);

// After a read: row 1 on top while the records fit the view, otherwise the
// last records in view.
void ScrollAfterRead(HistoryTable& table);

}  // namespace zvk
