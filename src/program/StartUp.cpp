#include "program/StartUp.h"

#include "common/UserInterface.h"
#include "history/HistoryFile.h"
#include "history/SaveDirectory.h"
#include "history/SaveStyle.h"
#include "history/Sort.h"
#include "program/AppState.h"
#include "program/ExternalViewer.h"
#include "program/MainWindowPort.h"
#include "program/ProgramTexts.h"
#include "program/TableAppearance.h"
#include "program/WindowPlacement.h"
#include "scan/LogFiles.h"
#include "scan/ScanTexts.h"
#include "scan/SearchRun.h"
#include "scan/SearchedLogs.h"

namespace zvk {

std::u16string SplashMessage(const AppState& state) {
  std::u16string text(msg::kLastSearchPrefix);
  text += ReadLastTimeSearch(state.settings).substr(0, 10);
  return text;
}

void ApplyStartUpSettings(AppState& state, MainWindowPort& window) {
  const Settings& s = state.settings;
  const TwipsRect screen = window.ScreenTwips();
  window.PlaceWindow(ReadMainWindowPlacement(s, screen.width, screen.height));

  state.save_style = ReadSaveStyleSetting(s);
  window.ShowSaveStyle(state.save_style);

  TableAppearance appearance = window.Appearance();
  if (ReadTableAppearance(s, appearance)) window.ApplyAppearance(appearance);

  state.external_viewer = ReadExternalViewer(s);
}

void LoadHistoryAndLogLists(AppState& state, UserInterface& ui) {
  const std::u16string search = ReadSearchPathSetting(state.settings);
  if (!search.empty()) {
    state.search_path = search;
    ListLogFiles(state.search_path, state.log_lists, ui);
  }

  state.save_dir_setting = ReadSaveDirSetting(state.settings);

  // A missing history file, save directory or ReadFile.zvk: nothing says
  // which logs were searched, so every listed one is taken.
  auto missing = [&](const FileStatus& status) {
    if (status.IsNotFound()) TakeAllLogsAsUnscanned(state.log_lists);
  };

  FileStatus loaded =
      LoadHistoryFile(state.table, state.history, state.SaveDirectory(), state.settings, ui);
  if (!loaded.ok()) return missing(loaded);

  ui.SetPhaseText(msg::kPhaseCheckingLogs);
  ui.LetEventsRun();
  FileStatus listed = LoadSearchedLogList(state.SaveDirectory(), state.log_lists, ui);
  if (!listed.ok()) return missing(listed);
}

void RunRequestedSearch(AppState& state, const StartUpCommands& commands) {
  if (!ReadSearchRequested(state.settings)) return;
  if (commands.search) commands.search();
  WriteSearchRequested(state.settings, false);
}

void RestoreSortSetting(AppState& state, MainWindowPort& window) {
  const SortSetting stored = ReadSortSetting(state.settings);
  ApplySortSetting(stored, state.sort);
  window.ShowSortState(stored.ascending, stored.kind);
}

}  // namespace zvk
