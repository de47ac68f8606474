// The sort commands of the View menu and the toolbar's two sort groups.
#include "program/AppState.h"
#include "app/HistoryGrid.h"
#include "app/MainWindow.h"
#include "history/Sort.h"

namespace zvk {

void MainWindow::RegisterSortCommands() {
  for (int i = 0; i < 4; ++i) {
    const auto kind = static_cast<SortKind>(i);
    SetCommand(QStringLiteral("mnuSortKind%1").arg(i), [this, kind] {
      AfterSortCommand(ChooseSortKind(state_.sort, kind, state_.table, *ui_), true);
    });
  }
  for (const bool ascending : {true, false}) {
    SetCommand(QStringLiteral("mnuSortUD%1").arg(ascending ? 0 : 1), [this, ascending] {
      AfterSortCommand(ChooseSortDirection(state_.sort, ascending, state_.table, *ui_), false);
    });
  }
}

void MainWindow::AfterSortCommand(const SortCommandResult& result, bool kind_command) {
  // The marks follow the state, whatever the click did to its button. A
  // kind button is pressed once a command has changed the kind (or the
  // stored kind was restored); until then none is, as at a fresh start.
  sort_ascending_shown_ = state_.sort.ascending;
  sort_kind_shown_ = state_.sort.kind;
  if (kind_command && result.state_changed) sort_kind_pressed_ = true;
  ApplyMarks();
  if (!result.sorted) return;
  SetEditBoxVisible(true);
  grid_->show();
  FocusTable();
}

}  // namespace zvk
