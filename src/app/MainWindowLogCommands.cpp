// The File menu's commands on the logs a search reads: the search directory
// and the designated log, chosen or cleared. Each ends by showing the panels
// and counts as they now are.
#include "program/AppState.h"
#include "app/MainWindow.h"
#include "app/QtText.h"
#include "app/SearchDirDialog.h"
#include "scan/LogFiles.h"
#include "scan/LogFilesDialogs.h"
#include "scan/ScanTexts.h"

namespace zvk {

void MainWindow::RegisterLogCommands() {
  open_file_chooser_ = ShowOpenFileDialog;
  SetCommand("mnuSetDir", [this] { ChooseSearchDirectoryCommand(); });
  SetCommand("mnuSetFile", [this] { ChooseTargetLogFileCommand(); });
  SetCommand("mnuDelDir", [this] {
    ClearSearchDirectory(state_.search_path);
    RefreshLogPanels();
  });
  SetCommand("mnuDelFile", [this] {
    ClearTargetLogFile(state_.target_log_file);
    RefreshLogPanels();
  });
}

void MainWindow::ChooseSearchDirectoryCommand() {
  SearchDirDialog dialog(state_, *ui_, this);
  dialog.exec();
  RefreshLogPanels();
}

void MainWindow::ChooseTargetLogFileCommand() {
  OpenFileRequest request;
  request.title = ToQString(msg::kTargetLogDialogTitle);
  request.start = ToQString(TargetLogDialogStart(state_.search_path, state_.target_log_file));
  request.name_filters = NameFilters(TargetLogFilters());
  std::optional<std::u16string> chosen;
  if (const std::optional<QString> file = open_file_chooser_(this, request)) {
    chosen = FromQString(*file);
  }
  ChooseTargetLogFile(state_.target_log_file, chosen);
  RefreshLogPanels();
}

}  // namespace zvk
