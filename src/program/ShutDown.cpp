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
      state.save_dir_setting =
          dir == state.program_dir ? std::u16string(kProgramDirectoryWord) : FromPath(dir);
      return;
    }
    if (mode == ShutDownMode::kUnattended) {
      ui.ShowMessage(msg::kHistoryNotSaved, msg::kTitleError, MessageIcon::kStop,
                     MessageButtons::kOk);
      return;
    }
  }
}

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

  // Every record is written, in this order, even after a failure; the user
  // hears of the first failure only.
  Settings& s = state.settings;
  SettingsWriter w(s);
  w.Keep(WriteSearchPathSetting(s, state.search_path));
  w.Keep(WriteMainWindowPlacement(s, window.WindowPlacement()));
  w.Keep(WriteColumnLayout(s, state.table));
  w.Keep(WriteHistoryConverted(s));
  w.Keep(WriteTableAppearance(s, window.Appearance()));
  w.Keep(WriteSortSetting(s, state.sort));
  w.Keep(WriteSaveDirSetting(s, state.save_dir_setting));

  if (!w.FirstFailure().ok()) {
    ui.ShowMessage(msg::FileFailure(msg::kSettingsNotWritten, w.FirstFailure()), msg::kTitleError,
                   MessageIcon::kStop, MessageButtons::kOk);
  }
}

}  // namespace zvk
