#include "viewer/ExternalViewerStart.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <thread>

#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "viewer/ViewerTexts.h"

namespace zvk {

int SpawningViewerLauncher::Start(const std::filesystem::path& program,
                                  const std::filesystem::path& log) {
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
  std::string name = program.filename().string();
  std::string argument = log.string();
  char* argv[] = {name.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int err = ::posix_spawnp(&pid, file.c_str(), nullptr, &attr, argv, ::environ);
  ::posix_spawnattr_destroy(&attr);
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
  if (err != EAGAIN && err != ENOMEM) {
    ui.PlayWarningSound();
    ui.ShowMessage(msg::kExternalViewerMissing, msg::kTitleCaution, MessageIcon::kNone,
                   MessageButtons::kOk);
  }
  return false;
}

}  // namespace zvk
