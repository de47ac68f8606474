#include "program/ShutDown.h"

#include <cstdlib>
#include <iostream>

#include "program/ProgramTexts.h"
#include "program/AppState.h"
#include "program/MainWindowPort.h"
#include "common/CommonTexts.h"
#include "common/SettingRules.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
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
void RescueHistory(AppState& state, MainWindowPort& window, UserInterface& ui, ShutDownMode mode) {
  for (;;) {
    std::filesystem::path dir;
    if (mode == ShutDownMode::kUnattended) {
      dir = UnattendedRescueDirectory();
      std::error_code ec;
      std::filesystem::create_directories(dir, ec);
    } else {
      if (ui.ShowMessage(msg::kAskRescueHistory, msg::kTitleConfirm, MessageIcon::kQuestion,
                         MessageButtons::kOkCancel) != MessageAnswer::kOk) {
        return;
      }
      auto chosen = window.AskRescueDirectory();
      if (!chosen) return;
      dir = *chosen;
    }
    if (SaveHistoryFile(state.table, state.history, dir, state.save_style, state.settings, ui)
            .ok()) {
      state.save_dir_setting = dir == state.program_dir ? u"Original" : FromPath(dir);
      return;
    }
    if (mode == ShutDownMode::kUnattended) {
      ui.ShowMessage(msg::kHistoryNotSaved, msg::kTitleError, MessageIcon::kStop,
                     MessageButtons::kOk);
      return;
    }
  }
}

// Runs every settings write and remembers the first that failed, so the
// user hears of it once and the later writes still happen.
class SettingsWriter {
 public:
  explicit SettingsWriter(Settings& settings) : settings_(settings) {}
  void Write(std::u16string_view section, std::u16string_view entry, std::u16string_view value) {
    FileStatus st = settings_.WriteSetting(section, entry, value);
    if (!st.ok() && first_failure_.ok()) first_failure_ = st;
  }
  const FileStatus& FirstFailure() const { return first_failure_; }

 private:
  Settings& settings_;
  FileStatus first_failure_;
};

}  // namespace

void RunShutDown(AppState& state, MainWindowPort& window, UserInterface& interactive_ui,
                 ShutDownMode mode) {
  UnattendedUserInterface unattended_ui;
  UserInterface& ui = mode == ShutDownMode::kUnattended ? unattended_ui : interactive_ui;

  window.CloseHelp();

  if (!SaveHistoryFile(state.table, state.history, state.SaveDirectory(), state.save_style,
                       state.settings, ui)
           .ok()) {
    RescueHistory(state, window, ui, mode);
  }
  SaveSearchedLogList(state.SaveDirectory(), state.log_lists, ui);

  SettingsWriter w(state.settings);
  w.Write(u"File", u"SearchFile", state.search_path);

  const TwipsRect place = window.WindowPlacement();
  w.Write(u"File", u"Left", NumberText(place.left));
  w.Write(u"File", u"Top", NumberText(place.top));
  w.Write(u"File", u"Width", NumberText(place.width));
  w.Write(u"File", u"Height", NumberText(place.height));

  for (int c = 1; c <= kFieldCount; ++c) {
    w.Write(u"ColItem", ColItemEntry(c), ColItemValue(state.table, c));
  }
  w.Write(u"File", u"ChangeWin32", u"OK");

  const TableAppearance a = window.Appearance();
  w.Write(u"Font", u"Name", a.name);
  w.Write(u"Font", u"Size", NumberText(a.size));
  w.Write(u"Font", u"Bold", TruthText(a.bold));
  w.Write(u"Font", u"Italic", TruthText(a.italic));
  w.Write(u"Font", u"Underline", TruthText(a.underline));
  w.Write(u"Font", u"Strikethru", TruthText(a.strikethru));
  w.Write(u"Font", u"ForeColor", NumberText(a.fore_color));
  w.Write(u"Font", u"BkColor", NumberText(a.back_color));

  w.Write(u"File", u"SortType", SortTypeText(state.sort.ascending, state.sort.kind));
  w.Write(u"File", u"SaveDir", state.save_dir_setting);

  if (!w.FirstFailure().ok()) {
    ui.ShowMessage(msg::FileFailure(msg::kSettingsNotWritten, w.FirstFailure()), msg::kTitleError,
                   MessageIcon::kStop, MessageButtons::kOk);
  }
}

}  // namespace zvk
