// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program-wide state of ZOVEKA, created once at start-up and passed to every
// window and procedure that needs it. Nothing here is global.
#include <filesystem>
#include <string>

#include "common/Settings.h"
#include "history/HistoryFile.h"
#include "history/HistoryLock.h"
#include "history/HistoryTable.h"
#include "history/SaveDirectory.h"
#include "history/SaveStyle.h"
#include "history/Sort.h"
#include "program/HistoryWriteBack.h"
#include "program/UndoStack.h"
#include "scan/LogFiles.h"
#include "scan/SearchRun.h"

namespace zvk {
class SearchDisplay;
class UserInterface;
}  // namespace zvk

namespace zvk {

// The stored records this run has read. A shut-down writes back only these,
// so one that comes early in the start-up leaves the rest exactly as stored.
struct RecordsRead {
  bool columns = false;        // [ColItem]
  bool window = false;         // the window's placement and the table's look
  bool search_path = false;    // [File] SearchFile
  bool save_dir = false;       // [File] SaveDir
  bool history = false;        // the history file: loaded, missing or empty
  bool searched_logs = false;  // ReadFile.zvk: loaded, or every log taken as unscanned
  bool sort = false;           // [File] SortType
};

struct AppState {
  AppState(std::filesystem::path settings_path, std::filesystem::path program_dir)
      : settings(std::move(settings_path)), program_dir(std::move(program_dir)) {}

  Settings settings;
  // Where the executable, the help file and the warning sound live.
  std::filesystem::path program_dir;

  HistoryTable table;
  HistoryFileState history;
  // [File] SaveDir as the user chose it: "Original" or a directory path.
  std::u16string save_dir_setting{kProgramDirectoryWord};
  SaveStyle save_style = SaveStyle::kTab;
  // The search directory joined with one pattern; empty when none is set.
  std::u16string search_path;
  // One designated log; empty when none is set.
  std::u16string target_log_file;
  // Program path of the external log viewer; empty for the built-in viewer.
  std::u16string external_viewer;
  // The listed, searched and unscanned logs, and the counts the status bar shows.
  LogLists log_lists;
  // Sort kind and direction as the menus show them, and the kind-changed mark.
  SortState sort;
  // The edits of the table that Ctrl+Z can take back.
  UndoStack undo;
  // Writes the history and the searched-log list soon after they change.
  HistoryWriteBack write_back;

  // The lock of the save directory's history, held for the run
  // (LockHistoryOfRun); history_refused says why it could not be had.
  FileLock history_lock;
  std::u16string history_refused;

  RecordsRead read;
  // The search run going on, for a shut-down that comes in its middle.
  SearchRunControl search_run;
  // The shut-down has run: the program is ending and does nothing more.
  bool ended = false;

  std::filesystem::path SaveDirectory() const;
  // Where the history files live when [File] SaveDir is "Original": the
  // program's directory, or the user's data directory when the program's
  // directory is not the user's to write (OriginalSaveDirectory).
  std::filesystem::path OriginalDirectory() const;
};

// A search run over the state, shown through `display`, under the state's
// control so that a shut-down can end it.
SearchRunContext SearchRunOver(AppState& state, UserInterface& ui, SearchDisplay& display);

}  // namespace zvk
