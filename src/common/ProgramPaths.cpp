/*
 * Finds the directory of the running executable and joins names to directories.
 */
#include "common/ProgramPaths.h"

#include <unistd.h>

#include <climits>

#include "common/Text.h"

namespace zvk {

std::filesystem::path ProgramDirectory() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

std::filesystem::path JoinPath(const std::filesystem::path& dir, std::u16string_view name) {
  std::string d = dir.native();
  std::string n = ToUtf8(name);
  // Only one leading slash is dropped, so "/a" joined to "/d" gives "/d/a" and does not replace
  // the directory.
  if (!n.empty() && n.front() == '/') n.erase(0, 1);
  if (d.empty() || d.back() != '/') d += '/';
  return std::filesystem::path(d + n);
}

}  // namespace zvk
