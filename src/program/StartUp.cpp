// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/StartUp.h"

#include <cerrno>

#include "common/CommonTexts.h"
#include "common/ProgramPaths.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
#include "history/HistoryLock.h"
#include "history/SaveDirectory.h"
#include "history/SaveStyle.h"
#include "history/Sort.h"
#include "program/AppState.h"
#include "program/ExternalViewer.h"
#include "program/MainWindowPort.h"
#include "program/ProgramTexts.h"
#include "program/SaveDestination.h"
#include "program/TableAppearance.h"
#include "program/WindowPlacement.h"
#include "scan/LogFiles.h"
#include "scan/ScanTexts.h"
#include "scan/SearchRun.h"
#include "scan/SearchedLogs.h"

namespace zvk {

// Fills AppState from the settings and the save directory, one function per step, with the window
// told what to show. Once a part is in place its flag in state.read is set, and the shut-down
// writes back only flagged parts, so a flag set too early would let initial values overwrite
// stored ones. Messages, event handling and the search command can let a shut-down run in between,
// which is why state.ended is tested after them. LoadHistoryAndLogLists takes the history lock
// through LockHistoryOfRun before it reads the history, and GoOnWithoutHistory picks up from the
// failure it returns.
std::u16string SplashMessage(const AppState& state) {
  std::u16string text(msg::kLastSearchPrefix);
  text += ReadLastTimeSearch(state.settings).substr(0, 10);
  return text;
}

// Must run before LoadHistoryAndLogLists, which rewrites a stale column order in the settings only
// when read.columns is set.
void SetUpTableColumns(AppState& state) {
  SetUpColumns(state.settings, state.table);
  state.read.columns = true;
}

void ApplyStartUpSettings(AppState& state, MainWindowPort& window) {
  const Settings& s = state.settings;
  const TwipsRect screen = window.ScreenTwips();
  window.PlaceWindow(ReadMainWindowPlacement(s, screen.width, screen.height));
  if (ReadMainWindowMaximized(s)) window.MaximizeWindow();

  state.save_style = ReadSaveStyleSetting(s);
  window.ShowSaveStyle(state.save_style);

  // Starts from what the window shows now, so a missing background colour keeps the present one.
  TableAppearance appearance = window.Appearance();
  if (ReadTableAppearance(s, appearance)) window.ApplyAppearance(appearance);

  state.external_viewer = ReadExternalViewer(s);
  state.read.window = true;
}

FileStatus LoadHistoryAndLogLists(AppState& state, UserInterface& ui) {
  // The listing may show a message and let events run: a shut-down there
  // must find the setting read, or it would store the initial empty one.
  const std::u16string search = ReadSearchPathSetting(state.settings);
  state.search_path = search;
  state.read.search_path = true;
  if (!search.empty()) ListLogFiles(state.search_path, state.log_lists, ui);
  // Ending is no failure, so Ok comes back here with the later read flags unset; the caller must
  // test state.ended to tell this from a finished load.
  if (state.ended) return FileStatus::Ok();

  state.save_dir_setting = ReadSaveDirSetting(state.settings);
  state.read.save_dir = true;
  if (!LockHistoryOfRun(state)) {
    // The status carries only a code and the lock file's path; the words for the user are in
    // state.history_refused.
    return FileStatus::FromErrno(EWOULDBLOCK, JoinPath(state.SaveDirectory(), kHistoryLockFile));
  }
  // Stays between the lock and the load: the save directory must not be touched unlocked, and the
  // load must see the result.
  if (IsProgramDirectorySetting(state.save_dir_setting)) {
    CarryOverOldHistory(state.program_dir, state.OriginalDirectory(), ui);
    if (state.ended) return FileStatus::Ok();
  }

  // A missing history file, save directory or ReadFile.zvk: nothing says
  // which logs were searched, so every listed one is taken.
  auto missing = [&](const FileStatus& status) {
    // Any other failure passes through with read.searched_logs unset, so the list on disk is not
    // written back.
    if (!status.IsNotFound()) return status;
    TakeAllLogsAsUnscanned(state.log_lists);
    state.read.searched_logs = true;
    return FileStatus::Ok();
  };

  FileStatus loaded =
      LoadHistoryFile(state.table, state.history, state.SaveDirectory(), state.settings, ui);
  if (state.ended) return FileStatus::Ok();
  // A missing file counts as an empty history that was read. Any other failure returns with
  // read.history unset, the state GoOnWithoutHistory acts on.
  if (!loaded.ok() && !loaded.IsNotFound()) return loaded;
  state.read.history = true;
  LoadGivenDownloads(state.SaveDirectory(), state.log_lists);
  if (!loaded.ok()) return missing(loaded);
  if (state.history.settings_order_stale && state.read.columns) {
    // The table shows the history's own order now; [ColItem] follows it,
    // so that the two agree again from here on.
    if (WriteColumnLayout(state.settings, state.table).ok()) {
      // Cleared only after a successful write; a failed one leaves the flag standing.
      state.history.settings_order_stale = false;
    }
  }

  ui.SetPhaseText(msg::kPhaseCheckingLogs);
  ui.LetEventsRun();
  if (state.ended) return FileStatus::Ok();
  FileStatus listed = LoadSearchedLogList(state.SaveDirectory(), state.log_lists, ui);
  if (!listed.ok()) return missing(listed);
  state.read.searched_logs = true;
  return FileStatus::Ok();
}

void GoOnWithoutHistory(AppState& state, const FileStatus& unreadable, UserInterface& ui) {
  // A history already read means that only the searched-log list failed, so nothing is said.
  if (unreadable.ok() || state.read.history || state.ended) return;
  ui.ShowMessage(msg::FileFailure(msg::kHistoryReadFailed, unreadable), msg::kTitleError,
                 MessageIcon::kStop, MessageButtons::kOk);
  if (state.ended) return;
  const std::filesystem::path save_dir = state.SaveDirectory();
  state.history.unreadable =
      HistoryFileState::Unreadable{JoinPath(save_dir, kMainHistoryFile), unreadable};
  // The empty table is what this run has of the file: a change is what
  // the shut-down must find a place for.
  MarkHistoryOnDisk(state.table, state.history, save_dir);
  // read.searched_logs stays unset on purpose here: setting it would let the shut-down replace
  // ReadFile.zvk.
  TakeAllLogsAsUnscanned(state.log_lists);
  state.read.history = true;
}

bool LockHistoryOfRun(AppState& state) {
  const std::filesystem::path save_dir = state.SaveDirectory();
  FileLock lock = LockHistory(save_dir);
  state.history_refused = HistoryLockRefusal(lock, save_dir);
  if (!state.history_refused.empty()) return false;
  // Moved into the state to outlive this function; a refused lock is dropped on return instead.
  state.history_lock = std::move(lock);
  return true;
}

void RunRequestedSearch(AppState& state, const StartUpCommands& commands, UserInterface& ui) {
  if (!ReadSearchRequested(state.settings)) return;
  if (commands.search) commands.search();
  // Leaves the request stored when the program is ending, so the next start finds it again.
  if (state.ended) return;
  const FileStatus answered = WriteSearchRequested(state.settings, false);
  if (!answered.ok()) {
    ui.ShowMessage(msg::FileFailure(msg::kSettingsNotWritten, answered), msg::kTitleError,
                   MessageIcon::kStop, MessageButtons::kOk);
  }
}

void RestoreSortSetting(AppState& state, MainWindowPort& window) {
  const SortSetting stored = ReadSortSetting(state.settings);
  ApplySortSetting(stored, state.sort);
  window.ShowSortState(stored.ascending, stored.kind);
  state.read.sort = true;
}

}  // namespace zvk
