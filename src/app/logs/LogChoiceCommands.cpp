// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logs/LogChoiceCommands.h"

#include "app/logs/SearchDirDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "program/AppState.h"
#include "program/ChoiceSettings.h"
#include "qt/QtText.h"
#include "scan/LogFiles.h"
#include "scan/LogFilesDialogs.h"
#include "scan/ScanTexts.h"

namespace zvk {

// Connects the window commands that choose or clear the search directory and the designated log.
// The handlers change the shared AppState, through a dialog or the log file functions, and then
// refresh the panels that show it. They hold references to the window and the state, which must
// outlive them.
LogChoiceCommands::LogChoiceCommands(const FeatureContext& context) : context_(context) {
  MainWindow& window = context_.window;
  AppState& state = context_.state;
  window.SetCommand(Command::kChooseSearchDirectory, [this, &window, &state] {
    SearchDirDialog dialog(state, context_.ui, &window);
    // Only an accepted dialog stores the path; the panels are refreshed after a cancel too.
    if (dialog.exec() == QDialog::Accepted) StoreSearchPath(state, context_.ui);
    window.RefreshLogPanels();
  });
  window.SetCommand(Command::kChooseTargetLog, [this] { ChooseTargetLog(); });
  window.SetCommand(Command::kClearSearchDirectory, [&window, &state] {
    ClearSearchDirectory(state.search_path);
    window.RefreshLogPanels();
  });
  window.SetCommand(Command::kClearTargetLog, [&window, &state] {
    ClearTargetLogFile(state.target_log_file);
    window.RefreshLogPanels();
  });
}

void LogChoiceCommands::ChooseTargetLog() {
  AppState& state = context_.state;
  OpenFileRequest request;
  request.title = ToQString(msg::kTargetLogDialogTitle);
  request.start = ToQString(TargetLogDialogStart(state.search_path, state.target_log_file));
  request.name_filters = NameFilters(TargetLogFilters());
  std::optional<std::u16string> chosen;
  if (const std::optional<QString> file = context_.choosers.open_file(&context_.window, request)) {
    chosen = FromQString(*file);
  }
  // Called even when the chooser gave no file: chosen is then empty, and what that means for the
  // current log is decided in this function.
  ChooseTargetLogFile(state.target_log_file, chosen);
  context_.window.RefreshLogPanels();
}

}  // namespace zvk
