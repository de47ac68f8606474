// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryFindCommands.h"

#include "app/history/HistoryFindDialog.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/HistoryTableModel.h"
#include "app/mainwindow/MainWindow.h"
#include "history/HistoryFind.h"
#include "program/AppState.h"

namespace zvk {

// Opens the history search as a modeless dialog and carries out its searches. Show creates the
// dialog when there is none and otherwise brings the open one forward; the callback searches the
// table and scrolls the grid to the hit. The dialog deletes itself on closing, which turns the
// QPointer null, so the next Show makes a new one.
HistoryFindCommands::HistoryFindCommands(const FeatureContext& context) : context_(context) {
  context_.window.SetCommand(Command::kFindInHistory, [this] { Show(); });
}

void HistoryFindCommands::Show() {
  if (!dialog_) {
    dialog_ = new HistoryFindDialog(
        context_.state.table.Columns(),
        [this](std::u16string_view text, int column, bool match_case) {
          const int row = FindInHistory(context_.state.table, last_hit_row_, text, column,
                                        match_case, context_.ui);
          MainWindow& window = context_.window;
          // Only a positive row is a hit; otherwise the grid stays where it is.
          if (row > 0) window.grid()->scrollTo(window.model()->IndexOfCell(row, column));
        },
        &context_.window);
  }
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

}  // namespace zvk
