// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/EditCommands.h"

#include "app/history/ColumnOrderDialog.h"
#include "app/history/QtClipboard.h"
#include "app/mainwindow/CellEditBox.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "program/AppState.h"
#include "program/ColumnOrder.h"
#include "program/RangeEditCommands.h"

namespace zvk {

// Binds the table's edit commands and the column order command to handlers on the main window. The
// edit handlers pass a new RangeEditContext from Context() to the range functions, tying together
// the table, the user interface, the clipboard owned here and the undo state. The handlers capture
// this, so the object must live as long as the commands can be run.
EditCommands::EditCommands(const FeatureContext& context)
    : context_(context), clipboard_(std::make_unique<QtClipboard>()) {
  MainWindow& window = context_.window;
  window.SetCommand(Command::kUndo, [this, &window] {
    if (UndoLastEdit(Context())) window.grid()->setFocus();
  });
  window.SetCommand(Command::kDeleteSelection, [this, &window] {
    // The edit box is emptied only when the function returns true; otherwise its text stays.
    if (DeleteRowRange(Context(), DeleteMode::kCut)) window.edit_box()->clear();
  });
  window.SetCommand(Command::kCopySelection, [this] { CopySelection(Context()); });
  window.SetCommand(Command::kPasteIntoSelection, [this] { PasteClipboard(Context()); });
  window.SetCommand(Command::kDeleteAllRecords, [this, &window] {
    if (ClearHistory(Context())) window.edit_box()->clear();
  });
  window.SetCommand(Command::kChangeColumnOrder, [this] { ChangeColumnOrder(); });
}

// Defined here because the header only declares Clipboard, and unique_ptr needs the complete type
// to delete it.
EditCommands::~EditCommands() = default;

RangeEditContext EditCommands::Context() {
  AppState& state = context_.state;
  return RangeEditContext{state.table, context_.ui, *clipboard_, &state.undo};
}

void EditCommands::ChangeColumnOrder() {
  AppState& state = context_.state;
  ColumnOrderDialog dialog(ColumnOrderOf(state.table), &context_.window);
  // Without acceptance neither the table nor the undo state is touched.
  if (dialog.exec() != QDialog::Accepted) return;
  ApplyColumnOrder(state.table, dialog.Order(), &state.undo);
}

}  // namespace zvk
