// The File menu's commands on history files: saving a part of the history
// in a split file and reading one back; and the search in the history.
#include <QListWidget>

#include "app/history/HistoryFindDialog.h"
#include "app/history/ReadHistoryDialog.h"
#include "app/history/SplitSaveDialog.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/HistoryTableModel.h"
#include "app/mainwindow/MainWindow.h"
#include "history/HistoryFind.h"
#include "history/SavedHistory.h"
#include "history/SplitSave.h"
#include "program/AppState.h"

namespace zvk {

void MainWindow::BindHistoryFileCommands() {
  SetCommand(Command::kSplitOffHistory, [this] {
    const CellRange& selection = state_.table.Selection();
    SplitSaveDialog dialog(
        selection.row1, selection.row2,
        [this](const SplitSaveRequest& request) {
          return RunSplitSave(state_.table, state_.history, state_.SaveDirectory(),
                              state_.save_style, request, *ui_);
        },
        *ui_, this);
    dialog.exec();
    // Rows split off into another file leave the table's own file now, not
    // a second later: the two files hold them once.
    WriteBackNow();
    FocusTable();
  });
  SetCommand(Command::kReadHistory, [this] {
    const std::filesystem::path save_dir = state_.SaveDirectory();
    ReadHistoryDialog dialog(
        ListSplitFiles(save_dir),
        [this, save_dir](const std::optional<std::u16string>& name) {
          return ReadSavedHistory(state_.table, state_.history, save_dir, state_.save_style,
                                  state_.settings, name, *ui_);
        },
        [this, save_dir] {
          ReturnToMainHistory(state_.table, state_.history, save_dir, state_.save_style,
                              state_.settings, *ui_);
        },
        this);
    dialog.exec();
    FocusTable();
  });
  SetCommand(Command::kFindInHistory, [this] {
    if (!find_dialog_) {
      find_dialog_ = new HistoryFindDialog(
          state_.table.Columns(),
          [this](std::u16string_view text, int column, bool match_case) {
            const int row =
                FindInHistory(state_.table, find_last_hit_row_, text, column, match_case, *ui_);
            if (row > 0) grid_->scrollTo(model_->IndexOfCell(row, column));
          },
          this);
    }
    find_dialog_->show();
    find_dialog_->raise();
    find_dialog_->activateWindow();
  });
}

}  // namespace zvk
