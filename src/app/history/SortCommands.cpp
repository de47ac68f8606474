// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/SortCommands.h"

#include "app/mainwindow/CommandTable.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "history/Sort.h"
#include "program/AppState.h"
#include "program/ChoiceSettings.h"

namespace zvk {

// Connects one window command per sort kind and one per direction to the sort functions. Each
// handler lets the sort function work on the shared sort state and table, then passes the result
// to After, which settles marks, setting and grid. The handlers capture this, so the object must
// live as long as the window can run them.
SortCommands::SortCommands(const FeatureContext& context) : context_(context) {
  MainWindow& window = context_.window;
  for (const SortKind kind : kSortKinds) {
    window.SetCommand(SortKindCommand(kind), [this, kind] {
      AppState& state = context_.state;
      After(ChooseSortKind(state.sort, kind, state.table, context_.ui), true);
    });
  }
  for (const bool ascending : {true, false}) {
    window.SetCommand(SortOrderCommand(ascending), [this, ascending] {
      AppState& state = context_.state;
      After(ChooseSortDirection(state.sort, ascending, state.table, context_.ui), false);
    });
  }
}

void SortCommands::After(const SortCommandResult& result, bool kind_command) {
  MainWindow& window = context_.window;
  window.commands().ShowSortAfterCommand(context_.state.sort, kind_command && result.state_changed);
  // Comes before the return below, so that a choice which changes the state without sorting is
  // still stored.
  if (result.state_changed) StoreSortSetting(context_.state, context_.ui);
  if (!result.sorted) return;
  window.SetEditBoxVisible(true);
  window.grid()->show();
  window.FocusTable();
}

}  // namespace zvk
