/*
 * Holds an flock on a per-user file for as long as the object lives. The lock belongs to the open
 * descriptor, so a file left over from an earlier run does not block a new start.
 */
#include "common/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace zvk {

std::filesystem::path InstanceLock::PathFor(std::string_view name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string file = std::string(name) + ".lock";
  if (runtime && runtime[0] == '/' && std::filesystem::is_directory(runtime)) {
    return std::filesystem::path(runtime) / file;
  }
  // The temporary directory is shared between users, so the user id keeps their locks apart.
  return std::filesystem::temp_directory_path() /
         (std::string(name) + "-" + std::to_string(::getuid()) + ".lock");
}

InstanceLock::InstanceLock(std::string_view name) {
  const auto path = PathFor(name);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

}  // namespace zvk
