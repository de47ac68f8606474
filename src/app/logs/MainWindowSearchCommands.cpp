// The search commands of the Run menu and the toolbar: the run itself lives
// in the scan layer.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/ProgressFrame.h"
#include "program/AppState.h"
#include "scan/SearchRun.h"

namespace zvk {

void MainWindow::BindSearchCommands() {
  for (const bool forced : {false, true}) {
    SetCommand(forced ? Command::kForcedSearch : Command::kSearch, [this, forced] {
      SearchRunContext ctx = SearchRunOver(state_, *ui_, *progress_frame_);
      RunSearchCommand(ctx, forced);
      if (state_.ended) return;
      // The run's records and the logs it read go to the disk together.
      WriteBackNow();
      RefreshLogPanels();
    });
  }
}

}  // namespace zvk
