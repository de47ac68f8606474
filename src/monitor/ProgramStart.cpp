#include "monitor/ProgramStart.h"

#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

namespace zvk {

int DetachedProgramStarter::Start(const std::filesystem::path& program) {
  posix_spawnattr_t attr;
  if (int err = ::posix_spawnattr_init(&attr); err != 0) return err;
  sigset_t none;
  sigset_t all;
  ::sigemptyset(&none);
  ::sigfillset(&all);
  ::posix_spawnattr_setsigmask(&attr, &none);
  ::posix_spawnattr_setsigdefault(&attr, &all);
  ::posix_spawnattr_setflags(&attr,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

  const std::string path = program.string();
  std::string name = program.filename().string();
  char* argv[] = {name.data(), nullptr};
  pid_t pid = 0;
  const int err = ::posix_spawn(&pid, path.c_str(), nullptr, &attr, argv, ::environ);
  ::posix_spawnattr_destroy(&attr);
  return err;
}

bool IsFileStartError(int error) { return error != 0 && error != EAGAIN && error != ENOMEM; }

void LetStartedProgramsEndUnwaited() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  action.sa_flags = SA_NOCLDWAIT;
  ::sigemptyset(&action.sa_mask);
  ::sigaction(SIGCHLD, &action, nullptr);
}

}  // namespace zvk
