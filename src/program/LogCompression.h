// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the compression dialog decides, so that its window only shows and
// forwards: which logs it lists, what its archive is named, and its O K,
// which packs the chosen logs into one LZH archive, deletes them afterwards
// when asked, and keeps the start-up reminder's setting
// (program/ArchiveReminder.h). The archive work itself is zvk_archive's
// (AddToArchive, CheckArchiveHolds), called with the paths as they are.
//
// O K is three steps, all called by the dialog: PrepareCompression on the
// dialog's thread (the archive's name, its directory, what to pack), then
// PackLogs (program/LogPacking.h), which needs no user and so may run on a
// thread of its own, then FinishCompression on the dialog's thread again
// (what the packing did for the program's state, its message, the
// settings). The dialog shows what the last step returns.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/FileStatus.h"
#include "common/UserInterface.h"
#include "program/ArchiveDialogs.h"
#include "program/ArchiveReminder.h"
#include "program/LogPacking.h"

namespace zvk {

struct AppState;

// The compression dialog's file list: the regular files of `directory`
// matching `pattern` (without regard to case), ascending as the search
// directory's list; none when it cannot be read. Unlike the log lists it
// shows names the searched-log file cannot hold (a double quote in the
// name), since such a log packs like any other.
std::vector<std::u16string> CompressDialogFiles(std::u16string_view directory,
                                                std::u16string_view pattern);

// "参照": the archive name box takes the chosen name cut before its first
// "." of the file name, with ".LZH"; a name without "." as it is.
std::u16string ArchiveNameFromBrowse(std::u16string_view chosen);

// The archive O K writes: the typed name (a path when it holds a "/", else
// a name in `directory`), or the current entry's name when nothing is
// typed; cut before the first "." of its file name, and ".LZH" added.
std::u16string ArchiveFileFor(std::u16string_view typed, std::u16string_view directory,
                              std::u16string_view current_entry);

// What O K of the compression dialog works on.
struct CompressRequest {
  std::u16string directory;              // the directory the file list shows
  std::vector<std::u16string> selected;  // the list's selected names, in list order
  std::u16string current;                // the list's current entry (clicked last)
  bool current_selected = false;
  std::u16string archive_name;  // the archive name box, as typed
  ArchiveSettings settings;
};

enum class CompressOutcome {
  kSettingsSaved,  // nothing was packed; the settings were saved: close
  kPacked,         // packed (and deleted when asked), settings saved: close
  kStay,           // packing failed, or its archive did not check: stay open
  kClosed,         // cancelled or an error of the table: close without saving
};

// What a packing did, for its closing message.
struct PackingSummary {
  std::u16string archive;  // its path
  std::size_t packed = 0;  // logs written into it
  bool delete_after = false;
  std::size_t deleted = 0;
  std::vector<std::u16string> kept;     // changed after the read-back, so not deleted
  std::vector<std::u16string> unnamed;  // not packed: the archive cannot hold their names
};
// LogsPacked, then with deletion LogsDeleted (or kNoLogDeleted) and the
// kept logs after kLogsChangedKept, one a line; last the logs left out for
// their names after kLogsNotPackedForName. Titled kTitleMessage;
// kTitleCaution with the question icon when a log was kept or left out.
ArchivingMessage PackingMessage(const PackingSummary& summary);

struct CompressResult {
  CompressOutcome outcome = CompressOutcome::kStay;
  // What the dialog shows at the end (a packing that went through); the
  // failures on the way are shown as they come.
  std::optional<ArchivingMessage> message;
};

// O K's first step. Without a selected log: the name box empties
// (`archive_name` is cleared), the settings are saved, and O K has ended.
// Otherwise the archive's name and directory are worked out (an empty name
// box names it after the current entry, or after the first selected log
// when the current entry is not selected, its last click having deselected
// it); a missing directory is offered for creation (declined, or failing
// with the failure table's message: O K has ended, closing without saving).
// What is left is the packing of the selected logs, for PackLogs.
struct CompressPreparation {
  std::optional<CompressResult> ended;  // O K ended here; else pack `packing`
  LogPacking packing;
  std::u16string archive;  // the archive's path, for the closing message
};
CompressPreparation PrepareCompression(CompressRequest& request, AppState& state,
                                       UserInterface& ui);

// O K's last step, with what PackLogs did. A shut-down while packing:
// nothing more is shown or saved. A packing that failed says
// kArchiverFailed with the reason on a second line (a damaged archive:
// where) and stays. With deletion asked for, an archive that did not hold
// every log byte for byte says kArchiveNotChecked with the reason below and
// stays (nothing was deleted); a deletion that failed ends with the failure
// table's message and closes without saving. A deleted log that was the
// designated log (target_log_file) is designated no more; `recounting` is
// told, then the search path's logs are listed again (RelistLogFiles), the
// settings saved, and the result carries PackingMessage (the kept logs
// named there). A listing that failed was told by the listing and closes
// without saving, with PackingMessage.
CompressResult FinishCompression(const CompressRequest& request,
                                 const CompressPreparation& prepared, const PackingResult& packed,
                                 AppState& state, UserInterface& ui,
                                 const std::function<void()>& recounting = {});

// The failure table's message for an error on `path`; nothing for errors
// the table passes over.
std::optional<std::u16string> CompressFailureMessage(const FileStatus& status,
                                                     std::u16string_view path);

}  // namespace zvk
