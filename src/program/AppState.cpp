#include "program/AppState.h"

#include "history/SaveDirectory.h"

namespace zvk {

std::filesystem::path AppState::SaveDirectory() const {
  return ResolveSaveDirectory(save_dir_setting, OriginalDirectory());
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
                          .settings_failure = {}};
}

}  // namespace zvk
