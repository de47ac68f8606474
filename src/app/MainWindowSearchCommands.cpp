// The search commands of the Run menu and the toolbar: the run itself lives
// in the scan layer.
#include "app/MainWindow.h"
#include "app/ProgressFrame.h"
#include "program/AppState.h"
#include "scan/SearchRun.h"

namespace zvk {

void MainWindow::BindSearchCommands() {
  for (const bool forced : {false, true}) {
    SetCommand(forced ? Command::kForcedSearch : Command::kSearch, [this, forced] {
      SearchRunContext ctx{
          state_.table,           state_.history, state_.log_lists, state_.search_path,
          state_.target_log_file, state_.sort,    state_.settings,  *ui_,
          *progress_frame_};
      ctx.control = &state_.search_run;
      RunSearchCommand(ctx, forced);
      if (state_.ended) return;
      RefreshLogPanels();
    });
  }
}

}  // namespace zvk
