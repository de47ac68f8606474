// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logs/SearchCommands.h"

#include "app/mainwindow/MainWindow.h"
#include "program/AppState.h"
#include "scan/SearchRun.h"

namespace zvk {

SearchCommands::SearchCommands(const FeatureContext& context) : context_(context) {
  for (const bool forced : {false, true}) {
    context_.window.SetCommand(forced ? Command::kForcedSearch : Command::kSearch, [this, forced] {
      AppState& state = context_.state;
      MainWindow& window = context_.window;
      SearchRunContext ctx = SearchRunOver(state, context_.ui, window.search_display());
      // The date of the search is written once its records are on disk.
      ctx.save = [&state, &window] {
        window.WriteBackNow();
        return state.write_back.started() && state.read.history && !state.write_back.Changed(state);
      };
      RunSearchCommand(ctx, forced);
      if (state.ended) return;
      // The run's records and the logs it read go to the disk together.
      window.WriteBackNow();
      window.RefreshLogPanels();
    });
  }
}

}  // namespace zvk
