// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logs/TextSearchCommands.h"

#include "app/common/FindTextDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/SearchPanels.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "program/AppState.h"
#include "scan/ScanTexts.h"
#include "viewer/LogSearchTexts.h"

namespace zvk {

TextSearchCommands::TextSearchCommands(const FeatureContext& context) : context_(context) {
  MainWindow& window = context_.window;
  // The search-string dialog over the string search window, and opening a
  // hit as every other window opens a log.
  // The search-string dialog stands over the string search window it serves.
  hooks_.ask_find_text = [this] {
    QWidget* over = window_ ? static_cast<QWidget*>(window_.data()) : &context_.window;
    AskFindText(over, context_.find, context_.ui);
  };
  const FeatureLinks& links = context_.links;
  hooks_.open_log = [&links](const std::u16string& path) { links.open_log(ToPath(path)); };
  hooks_.open_member = [&links](const LogInArchive& log) { links.open_member(log); };
  // Once the search is over, the panel shows the designated log again: it
  // is what the next search for downloads reads.
  hooks_.show_reading = [&window](std::u16string_view text) {
    if (text.empty()) {
      window.RefreshLogPanels();
    } else {
      window.search_panels()->SetTargetFileText(text);
    }
  };
  window.SetCommand(Command::kSearchLogsForText, [this] {
    if (context_.state.search_path.empty()) {
      context_.ui.PlayWarningSound();
      context_.ui.ShowMessage(msg::kNoSearchTarget, msg::kTitleCaution, MessageIcon::kQuestion,
                              MessageButtons::kOk);
      return;
    }
    ShowWindow();
  });
  window.SetCommand(Command::kOpenLogTextSearch, [this] { ShowWindow(); });
}

void TextSearchCommands::ShowWindow() {
  if (window_) {
    window_->raise();
    window_->activateWindow();
    return;
  }
  LogTextSearchHooks hooks{[this] { hooks_.ask_find_text(); },
                           [this](const std::u16string& path) { hooks_.open_log(path); },
                           [this](const LogInArchive& log) { hooks_.open_member(log); },
                           [this](std::u16string_view text) { hooks_.show_reading(text); }};
  window_ = new LogTextSearchWindow(context_.state, context_.find, context_.ui, std::move(hooks),
                                    &context_.window);
  window_->Open(context_.window.frameGeometry().topLeft());
}

}  // namespace zvk
