// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryFileCommands.h"

#include "app/history/ReadHistoryDialog.h"
#include "app/history/SplitSaveDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "history/SavedHistory.h"
#include "history/SplitSave.h"
#include "program/AppState.h"

namespace zvk {

// Connects two commands to modal dialogs, one for splitting off part of the history and one for
// reading a history file. Both handlers pass the dialog callbacks that do the work on the shared
// AppState, wait in exec() and then give the focus back to the table. The dialogs live on the
// stack, so the callbacks end with the handler that made them.
HistoryFileCommands::HistoryFileCommands(const FeatureContext& context) : context_(context) {
  context_.window.SetCommand(Command::kSplitOffHistory, [this] { SplitOff(); });
  context_.window.SetCommand(Command::kReadHistory, [this] { Read(); });
}

void HistoryFileCommands::SplitOff() {
  AppState& state = context_.state;
  UserInterface& ui = context_.ui;
  MainWindow& window = context_.window;
  const CellRange& selection = state.table.Selection();
  // The selected rows are handed over when the dialog is made; the saving itself goes by the
  // request the callback receives.
  SplitSaveDialog dialog(
      selection.row1, selection.row2,
      [&state, &ui](const SplitSaveRequest& request) {
        return RunSplitSave(state.table, state.history, state.SaveDirectory(), state.save_style,
                            request, ui);
      },
      ui, &window);
  // The result is not looked at, so the steps below run however the dialog ended.
  dialog.exec();
  // Rows split off into another file leave the table's own file now, not
  // a second later: the two files hold them once.
  window.WriteBackNow();
  window.FocusTable();
}

void HistoryFileCommands::Read() {
  AppState& state = context_.state;
  UserInterface& ui = context_.ui;
  // Fetched once and copied into both callbacks, so the names listed and the file read later
  // belong to the same directory.
  const std::filesystem::path save_dir = state.SaveDirectory();
  ReadHistoryDialog dialog(
      ListSplitFiles(save_dir),
      [&state, &ui, save_dir](const std::optional<std::u16string>& name) {
        // The name is empty when no entry was selected. The result goes back to the dialog, which
        // closes only on kClose.
        return ReadSavedHistory(state.table, state.history, save_dir, state.save_style,
                                state.settings, name, ui);
      },
      [&state, &ui, save_dir] {
        ReturnToMainHistory(state.table, state.history, save_dir, state.save_style, state.settings,
                            ui);
      },
      &context_.window);
  dialog.exec();
  context_.window.FocusTable();
}

}  // namespace zvk
