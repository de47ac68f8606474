// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/HelpFile.h"

#include <system_error>

#include "common/ProgramPaths.h"

namespace zvk {

std::filesystem::path HelpFilePath(const std::filesystem::path& program_dir) {
  return JoinPath(program_dir, kHelpFileName);
}

std::optional<std::filesystem::path> FindHelpFile(const std::filesystem::path& program_dir) {
  std::filesystem::path path = HelpFilePath(program_dir);
  std::error_code ec;
  // The overload taking an error code does not throw: a missing file, a failed lookup or a
  // directory of that name all end as nothing found.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

}  // namespace zvk
