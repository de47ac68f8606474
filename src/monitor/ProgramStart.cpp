/*
 * Runs a program by its exact path through StartDetached, and sets SIGCHLD so that the kernel
 * reaps ended children itself.
 */
#include "monitor/ProgramStart.h"

#include <csignal>

namespace zvk {

int DetachedProgramStarter::Start(const std::filesystem::path& program) {
  return StartDetached(program, {}, /*search_path=*/false);
}

void LetStartedProgramsEndUnwaited() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  action.sa_flags = SA_NOCLDWAIT;
  ::sigemptyset(&action.sa_mask);
  ::sigaction(SIGCHLD, &action, nullptr);
}

}  // namespace zvk
