#include "app/Features.h"

namespace zvk {

Features::Features(AppState& state, UserInterface& ui, MainWindow& window)
    : context{state, ui, window, find, choosers},
      appearance(context),
      help(context),
      save_destination(context),
      log_choice(context),
      sort(context),
      search(context),
      history_files(context),
      history_find(context),
      edit(context),
      grid_popup(context),
      archive(context),
      viewer(context),
      text_search(context, viewer),
      drop(context, viewer, archive) {
  grid_popup.SetRecordLogOpener([this] { viewer.OpenLogOfRecord(); });
}

void Features::CloseWindows() {
  help.CloseHelp();
  help.CloseStatistics();
}

}  // namespace zvk
