// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/HistoryWriteBack.h"

#include "common/CommonTexts.h"
#include "common/FileIo.h"
#include "common/Settings.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
#include "history/HistoryTexts.h"
#include "program/AppState.h"
#include "program/ColumnOrder.h"
#include "scan/ScanTexts.h"
#include "scan/SearchedLogs.h"

namespace zvk {

void HistoryWriteBack::Start(const AppState& state) {
  started_ = true;
  due_.reset();
  searched_on_disk_ = state.log_lists.searched;
  given_on_disk_ = state.log_lists.given;
  searched_path_ = SearchedLogFilePath(state.SaveDirectory());
  stored_column_order_ = ColumnOrderOf(state.table);
  // [ColItem] still names another order than the history's: unknown here,
  // so the next write of the history writes it.
  if (state.history.settings_order_stale) stored_column_order_.clear();
}

bool HistoryWriteBack::SearchedLogsChanged(const AppState& state,
                                           const std::filesystem::path& save_dir) const {
  if (!state.read.searched_logs) return false;
  // An empty list is never written (the file stays as it is).
  const LogLists& lists = state.log_lists;
  if (lists.searched.empty() && lists.given.empty()) return false;
  return lists.searched != searched_on_disk_ || lists.given != given_on_disk_ ||
         SearchedLogFilePath(save_dir) != searched_path_;
}

bool HistoryWriteBack::Changed(const AppState& state) const {
  if (!started_ || !state.read.history) return false;
  const std::filesystem::path save_dir = state.SaveDirectory();
  return HistoryChanged(state.table, state.history, save_dir) ||
         SearchedLogsChanged(state, save_dir);
}

std::optional<HistoryWriteBack::Clock::time_point> HistoryWriteBack::NoteChange(
    const AppState& state, Clock::time_point now) {
  if (state.ended || !Changed(state)) {
    due_.reset();
    return std::nullopt;
  }
  if (!due_) due_ = now + kDelay;
  return due_;
}

bool HistoryWriteBack::WriteIfDue(AppState& state, UserInterface& ui, Clock::time_point now) {
  if (!due_ || now < *due_ || state.search_run.running) return false;
  WriteNow(state, ui);
  return true;
}

bool HistoryWriteBack::WriteNow(AppState& state, UserInterface& ui) {
  due_.reset();
  if (state.ended || !started_ || !state.read.history) return true;

  const std::filesystem::path save_dir = state.SaveDirectory();
  const bool history_changed = HistoryChanged(state.table, state.history, save_dir);
  const bool list_changed = SearchedLogsChanged(state, save_dir);
  if (!history_changed && !list_changed) return true;
  StagedFile list;
  if (list_changed) list = StageSearchedLogList(save_dir, state.log_lists);

  // The messages of the writes themselves would come once a second; they
  // are told here, once each.
  SilentUserInterface quiet;
  SettingsWriter settings(state.settings);
  bool all_written = true;
  if (history_changed) {
    const FileStatus history = SaveHistoryFile(state.table, state.history, save_dir,
                                               state.save_style, settings, quiet, &list);
    if (history.ok()) {
      Forget(Target::kHistory);
    } else {
      Tell(Target::kHistory, history, ui);
      // The list stays as it was: it goes only beside its history.
      return false;
    }
  } else {
    list.PutInPlace();
  }

  if (list.status().ok()) {
    searched_on_disk_ = state.log_lists.searched;
    given_on_disk_ = state.log_lists.given;
    searched_path_ = SearchedLogFilePath(save_dir);
    Forget(Target::kSearchedLogs);
  } else {
    Tell(Target::kSearchedLogs, list.status(), ui);
    all_written = false;
  }

  // A main history has no header: the next start reads it by [ColItem], so
  // the two must agree.
  if (history_changed && state.read.columns && state.history.current_file == kMainHistoryFile) {
    std::vector<std::u16string> order = ColumnOrderOf(state.table);
    if (order != stored_column_order_) {
      // The eight entries reach the file in one write, with the others.
      settings.Keep(WriteColumnLayout(state.settings, state.table));
      if (settings.FirstFailure().ok()) stored_column_order_ = std::move(order);
    }
  }
  if (settings.FirstFailure().ok()) {
    Forget(Target::kSettings);
  } else {
    Tell(Target::kSettings, settings.FirstFailure(), ui);
    all_written = false;
  }
  return all_written;
}

void HistoryWriteBack::Tell(Target target, const FileStatus& status, UserInterface& ui) {
  if (!told_.emplace(target, status.kind, status.sys_errno).second) return;
  std::u16string_view what = msg::kSettingsNotWritten;
  if (target == Target::kHistory) what = msg::kHistorySaveFailed;
  if (target == Target::kSearchedLogs) what = msg::kSearchedLogSaveFailed;
  ui.ShowMessage(msg::FileFailure(what, status), msg::kTitleError, MessageIcon::kStop,
                 MessageButtons::kOk);
}

void HistoryWriteBack::Forget(Target target) {
  std::erase_if(told_, [target](const auto& told) { return std::get<0>(told) == target; });
}

}  // namespace zvk
