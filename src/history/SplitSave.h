// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving records in a split file (".DLO") of the save directory: the name
// rules, the overwrite question, the file, and what the table does after.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "history/HistoryFile.h"
#include "history/SaveStyle.h"

namespace zvk {

class HistoryTable;
class UserInterface;

enum class SplitNameCheck {
  kAccepted,
  kMissing,           // empty, or the extension alone
  kInvalid,           // a "\", "/" or a further "." before the extension
  kExtensionMissing,  // no ".DLO" in it
};

// The name rule of split files: at least one character that is neither
// "\", "/" nor ".", then ".DLO" in any letter case. A "/" anywhere is
// refused as invalid: a typed name never leads out of the save directory.
SplitNameCheck CheckSplitFileName(std::u16string_view name);
// The message for a name that is not accepted.
std::u16string_view SplitNameMessage(SplitNameCheck check);

// The name under which the save directory already holds `name`, compared
// without regard to letter case; none when it holds no such file.
std::optional<std::u16string> ExistingSplitFileName(const std::filesystem::path& save_dir,
                                                    std::u16string_view name);

// The split file of records first_row..last_row: the header line, then one
// record line each in `style`, every line ending in CR LF.
std::u16string SplitFileText(const HistoryTable& table, int first_row, int last_row,
                             SaveStyle style);

// What the split-save dialog's OK asks for.
struct SplitSaveRequest {
  std::u16string name;        // as typed
  bool selected_part = true;  // "選択部分の保存"; false: "全ての保存"
  int first_row = 1;          // the selection's rows
  int last_row = 1;
};

enum class SplitSaveResult {
  kKeepDialog,  // a name or range message was shown; the dialog stays
  kSaved,
  kDeclined,  // the overwrite question was answered Cancel
  kFailed,    // the write failed and was reported; the table is unchanged
};

// The dialog's OK: checks the name and the range, then saves the whole
// history (the table empties and belongs to the new file, whose name
// becomes state.current_file and the window title; the saved records stay
// in that file as state.kept, ahead of what the table gains later) or the
// selected rows (removed from the table afterwards). Rows saved into the
// file the table belongs to join state.kept instead of replacing the file,
// which is written whole: no record of it is lost. An existing file of that
// name is overwritten only after the user agreed, under its own name. The
// file is written atomically; the table changes only after it is in place.
SplitSaveResult RunSplitSave(HistoryTable& table, HistoryFileState& state,
                             const std::filesystem::path& save_dir, SaveStyle style,
                             const SplitSaveRequest& request, UserInterface& ui);

}  // namespace zvk
