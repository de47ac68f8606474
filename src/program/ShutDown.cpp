// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ShutDown.h"

#include <cstdlib>
#include <iostream>

#include "common/CommonTexts.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
#include "history/SaveDirectory.h"
#include "history/Sort.h"
#include "program/AppState.h"
#include "program/MainWindowPort.h"
#include "program/ProgramTexts.h"
#include "program/TableAppearance.h"
#include "program/WindowPlacement.h"
#include "scan/LogFiles.h"
#include "scan/SearchedLogs.h"

namespace zvk {

namespace {

// Nobody may be there to answer: messages go to stderr, answers are OK.
class UnattendedUserInterface : public SilentUserInterface {
 public:
  MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title, MessageIcon,
                            MessageButtons) override {
    std::cerr << "ZOVEKA: " << ToUtf8(title) << ": " << ToUtf8(text) << "\n";
    return MessageAnswer::kOk;
  }
};

std::filesystem::path UnattendedRescueDirectory() {
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : "/tmp") / "ZOVEKA-rescue";
}

// The history could not be written to the save directory: find it another
// place, and make that place the save directory so the next start finds it.
// True when the history was written there.
bool RescueHistory(AppState& state, MainWindowPort& window, UserInterface& ui,
                   SettingsWriter& settings, ShutDownMode mode) {
  for (;;) {
    std::filesystem::path dir;
    if (mode == ShutDownMode::kUnattended) {
      dir = UnattendedRescueDirectory();
      std::error_code ec;
      std::filesystem::create_directories(dir, ec);
    } else {
      if (ui.ShowMessage(msg::kAskRescueHistory, msg::kTitleConfirm, MessageIcon::kQuestion,
                         MessageButtons::kOkCancel) != MessageAnswer::kOk) {
        return false;
      }
      auto chosen = window.AskRescueDirectory();
      if (!chosen) return false;
      dir = *chosen;
    }
    if (SaveHistoryFile(state.table, state.history, dir, state.save_style, settings, ui).ok()) {
      state.save_dir_setting =
          dir == state.OriginalDirectory() ? std::u16string(kProgramDirectoryWord) : FromPath(dir);
      return true;
    }
    if (mode == ShutDownMode::kUnattended) {
      ui.ShowMessage(msg::kHistoryNotSaved, msg::kTitleError, MessageIcon::kStop,
                     MessageButtons::kOk);
      return false;
    }
  }
}

}  // namespace

void RunShutDown(AppState& state, MainWindowPort& window, UserInterface& interactive_ui,
                 ShutDownMode mode) {
  UnattendedUserInterface unattended_ui;
  UserInterface& ui = mode == ShutDownMode::kUnattended ? unattended_ui : interactive_ui;

  state.ended = true;
  // A search run in the middle of a log: its records leave the table and
  // the run ends where it is when this returns.
  state.search_run.Abandon(state.table);
  window.CloseHelp();

  // Every record is written, in this order, even after a failure; the user
  // hears of the first failure only. Records this run never read stay as
  // they are stored.
  Settings& s = state.settings;
  SettingsWriter w(s);
  const RecordsRead& read = state.read;

  // The searched-log list says whose records are in the history: it goes in
  // place only after the history was written, right after it.
  bool history_written = false;
  if (read.history && !HistoryChanged(state.table, state.history, state.SaveDirectory())) {
    // The file holds the table already (written since the last change, or
    // never changed): rewriting it could only lose what the table cannot
    // hold.
    history_written = true;
    if (read.searched_logs) SaveSearchedLogList(state.SaveDirectory(), state.log_lists, ui);
  } else if (read.history) {
    StagedFile list;
    if (read.searched_logs) list = StageSearchedLogList(state.SaveDirectory(), state.log_lists);
    if (SaveHistoryFile(state.table, state.history, state.SaveDirectory(), state.save_style, w, ui,
                        &list)
            .ok()) {
      history_written = true;
      if (read.searched_logs) PutSearchedLogListInPlace(list, ui);
    } else {
      list = StagedFile();  // it belongs beside the history that was not written
      history_written = RescueHistory(state, window, ui, w, mode);
      if (history_written && read.searched_logs) {
        SaveSearchedLogList(state.SaveDirectory(), state.log_lists, ui);
      }
    }
  }

  if (read.search_path) w.Keep(WriteSearchPathSetting(s, state.search_path));
  if (read.window) {
    w.Keep(WriteMainWindowPlacement(s, window.WindowPlacement()));
    w.Keep(WriteMainWindowMaximized(s, window.WindowMaximized()));
  }
  if (read.columns) w.Keep(WriteColumnLayout(s, state.table));
  if (history_written) w.Keep(WriteHistoryConverted(s));
  if (read.window) w.Keep(WriteTableAppearance(s, window.Appearance()));
  if (read.sort) w.Keep(WriteSortSetting(s, state.sort));
  if (read.save_dir) w.Keep(WriteSaveDirSetting(s, state.save_dir_setting));

  if (!w.FirstFailure().ok()) {
    ui.ShowMessage(msg::FileFailure(msg::kSettingsNotWritten, w.FirstFailure()), msg::kTitleError,
                   MessageIcon::kStop, MessageButtons::kOk);
  }
}

}  // namespace zvk
