// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ExternalViewerStart.h"

#include <sys/wait.h>

#include <thread>

#include "common/CommonTexts.h"
#include "common/ProcessStart.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "viewer/ViewerTexts.h"

namespace zvk {

// The child's pid is copied into a detached thread that blocks in waitpid, so this call returns at
// once although the child is still collected. On failure no thread is made, as there is no child
// to wait for.
int SpawningViewerLauncher::Start(const std::filesystem::path& program,
                                  const std::filesystem::path& log) {
  pid_t pid = 0;
  // The log path is one element of the argument list, so blanks in it do not split it.
  const int err = StartDetached(program, {log.string()}, /*search_path=*/true, &pid);
  if (err == 0) {
    // Collects the program when it ends; nothing waits on this.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  }
  return err;
}

bool StartExternalViewer(std::u16string_view program, const std::filesystem::path& log,
                         ViewerLauncher& launcher, UserInterface& ui) {
  const int err = launcher.Start(ToPath(program), log);
  if (err == 0) return true;
  if (IsFileStartError(err)) {
    ui.PlayWarningSound();
    ui.ShowMessage(msg::kExternalViewerMissing, msg::kTitleCaution, MessageIcon::kNone,
                   MessageButtons::kOk);
  }
  return false;
}

}  // namespace zvk
