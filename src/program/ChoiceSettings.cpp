// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ChoiceSettings.h"

#include "common/CommonTexts.h"
#include "common/UserInterface.h"
#include "history/HistoryLock.h"
#include "history/SaveDirectory.h"
#include "history/SaveStyle.h"
#include "history/Sort.h"
#include "program/AppState.h"
#include "scan/LogFiles.h"

namespace zvk {

namespace {

void TellFailure(const FileStatus& status, UserInterface& ui) {
  if (status.ok()) return;
  ui.ShowMessage(msg::FileFailure(msg::kSettingsNotWritten, status), msg::kTitleError,
                 MessageIcon::kStop, MessageButtons::kOk);
}

}  // namespace

void StoreSearchPath(AppState& state, UserInterface& ui) {
  if (!state.read.search_path || state.ended) return;
  TellFailure(WriteSearchPathSetting(state.settings, state.search_path), ui);
}

void StoreSaveDirectory(AppState& state, UserInterface& ui) {
  if (!state.read.save_dir || state.ended) return;
  // A directory that cannot take the history (told) is not stored yet: the
  // next start would find no history there. The shut-down tries again.
  if (!state.write_back.WriteNow(state, ui)) return;
  TellFailure(WriteSaveDirSetting(state.settings, state.save_dir_setting), ui);
}

bool ChangeSaveDirectory(AppState& state, const std::u16string& setting, UserInterface& ui) {
  const std::u16string before = state.save_dir_setting;
  state.save_dir_setting = setting;
  // The history goes there next: the lock of that directory first, kept
  // while the old one is let go.
  FileLock lock = LockHistory(state.SaveDirectory());
  const std::u16string refused = HistoryLockRefusal(lock, state.SaveDirectory());
  if (!refused.empty()) {
    state.save_dir_setting = before;
    ui.ShowMessage(refused, msg::kTitleError, MessageIcon::kStop, MessageButtons::kOk);
    return false;
  }
  state.history_lock = std::move(lock);
  StoreSaveDirectory(state, ui);
  return true;
}

void StoreSaveStyle(AppState& state, UserInterface& ui) {
  // The style is read with the window's settings at start-up.
  if (!state.read.window || state.ended) return;
  TellFailure(WriteSaveStyleSetting(state.settings, state.save_style), ui);
}

bool ChooseSaveStyle(AppState& state, SaveStyle style, UserInterface& ui) {
  if (state.save_style == style) return false;
  state.save_style = style;
  // The file on disk is in the other style: it no longer matches what the
  // table would write.
  state.history.on_disk.reset();
  StoreSaveStyle(state, ui);
  return true;
}

void StoreSortSetting(AppState& state, UserInterface& ui) {
  if (!state.read.sort || state.ended) return;
  TellFailure(WriteSortSetting(state.settings, state.sort), ui);
}

}  // namespace zvk
