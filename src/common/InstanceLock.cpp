// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/InstanceLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "common/CommonTexts.h"
#include "common/ProgramPaths.h"
#include "common/Text.h"

namespace zvk {

namespace {

// A place another user could have prepared: told as unsafe, with EPERM.
FileStatus Unsafe(const std::filesystem::path& path) { return FileStatus::FromErrno(EPERM, path); }

// Whether `dir` is a directory of this user's in which nobody else may make
// a name. A runtime directory is one (mode 0700); a shared one such as /tmp,
// or another user's (after su), is not.
bool UsersOwnDirectory(const char* dir) {
  struct stat st {};
  return ::stat(dir, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 0022) == 0;
}

std::filesystem::path RuntimeDirectory(FileStatus& status) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/' && UsersOwnDirectory(runtime)) return runtime;
  // Without one of the user's own (cron, su, some ssh sessions), a place in
  // the user's own cache directory: never /tmp, where another user could
  // make the name first.
  const std::filesystem::path base = UserCacheDirectory();
  if (status = MakePrivateDirectories(base); !status.ok()) return {};
  std::filesystem::path dir;
  status = InstanceLock::PrivateRuntimeDirectory(base, dir);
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
  lock_ = FileLock::Try(dir / (std::string(name) + "-" + std::to_string(::geteuid()) + ".lock"));
  switch (lock_.state()) {
    case FileLock::State::kHeld:
      state_ = State::kAcquired;
      break;
    case FileLock::State::kBusy:
      state_ = State::kHeld;
      break;
    default:
      failure_ = lock_.failure();
      unsafe_ = lock_.Unsafe();
      break;
  }
}

InstanceLock::~InstanceLock() = default;

std::u16string InstanceLock::FailureText() const {
  if (unsafe_) {
    return std::u16string(msg::kInstanceLockUnsafe) + u"「" + FromPath(failure_.path) + u"」";
  }
  return msg::FileFailure(msg::kInstanceLockFailed, failure_);
}

}  // namespace zvk
