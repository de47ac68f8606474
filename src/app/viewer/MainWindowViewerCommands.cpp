// The commands that open logs: 「ログファイルの表示」, the grid's double-click
// on a record, and the choice of the viewer program.
#include "app/common/QtText.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "app/viewer/LogViewerWindow.h"
#include "app/viewer/ViewerChoiceDialog.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "program/AppState.h"
#include "scan/LogFilesDialogs.h"
#include "scan/ScanTexts.h"
#include "viewer/ViewerLog.h"

namespace zvk {

// Ties the two viewer commands and the grid's double-click to code that ends in OpenLog. The view
// command asks for a log when none is designated; the double-click looks up the current record's
// log through LogOfRecord. OpenLog then hands the path either to the external program or to a
// built-in window. The routes share state_.target_log_file, and a built-in window is given a
// pointer to find_ for the search text.
void MainWindow::BindViewerCommands() {
  SetCommand(Command::kViewLog, [this] {
    if (state_.target_log_file.empty()) {
      OpenFileRequest request;
      request.title = ToQString(msg::kTargetLogDialogTitle);
      request.start = ToQString(state_.search_path);
      request.name_filters = NameFilters(TargetLogFilters());
      const std::optional<QString> chosen = open_file_chooser_(this, request);
      if (!chosen) return;
      state_.target_log_file = FromQString(*chosen);
      RefreshLogPanels();
      // An accepted answer may still convert to empty text, and then there is nothing to open.
      if (state_.target_log_file.empty()) return;
    }
    OpenLog(ToPath(state_.target_log_file));
  });
  SetCommand(Command::kChooseLogViewer, [this] {
    ViewerChoiceDialog dialog(this, state_, *ui_);
    dialog.exec();
  });
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { OpenLogOfRecord(); });
}

void MainWindow::OpenLogOfRecord() {
  HistoryTable& table = state_.table;
  const int row = table.CurrentRow();
  const int clicked = table.CurrentColumn();
  // The clicked column is read before this move, since CurrentColumn() would afterwards give the
  // date column. When the lookup fails, the current cell is left on the date.
  table.SetCurrentCell(row, table.Columns().ColumnOfField(kFieldDate));
  const RecordLog log = LogOfRecord(table, row, clicked, state_.log_lists.log_files);
  if (std::holds_alternative<RecordLogNoDate>(log)) {
    ui_->Beep();
    return;
  }
  if (std::holds_alternative<RecordLogNotListed>(log)) {
    ui_->PlayWarningSound();
    ui_->ShowMessage(msg::kFileNotFound, msg::kTitleCaution, MessageIcon::kQuestion,
                     MessageButtons::kOk);
    return;
  }
  const auto& found = std::get<RecordLogFound>(log);
  state_.target_log_file = found.path;
  RefreshLogPanels();
  table.SetCurrentCell(row, found.column);
  // Set before OpenLog, whose window context points at find_, so that a new built-in window can
  // see this record's text.
  find_.text = found.find_text;
  OpenLog(ToPath(found.path));
}

void MainWindow::OpenLog(const std::filesystem::path& real_path) {
  state_.target_log_file = FromPath(real_path);
  if (!state_.external_viewer.empty()) {
    StartExternalViewer(state_.external_viewer, real_path, *viewer_launcher_, *ui_);
    return;
  }
  ViewerContext context;
  context.main_window = this;
  context.settings = &state_.settings;
  context.find = &find_;
  context.ui = ui_;
  context.cascade = &viewer_cascade_;
  LogViewerWindow::Open(context, real_path);
}

}  // namespace zvk
