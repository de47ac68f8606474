// The sort commands of the View menu and the toolbar's two sort groups.
#include "app/mainwindow/CommandTable.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "history/Sort.h"
#include "program/AppState.h"
#include "program/ChoiceSettings.h"

namespace zvk {

void MainWindow::BindSortCommands() {
  // The marks follow the state, whatever the click did; a sort shows and
  // focuses the grid.
  const auto after = [this](const SortCommandResult& result, bool kind_command) {
    commands_->ShowSortAfterCommand(state_.sort, kind_command && result.state_changed);
    if (result.state_changed) StoreSortSetting(state_, *ui_);
    if (!result.sorted) return;
    SetEditBoxVisible(true);
    grid_->show();
    FocusTable();
  };
  for (const SortKind kind : kSortKinds) {
    SetCommand(SortKindCommand(kind), [this, after, kind] {
      after(ChooseSortKind(state_.sort, kind, state_.table, *ui_), true);
    });
  }
  for (const bool ascending : {true, false}) {
    SetCommand(SortOrderCommand(ascending), [this, after, ascending] {
      after(ChooseSortDirection(state_.sort, ascending, state_.table, *ui_), false);
    });
  }
}

}  // namespace zvk
