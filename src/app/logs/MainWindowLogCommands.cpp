// The File menu's commands on the logs a search reads: the search directory
// and the designated log, chosen or cleared. Each ends by showing the panels
// and counts as they now are.
#include "app/common/QtText.h"
#include "app/logs/SearchDirDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "program/AppState.h"
#include "program/ChoiceSettings.h"
#include "scan/LogFiles.h"
#include "scan/LogFilesDialogs.h"
#include "scan/ScanTexts.h"

namespace zvk {

void MainWindow::BindLogCommands() {
  open_file_chooser_ = ShowOpenFileDialog;
  SetCommand(Command::kChooseSearchDirectory, [this] {
    SearchDirDialog dialog(state_, *ui_, this);
    if (dialog.exec() == QDialog::Accepted) StoreSearchPath(state_, *ui_);
    RefreshLogPanels();
  });
  SetCommand(Command::kChooseTargetLog, [this] {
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
  });
  SetCommand(Command::kClearSearchDirectory, [this] {
    ClearSearchDirectory(state_.search_path);
    RefreshLogPanels();
  });
  SetCommand(Command::kClearTargetLog, [this] {
    ClearTargetLogFile(state_.target_log_file);
    RefreshLogPanels();
  });
}

}  // namespace zvk
