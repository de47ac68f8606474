#include "program/AppState.h"

#include "history/SaveDirectory.h"

namespace zvk {

std::filesystem::path AppState::SaveDirectory() const {
  return ResolveSaveDirectory(save_dir_setting, program_dir);
}

SearchRunContext SearchRunOver(AppState& state, UserInterface& ui, SearchDisplay& display) {
  SearchRunContext ctx{state.table,
                       state.history,
                       state.log_lists,
                       state.search_path,
                       state.target_log_file,
                       state.sort,
                       state.settings,
                       ui,
                       display};
  ctx.control = &state.search_run;
  return ctx;
}

}  // namespace zvk
