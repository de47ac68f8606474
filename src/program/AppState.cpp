// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/AppState.h"

#include "history/SaveDirectory.h"

namespace zvk {

std::filesystem::path AppState::SaveDirectory() const {
  // Only "Original" looks at the program's directory (and may make the data
  // directory); a chosen directory is taken as it is.
  if (IsProgramDirectorySetting(save_dir_setting)) return OriginalDirectory();
  return ResolveSaveDirectory(save_dir_setting, {});
}

std::filesystem::path AppState::OriginalDirectory() const {
  return OriginalSaveDirectory(program_dir);
}

SearchRunContext SearchRunOver(AppState& state, UserInterface& ui, SearchDisplay& display) {
  return SearchRunContext{.table = state.table,
                          .history = state.history,
                          .lists = state.log_lists,
                          .search_path = state.search_path,
                          .target_log_file = state.target_log_file,
                          .sort = state.sort,
                          .settings = state.settings,
                          .ui = ui,
                          .display = display,
                          .control = &state.search_run,
                          .save = {},
                          .settings_failure = {}};
}

}  // namespace zvk
