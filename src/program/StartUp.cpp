#include "program/StartUp.h"

#include "program/ProgramTexts.h"
#include "program/AppState.h"
#include "program/MainWindowPort.h"
#include "common/SettingRules.h"
#include "history/SaveDirectory.h"
#include "program/WindowPlacement.h"
#include "common/UserInterface.h"
#include "history/HistoryFile.h"
#include "scan/LogFiles.h"
#include "scan/ScanTexts.h"
#include "scan/SearchedLogs.h"

namespace zvk {

std::u16string SplashMessage(const AppState& state) {
  std::u16string text(msg::kLastSearchPrefix);
  text += state.settings.ReadSetting(u"AutoStart", u"LastTimeSearch").substr(0, 10);
  return text;
}

void ApplyStartUpSettings(AppState& state, MainWindowPort& window) {
  const Settings& s = state.settings;
  const TwipsRect screen = window.ScreenTwips();
  window.PlaceWindow(
      PlaceMainWindow(s.ReadSetting(u"File", u"Left"), s.ReadSetting(u"File", u"Top"),
                      s.ReadSetting(u"File", u"Width"), s.ReadSetting(u"File", u"Height"),
                      screen.width, screen.height));

  state.save_style = ReadSaveStyle(s.ReadSetting(u"File", u"SaveStyle"));
  window.ShowSaveStyle(state.save_style);

  // The font entries are written together; without a name none applies.
  const std::u16string name = s.ReadSetting(u"Font", u"Name");
  if (!name.empty()) {
    TableAppearance a = window.Appearance();
    a.name = name;
    a.size = LeadingNumber(s.ReadSetting(u"Font", u"Size"));
    a.bold = ReadTruth(s.ReadSetting(u"Font", u"Bold"));
    a.italic = ReadTruth(s.ReadSetting(u"Font", u"Italic"));
    a.underline = ReadTruth(s.ReadSetting(u"Font", u"Underline"));
    a.strikethru = ReadTruth(s.ReadSetting(u"Font", u"Strikethru"));
    a.fore_color = static_cast<std::int64_t>(LeadingNumber(s.ReadSetting(u"Font", u"ForeColor")));
    const std::u16string back = s.ReadSetting(u"Font", u"BkColor");
    if (!back.empty()) a.back_color = static_cast<std::int64_t>(LeadingNumber(back));
    window.ApplyAppearance(a);
  }

  state.external_viewer = s.ReadSetting(u"File", u"Editor");
}

void LoadHistoryAndLogLists(AppState& state, UserInterface& ui) {
  const std::u16string search = state.settings.ReadSetting(u"File", u"SearchFile");
  if (!search.empty()) {
    state.search_path = search;
    ListLogFiles(state.search_path, state.log_lists, ui);
  }

  const std::u16string save_dir = state.settings.ReadSetting(u"File", u"SaveDir");
  state.save_dir_setting = IsProgramDirectorySetting(save_dir) ? u"Original" : save_dir;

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
  if (!ContainsWord(state.settings.ReadSetting(u"AutoStart", u"Search"), u"GO")) return;
  if (commands.search) commands.search();
  state.settings.WriteSetting(u"AutoStart", u"Search", u"NON");
}

void RestoreSortSetting(AppState& state, MainWindowPort& window) {
  const SortSetting s = ReadSortType(state.settings.ReadSetting(u"File", u"SortType"));
  state.sort.ascending = s.ascending;
  if (s.kind) state.sort.kind = *s.kind;
  window.ShowSortState(s.ascending, s.kind);
}

}  // namespace zvk
