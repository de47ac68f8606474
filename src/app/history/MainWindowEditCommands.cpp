// The Edit menu on the table (undo, cut, copy, paste, clear all) and the
// column order of the View menu.
#include "app/history/ColumnOrderDialog.h"
#include "app/history/QtClipboard.h"
#include "app/mainwindow/CellEditBox.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "program/AppState.h"
#include "program/ColumnOrder.h"
#include "program/RangeEditCommands.h"

namespace zvk {

// Binds the table's edit commands and the column order command to lambdas that work on the
// window's own members. The edit lambdas share one helper, which builds a RangeEditContext from
// the table, user interface, clipboard and undo state at each call. The grid gets the focus, or
// the edit box is cleared, only when the function called returns true.
void MainWindow::BindEditCommands() {
  const auto context = [this] {
    return RangeEditContext{state_.table, *ui_, *clipboard_, &state_.undo};
  };
  // The helper is captured by copy because it is a local that is gone when the command runs; the
  // copy holds just the window pointer.
  SetCommand(Command::kUndo, [this, context] {
    if (UndoLastEdit(context())) grid_->setFocus();
  });
  SetCommand(Command::kDeleteSelection, [this, context] {
    if (DeleteRowRange(context(), DeleteMode::kCut)) edit_box_->clear();
  });
  SetCommand(Command::kCopySelection, [context] { CopySelection(context()); });
  SetCommand(Command::kPasteIntoSelection, [context] { PasteClipboard(context()); });
  SetCommand(Command::kDeleteAllRecords, [this, context] {
    if (ClearHistory(context())) edit_box_->clear();
  });
  SetCommand(Command::kChangeColumnOrder, [this] {
    ColumnOrderDialog dialog(ColumnOrderOf(state_.table), this);
    // Without acceptance neither the table nor the undo state changes.
    if (dialog.exec() != QDialog::Accepted) return;
    ApplyColumnOrder(state_.table, dialog.Order(), &state_.undo);
  });
}

}  // namespace zvk
