// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/viewer/ViewerCommands.h"

#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "app/viewer/LogViewerWindow.h"
#include "app/viewer/ViewerChoiceDialog.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "program/AppState.h"
#include "qt/QtText.h"
#include "scan/LogFilesDialogs.h"
#include "scan/ScanTexts.h"
#include "viewer/RecordLog.h"

namespace zvk {

// Serves the commands that show a log, choosing between a built-in window and the external
// program. The constructor hooks ViewLog, the viewer choice and OpenLogOfRecord to the main
// window. Both log routes end in OpenLog, except that a record found inside an archive goes
// straight to a built-in window, as OpenMember does. window_context_ is filled once and passed to
// each built-in window; it points at cascade_, and the connected lambdas capture this, so the
// object must stay alive while they are in use.
ViewerCommands::ViewerCommands(const FeatureContext& context)
    : context_(context),
      window_context_{.main_window = &context_.window,
                      .settings = &context_.state.settings,
                      .find = &context_.find,
                      .ui = &context_.ui,
                      .cascade = &cascade_} {
  MainWindow& window = context_.window;
  window.SetCommand(Command::kViewLog, [this] { ViewLog(); });
  window.SetCommand(Command::kChooseLogViewer, [this] {
    ViewerChoiceDialog dialog(&context_.window, context_.state, context_.ui);
    dialog.exec();
  });
  QObject::connect(window.grid(), &QAbstractItemView::doubleClicked, &window,
                   [this] { OpenLogOfRecord(); });
}

void ViewerCommands::ViewLog() {
  AppState& state = context_.state;
  if (state.target_log_file.empty()) {
    OpenFileRequest request;
    request.title = ToQString(msg::kTargetLogDialogTitle);
    request.start = ToQString(state.search_path);
    request.name_filters = NameFilters(TargetLogFilters());
    const std::optional<QString> chosen = context_.choosers.open_file(&context_.window, request);
    if (!chosen) return;
    state.target_log_file = FromQString(*chosen);
    // Comes before the empty test so that the panels follow whatever the chooser returned; OpenLog
    // refreshes them again for the path it opens.
    context_.window.RefreshLogPanels();
    if (state.target_log_file.empty()) return;
  }
  OpenLog(ToPath(state.target_log_file));
}

void ViewerCommands::OpenLogOfRecord() {
  AppState& state = context_.state;
  UserInterface& ui = context_.ui;
  HistoryTable& table = state.table;
  const int row = table.CurrentRow();
  const int clicked = table.CurrentColumn();
  // LogOfRecord gets the column the user was on, so that is read before this move to the date.
  // Neither failure branch below moves the cell back.
  table.SetCurrentCell(row, table.Columns().ColumnOfField(kFieldDate));
  const RecordLog log =
      LogOfRecord(table, row, clicked, state.log_lists.log_files, state.search_path);
  if (std::holds_alternative<RecordLogNoDate>(log)) {
    ui.Beep();
    return;
  }
  if (std::holds_alternative<RecordLogNotListed>(log)) {
    ui.PlayWarningSound();
    ui.ShowMessage(msg::kFileNotFound, msg::kTitleCaution, MessageIcon::kQuestion,
                   MessageButtons::kOk);
    return;
  }
  const auto& found = std::get<RecordLogFound>(log);
  table.SetCurrentCell(row, found.column);
  // The record's text is this window's alone: windows opened later find
  // the program's search string, as before.
  const ViewerFindStart start{found.find_text, found.selection};
  // This path returns without OpenLog, so the designated log is unchanged and a built-in window is
  // used even when an external viewer is chosen.
  if (found.member) {
    // A log packed since its records were found opens from its archive.
    LogViewerWindow::Open(window_context_, *found.member, start);
    return;
  }
  OpenLog(ToPath(found.path), start);
}

void ViewerCommands::OpenLog(const std::filesystem::path& real_path,
                             const std::optional<ViewerFindStart>& start) {
  AppState& state = context_.state;
  state.target_log_file = FromPath(real_path);
  // The next search reads only this log: the panel says so at once.
  context_.window.RefreshLogPanels();
  // The external program is given only the path; the find text in start applies to built-in
  // windows alone.
  if (!state.external_viewer.empty()) {
    StartExternalViewer(state.external_viewer, real_path, *launcher_, context_.ui);
    return;
  }
  LogViewerWindow::Open(window_context_, real_path, start);
}

void ViewerCommands::OpenMember(const LogInArchive& log) {
  LogViewerWindow::Open(window_context_, log);
}

}  // namespace zvk
