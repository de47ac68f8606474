#include "program/AppState.h"

#include "history/SaveDirectory.h"

namespace zvk {

std::filesystem::path AppState::SaveDirectory() const {
  return ResolveSaveDirectory(save_dir_setting, program_dir);
}

}  // namespace zvk
