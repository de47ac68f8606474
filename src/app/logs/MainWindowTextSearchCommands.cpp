// The string search across logs: 「ログファイル中の文字列検索」 of the Run menu,
// which wants a search directory, and its toolbar button, which opens the
// window without asking.
#include "app/common/QtText.h"
#include "app/logs/FindTextDialog.h"
#include "app/logs/LogTextSearchWindow.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/SearchPanels.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "program/AppState.h"
#include "scan/ScanTexts.h"
#include "viewer/LogSearchTexts.h"

namespace zvk {

void MainWindow::BindTextSearchCommands() {
  // The search-string dialog over the string search window, and opening a
  // hit as every other window opens a log.
  log_text_search_hooks_.ask_find_text = [this] { AskFindText(this, find_, *ui_); };
  log_text_search_hooks_.open_log = [this](const std::u16string& path) { OpenLog(ToPath(path)); };
  log_text_search_hooks_.show_reading = [this](std::u16string_view text) {
    search_panels_->SetTargetFileText(text);
  };

  auto show_window = [this] {
    if (log_text_search_) {
      log_text_search_->raise();
      log_text_search_->activateWindow();
      return;
    }
    // The hooks are looked up at each call, so a later replacement counts.
    LogTextSearchHooks hooks{
        [this] { log_text_search_hooks_.ask_find_text(); },
        [this](const std::u16string& path) { log_text_search_hooks_.open_log(path); },
        [this](std::u16string_view text) { log_text_search_hooks_.show_reading(text); }};
    log_text_search_ = new LogTextSearchWindow(state_, find_, *ui_, std::move(hooks), this);
    log_text_search_->Open(frameGeometry().topLeft());
  };
  SetCommand(Command::kSearchLogsForText, [this, show_window] {
    if (state_.search_path.empty()) {
      ui_->PlayWarningSound();
      ui_->ShowMessage(msg::kNoSearchTarget, msg::kTitleCaution, MessageIcon::kQuestion,
                       MessageButtons::kOk);
      return;
    }
    show_window();
  });
  SetCommand(Command::kOpenLogTextSearch, show_window);
}

}  // namespace zvk
