#include "common/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "common/CommonTexts.h"
#include "common/Text.h"

namespace zvk {

namespace {

// A place another user could have prepared: told as unsafe, with EPERM.
FileStatus Unsafe(const std::filesystem::path& path) { return FileStatus::FromErrno(EPERM, path); }

std::filesystem::path RuntimeDirectory(FileStatus& status) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  if (runtime && runtime[0] == '/' && std::filesystem::is_directory(runtime, ec)) return runtime;
  std::filesystem::path dir;
  status = InstanceLock::PrivateRuntimeDirectory("/tmp", dir);
  return status.ok() ? dir : std::filesystem::path();
}

}  // namespace

FileStatus InstanceLock::PrivateRuntimeDirectory(const std::filesystem::path& base,
                                                 std::filesystem::path& dir) {
  dir = base / ("zoveka-" + std::to_string(::geteuid()));
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return FileStatus::FromErrno(errno, dir);
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) return FileStatus::FromErrno(errno, dir);
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 0077) != 0) {
    return Unsafe(dir);
  }
  return FileStatus::Ok();
}

std::filesystem::path InstanceLock::PathFor(std::string_view name) {
  FileStatus status;
  const std::filesystem::path dir = RuntimeDirectory(status);
  if (dir.empty()) return {};
  return dir / (std::string(name) + "-" + std::to_string(::geteuid()) + ".lock");
}

InstanceLock::InstanceLock(std::string_view name) {
  FileStatus place;
  const std::filesystem::path dir = RuntimeDirectory(place);
  if (dir.empty()) {
    failure_ = place;
    unsafe_ = place.sys_errno == EPERM;
    return;
  }
  const auto path = dir / (std::string(name) + "-" + std::to_string(::geteuid()) + ".lock");
  // Never through a link, never waiting: the name may have been made by
  // someone else where the runtime directory is shared.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    failure_ = FileStatus::FromErrno(errno, path);
    return;
  }
  // A lock file of another user's could be held by that user for ever.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    ::close(fd);
    failure_ = Unsafe(path);
    unsafe_ = true;
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      state_ = State::kHeld;
    } else {
      failure_ = FileStatus::FromErrno(err, path);
    }
    return;
  }
  fd_ = fd;
  state_ = State::kAcquired;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

std::u16string InstanceLock::FailureText() const {
  if (unsafe_) {
    return std::u16string(msg::kInstanceLockUnsafe) + u"「" + FromPath(failure_.path) + u"」";
  }
  return msg::FileFailure(msg::kInstanceLockFailed, failure_);
}

}  // namespace zvk
