// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a log in the program the user chose instead of the built-in viewer.
#include <filesystem>
#include <string_view>

namespace zvk {

class UserInterface;

class ViewerLauncher {
 public:
  virtual ~ViewerLauncher() = default;
  // Starts `program` with `log` as its one argument and does not wait for
  // it. 0 once it runs; otherwise the errno that tells why it could not.
  virtual int Start(const std::filesystem::path& program, const std::filesystem::path& log) = 0;
};

// The real thing: no shell, the program's name as argv[0] (a name without a
// "/" is looked up in PATH), the log path as argv[1], the environment and
// working directory of this process, a session of its own. The program is
// collected when it ends, so it leaves no zombie behind.
class SpawningViewerLauncher : public ViewerLauncher {
 public:
  int Start(const std::filesystem::path& program, const std::filesystem::path& log) override;
};

// Starts `program` on `log`. A program that cannot be started for what it is
// (missing, not allowed, not a program): the warning sound and
// 「指定された外部ビュワーが見つかりません」; any other failure ends silently.
// True when the program runs.
bool StartExternalViewer(std::u16string_view program, const std::filesystem::path& log,
                         ViewerLauncher& launcher, UserInterface& ui);

}  // namespace zvk
