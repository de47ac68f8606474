// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProcessStart.h"

#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace zvk {

// Starts a child through posix_spawn or posix_spawnp with prepared attributes and argv. Errors
// come back as return values of these calls, not through errno. Nothing here waits for the child,
// so collecting its exit status is left to the process.
int StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  bool search_path, pid_t* pid) {
  const std::string file = program.string();
  if (file.empty()) return ENOENT;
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

  // argv needs writable char pointers, so it points into these copies. They must stay unchanged
  // and alive until the spawn call returns.
  std::string name = program.filename().string();
  std::vector<std::string> copies = arguments;
  std::vector<char*> argv{name.data()};
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t started = 0;
  const int err =
      search_path ? ::posix_spawnp(&started, file.c_str(), nullptr, &attr, argv.data(), ::environ)
                  : ::posix_spawn(&started, file.c_str(), nullptr, &attr, argv.data(), ::environ);
  ::posix_spawnattr_destroy(&attr);
  // On failure *pid keeps the caller's value.
  if (err == 0 && pid) *pid = started;
  return err;
}

bool IsFileStartError(int error) { return error != 0 && error != EAGAIN && error != ENOMEM; }

}  // namespace zvk
