// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitor/ProgramStart.h"

#include <csignal>

#include "common/InstanceRequests.h"

namespace zvk {

// Hands starts and requests to the shared process and instance helpers, and sets how ended
// children are treated.
int DetachedProgramStarter::Start(const std::filesystem::path& program) {
  return StartDetached(program, {}, /*search_path=*/false);
}

bool DetachedProgramStarter::PassToRunning(std::string_view name, std::string_view request) {
  return PassToRunningInstance(name, request);
}

void LetStartedProgramsEndUnwaited() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  // The kernel discards the exit status of children, so a later wait cannot obtain it.
  action.sa_flags = SA_NOCLDWAIT;
  ::sigemptyset(&action.sa_mask);
  ::sigaction(SIGCHLD, &action, nullptr);
}

}  // namespace zvk
